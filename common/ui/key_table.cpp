// A screen's keys read through its page: the key typed is looked up in the page's rows, and
// only a key that a row takes answers the wait.
#include <cctype>
#include <string>

#include "common/ui/help_pages.h"

namespace kav {

const KeyRow* keyRowOf(HelpScreen screen, std::string_view key) {
  const HelpPage& page = helpPageOf(screen);
  const KeyRow* anyOther = nullptr;
  for (const KeyRow& row : page.rows) {
    if (row.keys == kAnyOtherKey) {
      anyOther = &row;
      continue;
    }
    if (row.keys.empty() || key.size() != 1) continue;
    const char typed = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (row.keys.find(typed) != std::string_view::npos) return &row;
  }
  return anyOther;
}

KeyRead readKeyFrom(ScreenServices& s, HelpScreen screen) {
  HelpScope help(s, screen);
  for (;;) {
    const std::string key = s.waitKey();
    if (const KeyRow* row = keyRowOf(screen, key)) {
      const char typed = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : '\0';
      return KeyRead{row->action, typed};
    }
  }
}

KeyAction readKeyOf(ScreenServices& s, HelpScreen screen) { return readKeyFrom(s, screen).action; }

}  // namespace kav
