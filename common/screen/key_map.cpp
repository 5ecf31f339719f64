/*
 * Translates key codes into the text the program reads, plus a trap for a few keys. mapKey settles
 * most codes in its switch; function keys other than F1 and F9 fall out of it and are numbered by
 * their distance from F1 for functionKey.
 */
#include "common/screen/key_map.h"

namespace kav {

namespace keys {
std::string functionKey(int n) {
  // F1 gives the bytes 0 and 59, F10 gives 0 and 68. The count constructor is needed because a
  // string made from a literal holding just a zero byte would be empty.
  if (n >= 1 && n <= 10) return std::string(1, '\0') + static_cast<char>(58 + n);
  if (n == 11) return std::string(1, '\0') + static_cast<char>(0x85);
  if (n == 12) return std::string(1, '\0') + static_cast<char>(0x86);
  return {};
}
}  // namespace keys

MappedKey mapKey(const KeyEvent& key) {
  switch (key.code) {
    case KeyCode::None: return {};
    case KeyCode::Char: return {std::nullopt, std::string(1, key.ch)};
    case KeyCode::Enter: return {std::nullopt, keys::kEnter};
    case KeyCode::Escape: return {std::nullopt, keys::kEscape};
    case KeyCode::Backspace: return {std::nullopt, keys::kBackspace};
    case KeyCode::Tab: return {std::nullopt, keys::kTab};
    case KeyCode::Up: return {TrapKey::Up, keys::kUp};
    case KeyCode::Down: return {TrapKey::Down, keys::kDown};
    case KeyCode::Left: return {std::nullopt, keys::kLeft};
    case KeyCode::Right: return {std::nullopt, keys::kRight};
    case KeyCode::Home: return {std::nullopt, keys::kHome};
    case KeyCode::End: return {std::nullopt, keys::kEnd};
    case KeyCode::PageUp: return {std::nullopt, keys::kPageUp};
    case KeyCode::PageDown: return {std::nullopt, keys::kPageDown};
    case KeyCode::Insert: return {std::nullopt, keys::kInsert};
    case KeyCode::Delete: return {std::nullopt, keys::kDelete};
    case KeyCode::Keypad8:
      if (key.numLock) return {std::nullopt, "8"};
      return {TrapKey::Up, keys::kUp};
    case KeyCode::Keypad2:
      if (key.numLock) return {std::nullopt, "2"};
      return {TrapKey::Down, keys::kDown};
    case KeyCode::F9: return {TrapKey::F9, keys::kF9};
    case KeyCode::F1: return {TrapKey::F1, keys::functionKey(1)};
    default: break;
  }
  // Needs the function keys to stand in order without gaps in KeyCode: F2 gives 2. A number
  // outside 1-12 gets empty text from functionKey.
  int n = static_cast<int>(key.code) - static_cast<int>(KeyCode::F1) + 1;
  return {std::nullopt, keys::functionKey(n)};
}

}  // namespace kav
