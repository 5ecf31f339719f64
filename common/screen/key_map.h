#pragma once
// How a key press becomes what the program sees: a trap key (Up, Down, F9, F1) or the text that
// pollKey returns, with the lock states applied.
#include <optional>
#include <string>

#include "common/screen_types.h"

namespace kav {

struct MappedKey {
  std::optional<TrapKey> trap;  // the trap this key answers to, if any
  std::string text;             // what pollKey returns when no trap takes it
};

// The cursor-block Up and Down answer their traps in every Num Lock and Caps Lock state; keypad
// 8 and 2 do so only while Num Lock is off (with Num Lock on they are the digits).
MappedKey mapKey(const KeyEvent& key);

}  // namespace kav
