// A screen's keys read through its table: the key typed is looked up in the page's rows, and
// only a key that a row takes answers the wait; a typed answer takes the keys of its line from
// the rows that name them; a prompt's words are the rows' words.
#include "common/ui/key_table.h"

#include <cctype>
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"

namespace kav {

std::string tableKey(std::string_view typed) {
  std::string key(typed);
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

namespace {

bool isTypedCharacter(std::string_view key) {
  if (key.size() != 1) return false;
  const auto ch = static_cast<unsigned char>(key[0]);
  return ch >= 32 && ch <= 126;
}

bool namesUpAndDown(const HelpPage& page) {
  for (const KeyRow& row : page.rows) {
    if (row.action == KeyAction::MoveHighlight) return true;
  }
  return false;
}

}  // namespace

bool rowTakes(const KeyRow& row, std::string_view typed) {
  if (row.keys == kAnyOtherKey) return false;
  const std::string key = tableKey(typed);
  bool takes = false;
  forEachKey(row.keys, [&](std::string_view named) {
    if (named == key || (named[0] == rowkeys::kTypedCharacter && isTypedCharacter(typed))) takes = true;
  });
  return takes;
}

std::string keyName(std::string_view key) {
  if (key == rowkeys::kSpace) return "Space";
  if (key == rowkeys::kEnter) return "Enter";
  if (key == rowkeys::kBackspace) return "Backspace";
  if (key == rowkeys::kUpDown.substr(0, 2)) return "Up";
  if (key == rowkeys::kUpDown.substr(2, 2)) return "Down";
  if (key.size() == 1 && key[0] == rowkeys::kTypedCharacter) return "Type";
  return std::string(key);
}

const KeyRow* keyRowOf(HelpScreen screen, std::string_view key) {
  // An empty look at the keyboard is no key, not even any other one.
  if (key.empty()) return nullptr;
  const HelpPage& page = helpPageOf(screen);
  const KeyRow* anyOther = nullptr;
  for (const KeyRow& row : page.rows) {
    if (row.keys == kAnyOtherKey) anyOther = &row;
    else if (rowTakes(row, key)) return &row;
  }
  return anyOther;
}

KeyRead readKeyFrom(ScreenServices& s, HelpScreen screen) {
  HelpScope help(s, screen);
  // Up and Down run the screen's moves between the looks at the keyboard while a page that
  // names them waits, and only then.
  const bool arrows = namesUpAndDown(helpPageOf(screen));
  if (arrows) setArrowKeyEvents(s, true);
  for (;;) {
    const std::string key = s.waitKey();
    // Up and Down typed before the wait came as keys; they are the traps' to take, not the wait's.
    const KeyRow* row = keyRowOf(screen, key);
    if (row != nullptr && row->action != KeyAction::MoveHighlight) {
      if (arrows) setArrowKeyEvents(s, false);
      const std::string named = tableKey(key);
      return KeyRead{row->action, named.size() == 1 ? named[0] : '\0'};
    }
  }
}

KeyAction readKeyOf(ScreenServices& s, HelpScreen screen) { return readKeyFrom(s, screen).action; }

std::string readAnswer(ScreenServices& s, HelpScreen screen, std::string_view prompt, bool questionMark,
                       std::size_t longest) {
  using LineKey = ScreenServices::LineKey;
  HelpScope help(s, screen);
  const HelpPage& page = helpPageOf(screen);
  return s.readLine(prompt, questionMark, longest, [&page](const std::string& key) {
    for (const KeyRow& row : page.rows) {
      if (row.action == KeyAction::RubOut && rowTakes(row, key)) return LineKey::RubOut;
      if (row.action == KeyAction::Answer && rowTakes(row, key)) {
        return isTypedCharacter(key) ? LineKey::Typed : LineKey::End;
      }
    }
    return LineKey::Ignored;
  });
}

const KeyRow* answerRowOf(HelpScreen screen, std::string_view answer) {
  for (const KeyRow& row : helpPageOf(screen).rows) {
    if (row.action == KeyAction::Answer || row.action == KeyAction::RubOut || row.keys == kAnyOtherKey) continue;
    bool named = false;
    forEachKey(row.keys, [&](std::string_view key) { named = named || key == tableKey(answer); });
    if (named) return &row;
  }
  return nullptr;
}

std::string_view wordsOf(HelpScreen screen, KeyAction action, int line) {
  std::string_view words;
  for (const KeyRow& row : helpPageOf(screen).rows) {
    if (row.action == action && !row.keys.empty()) {
      words = row.words;
      break;
    }
  }
  for (int i = 0; i < line && !words.empty(); ++i) {
    const std::size_t end = words.find('\n');
    words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
  }
  return words.substr(0, words.find('\n'));
}

std::string promptOf(HelpScreen screen, int line) {
  std::string words;
  for (const KeyRow& row : helpPageOf(screen).rows) words += row.words;
  std::size_t start = 0;
  for (int i = 0; i < line && start != std::string::npos; ++i) {
    start = words.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  return words.substr(start, words.find('\n', start) - start);
}

}  // namespace kav
