// The key tables: each row's help line names its keys, every key a page names answers the
// screen's wait with its row's action and every other key is passed over, Up and Down run the
// screen's moves only while a page that names them waits, and a typed answer takes the keys of
// its line from the rows that name them.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

bool hasRow(const HelpPage& page, KeyAction action) {
  for (const KeyRow& row : page.rows) {
    if (row.action == action) return true;
  }
  return false;
}

bool readsThroughItsPage(const HelpPage& page) {
  for (const KeyRow& row : page.rows) {
    if (!row.keys.empty()) return true;
  }
  return false;
}

bool startsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

TEST(KeyTables, EachKeysLineNamesItsKeys) {
  for (const HelpPage& page : helpPages()) {
    SCOPED_TRACE(std::string(page.title));
    int keyRows = 0;
    for (const KeyRow& row : page.rows) keyRows += row.keys.empty() ? 0 : 1;
    for (const KeyRow& row : page.rows) {
      if (row.keys.empty()) {
        EXPECT_EQ(row.action, KeyAction::None) << row.line;
        EXPECT_TRUE(row.words.empty()) << row.line;
        continue;
      }
      EXPECT_NE(row.action, KeyAction::None) << row.line;
      std::vector<std::string> keys;
      forEachKey(row.keys, [&](std::string_view key) { keys.emplace_back(key); });
      if (row.keys == kAnyOtherKey) {
        // The page's only key row takes any key; beside others it takes any other.
        if (keyRows > 1) {
          EXPECT_TRUE(startsWith(row.line, "Any other key")) << row.line;
        } else {
          const std::string lower = lowerCase(row.line);
          EXPECT_TRUE(lower.find("any key") != std::string::npos || lower.find("a key") != std::string::npos) << row.line;
        }
      } else if (row.keys == rowkeys::kTypedAndEnter) {
        EXPECT_TRUE(startsWith(row.line, "Type ")) << row.line;
        EXPECT_NE(row.line.find("Enter"), std::string_view::npos) << row.line;
      } else if (row.keys == rowkeys::kUpDown) {
        EXPECT_TRUE(startsWith(row.line, "Up and Down ")) << row.line;
      } else if (keys.size() == 1) {
        EXPECT_TRUE(startsWith(row.line, keyName(keys[0]) + " ")) << row.line;
      } else {
        // A run of keys is named by its first and last: "1 to 6".
        EXPECT_TRUE(startsWith(row.line, keyName(keys.front()) + " to " + keyName(keys.back()) + " ")) << row.line;
        for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(keys[i][0], keys[i - 1][0] + 1) << row.line;
      }
    }
  }
}

// Every letter and digit in both cases, and the keys beside them, typed alone at each screen that
// waits for keys through its page: the wait ends exactly on the keys its page names, with the
// action of the key's row, and on no other.
TEST(KeyTables, TheWaitTakesTheKeysItsPageNamesAndNoOther) {
  // Each key as the script types it and as the keyboard gives it.
  std::vector<std::pair<std::string, std::string>> typed;
  for (char c = 'A'; c <= 'Z'; ++c) typed.emplace_back(std::string(1, c), std::string(1, c));
  for (char c = 'a'; c <= 'z'; ++c) typed.emplace_back(std::string(1, c), std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) typed.emplace_back(std::string(1, c), std::string(1, c));
  typed.insert(typed.end(), {{"<Space>", " "}, {"<Enter>", "\r"}, {"<Esc>", "\x1b"}, {"<Backspace>", "\b"},
                             {"<Tab>", "\t"}, {"<Quote>", "\""}, {"<Left>", keys::kLeft}, {"<F2>", keys::functionKey(2)}});
  for (const HelpPage& page : helpPages()) {
    // A typed answer's keys are the line's (below); pages without keys wait for none.
    if (!readsThroughItsPage(page) || hasRow(page, KeyAction::Answer)) continue;
    SCOPED_TRACE(std::string(page.title));
    std::set<std::string> named;
    KeyAction anyOther = KeyAction::None;
    for (const KeyRow& row : page.rows) {
      if (row.keys == kAnyOtherKey) anyOther = row.action;
      else forEachKey(row.keys, [&](std::string_view key) { named.insert(std::string(key)); });
    }
    for (const auto& [token, key] : typed) {
      auto s = test::headlessServices(token);
      KeyAction action = KeyAction::None;
      const int end = test::runScreen([&] { action = readKeyOf(*s, page.screen); });
      const std::string asKey = tableKey(key);
      const bool isNamed = named.count(asKey) != 0;
      if (isNamed || anyOther != KeyAction::None) {
        EXPECT_EQ(end, test::kScreenReturned) << token;
        const KeyRow* row = keyRowOf(page.screen, asKey);
        ASSERT_NE(row, nullptr) << token;
        EXPECT_EQ(action, row->action) << token;
        if (!isNamed) {
          EXPECT_EQ(action, anyOther) << token;
        }
      } else {
        EXPECT_EQ(end, kExitScriptRanOut) << token << " was taken but its page does not name it";
      }
    }
  }
}

TEST(KeyTables, AKeyThatNoRowTakesIsPassedOverUntilOneIs) {
  auto s = test::headlessServices("x 1 <F2> b c");
  KeyAction action = KeyAction::None;
  EXPECT_EQ(test::runScreen([&] { action = readKeyOf(*s, HelpScreen::ComputerBatsman); }), test::kScreenReturned);
  EXPECT_EQ(action, KeyAction::ShowBowling);
  EXPECT_EQ(test::runScreen([&] { action = readKeyOf(*s, HelpScreen::ComputerBatsman); }), test::kScreenReturned);
  EXPECT_EQ(action, KeyAction::Continue);
  // An empty look at the keyboard (a screen that polls) is no key, at a page of any key too.
  EXPECT_EQ(keyRowOf(HelpScreen::Tables, ""), nullptr);
  EXPECT_NE(keyRowOf(HelpScreen::Tables, keys::kF9), nullptr);
}

// Up and Down run the screen's moves (its traps) while a page that names them waits, and only
// then: at a page that does not name them they are keys like any other, and once the wait has
// taken its key the moves are off again.
TEST(KeyTables, UpAndDownMoveOnlyWhileAPageThatNamesThemWaits) {
  for (const HelpPage& page : helpPages()) {
    if (hasRow(page, KeyAction::Answer)) continue;
    SCOPED_TRACE(std::string(page.title));
    auto s = test::headlessServices("<Up> <Down> <KP8>");
    int moves = 0;
    s->setKeyTrap(TrapKey::Up, [&] { ++moves; });
    s->setKeyTrap(TrapKey::Down, [&] { --moves; moves += 10; });
    const int end = test::runScreen([&] { readKeyOf(*s, page.screen); });
    const bool named = hasRow(page, KeyAction::MoveHighlight);
    if (named) {
      EXPECT_EQ(end, kExitScriptRanOut) << "the wait goes on after the moves";
      EXPECT_EQ(moves, 1 + 9 + 1) << "Up, Down and the keypad's 8 each moved once";
    } else {
      EXPECT_EQ(moves, 0);
    }
    // The script ran out in the wait (or the wait took a key and ended): the moves are on while
    // a page that names them waits.
    EXPECT_EQ(s->keyTrapEnabled(TrapKey::Up), named && end == kExitScriptRanOut);
    EXPECT_EQ(s->keyTrapEnabled(TrapKey::Down), named && end == kExitScriptRanOut);
  }
  // Once Space takes the highlighted team the moves are off.
  auto s = test::headlessServices("<Down> <Space> <Down>");
  int moves = 0;
  s->setKeyTrap(TrapKey::Down, [&] { ++moves; });
  KeyAction action = KeyAction::None;
  EXPECT_EQ(test::runScreen([&] { action = readKeyOf(*s, HelpScreen::TeamChoice); }), test::kScreenReturned);
  EXPECT_EQ(action, KeyAction::TakeHighlighted);
  EXPECT_EQ(moves, 1);
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Down));
}

// A typed answer takes the characters and Enter of the row that names them and Backspace where
// a row names it; the whole answer names a row's key in either case.
TEST(KeyTables, ATypedAnswerTakesTheKeysOfItsRows) {
  struct Case {
    HelpScreen screen;
    const char* script;
    std::size_t longest;
    const char* answer;
  };
  const Case cases[] = {
      {HelpScreen::NameEntry, "\"Al Zed\" <Backspace> <Backspace> <Esc> <Left> \"ra\" <Enter>", 13, "Al Zra"},
      {HelpScreen::NameEntry, "\"abcdefghijklmnop\" <Enter>", 13, "abcdefghijklm"},
      {HelpScreen::BatsmanPrompt, "\" 7 \" <Enter>", 3, "7"},
      {HelpScreen::BatsmanPrompt, "b <Backspace> s <Enter>", 3, "s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto s = test::headlessServices(c.script);
    std::string answer;
    EXPECT_EQ(test::runScreen([&] { answer = readAnswer(*s, c.screen, "? ", false, c.longest); }),
              test::kScreenReturned);
    EXPECT_EQ(answer, c.answer);
  }
  struct Named {
    const char* answer;
    KeyAction action;
  };
  for (const Named& n : {Named{"b", KeyAction::ShowBowling}, Named{"B", KeyAction::ShowBowling},
                         Named{"s", KeyAction::ChangeStrategy}, Named{"bs", KeyAction::None},
                         Named{"7", KeyAction::None}, Named{"", KeyAction::None}}) {
    const KeyRow* row = answerRowOf(HelpScreen::BatsmanPrompt, n.answer);
    EXPECT_EQ(row != nullptr ? row->action : KeyAction::None, n.action) << n.answer;
  }
}

// The prompt's words come from the rows in their order, a '\n' starting the prompt's next row.
TEST(KeyTables, APromptIsItsRowsWordsLineByLine) {
  EXPECT_EQ(promptOf(HelpScreen::BowlerPrompt, 0), "Enter Bowler Number Or Press 'B' To View Batting,");
  EXPECT_EQ(promptOf(HelpScreen::BowlerPrompt, 1), "'F' To Change Field Placings, 'S' To Change Strategy...");
  EXPECT_EQ(promptOf(HelpScreen::BowlerPrompt, 2), "");
  EXPECT_EQ(promptOf(HelpScreen::Tables), "");
  EXPECT_EQ(wordsOf(HelpScreen::TeamSelection, KeyAction::KeepWicket), "W = Include As Wicket Keeper (Total 1)");
  EXPECT_EQ(wordsOf(HelpScreen::TeamSelection, KeyAction::ShowCharts), "");
  EXPECT_EQ(wordsOf(HelpScreen::TeamSelection, KeyAction::MoveHighlight, 1), "to change the highlighted player");
  EXPECT_EQ(wordsOf(HelpScreen::TeamSelection, KeyAction::MoveHighlight, 2), "");
}

}  // namespace
}  // namespace kav
