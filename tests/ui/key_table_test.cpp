// The keys of a screen that reads them through its page: the page's line for each key names
// that key, every key a page names answers the screen's wait with its row's action, and every
// other key is passed over.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

bool readsThroughItsPage(const HelpPage& page) {
  for (const KeyRow& row : page.rows) {
    if (!row.keys.empty()) return true;
  }
  return false;
}

TEST(KeyTables, EachKeysLineNamesTheKeyFirst) {
  int keyed = 0;
  for (const HelpPage& page : helpPages()) {
    SCOPED_TRACE(std::string(page.title));
    for (const KeyRow& row : page.rows) {
      if (row.keys.empty()) {
        EXPECT_EQ(row.action, KeyAction::None) << row.line;
        continue;
      }
      ++keyed;
      EXPECT_NE(row.action, KeyAction::None) << row.line;
      if (row.keys == kAnyOtherKey) {
        EXPECT_EQ(row.line.substr(0, 13), "Any other key") << row.line;
      } else if (row.keys.size() == 1) {
        EXPECT_EQ(row.line.substr(0, 2), std::string(row.keys) + " ") << row.line;
      } else {
        // A run of keys is named by its first and last: "1 to 6".
        const std::string named = std::string(1, row.keys.front()) + " to " + std::string(1, row.keys.back()) + " ";
        EXPECT_EQ(row.line.substr(0, named.size()), named) << row.line;
        for (std::size_t i = 1; i < row.keys.size(); ++i) EXPECT_EQ(row.keys[i], row.keys[i - 1] + 1) << row.line;
      }
    }
  }
  EXPECT_GT(keyed, 0);
}

// Every letter and digit, in both cases, typed alone at each screen that reads its keys through
// its page: the wait ends exactly on the keys its page names, with the action of the key's row.
TEST(KeyTables, TheWaitTakesTheKeysItsPageNamesAndNoOther) {
  std::string typed;
  for (char c = 'A'; c <= 'Z'; ++c) typed += c;
  for (char c = 'a'; c <= 'z'; ++c) typed += c;
  for (char c = '0'; c <= '9'; ++c) typed += c;
  for (const HelpPage& page : helpPages()) {
    if (!readsThroughItsPage(page)) continue;
    SCOPED_TRACE(std::string(page.title));
    std::set<char> named;
    KeyAction anyOther = KeyAction::None;
    for (const KeyRow& row : page.rows) {
      if (row.keys == kAnyOtherKey) {
        anyOther = row.action;
      } else {
        for (char k : row.keys) named.insert(k);
      }
    }
    for (char key : typed) {
      auto s = test::headlessServices(std::string(1, key));
      KeyAction action = KeyAction::None;
      const int end = test::runScreen([&] { action = readKeyOf(*s, page.screen); });
      const char upper = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
      const bool isNamed = named.count(upper) != 0;
      if (isNamed || anyOther != KeyAction::None) {
        EXPECT_EQ(end, test::kScreenReturned) << key;
        const KeyRow* row = keyRowOf(page.screen, std::string(1, key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(action, row->action) << key;
        if (!isNamed) {
          EXPECT_EQ(action, anyOther) << key;
        }
      } else {
        EXPECT_EQ(end, kExitScriptRanOut) << key << " was taken but its page does not name it";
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
}

}  // namespace
}  // namespace kav
