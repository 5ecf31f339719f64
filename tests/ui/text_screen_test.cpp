// The text-screen helpers every program prints with: the opening of a titled text screen and the
// team names looked up from any value a table may hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/screen/screen_services.h"
#include "common/ui/text_screen.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

std::unique_ptr<ScreenServices> services() { return test::headlessServices(); }

const TextCell& cellAt(const ScreenServices& s, int row, int column) {
  return s.page().cells[static_cast<std::size_t>((row - 1) * kTextCols + (column - 1))];
}

// Whatever the screen before it left (a graphics page, other colours, text where the title
// goes), the opened screen is blank in its own colours everywhere but the title, which is 15 on
// 4 at row 2; the cursor stands after the title or, with the line ended, at the start of row 3.
TEST(TextScreenOpening, ClearsInTheScreensColoursAndPutsTheTitleOnRowTwo) {
  const std::string title = " INTERNATIONAL END OF YEAR TABLE ";
  constexpr int kColumn = 25;
  for (bool endLine : {false, true}) {
    SCOPED_TRACE(endLine ? "line ended" : "line left open");
    auto s = services();
    s->setScreenMode(ScreenMode::Graphics);
    s->fillBox(0, 0, 639, 349, 5);
    s->setScreenMode(ScreenMode::Text);
    s->setColor(12, 6);
    s->locate(2, 1);
    s->printText(std::string(80, 'x'));

    openTitledTextScreen(*s, {7, 2}, kColumn, title, endLine);

    EXPECT_EQ(s->screenMode(), ScreenMode::Text);
    const int titleEnd = kColumn + static_cast<int>(title.size());
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextCols; ++column) {
        const TextCell& cell = cellAt(*s, row, column);
        if (row == 2 && column >= kColumn && column < titleEnd) {
          EXPECT_EQ(cell, (TextCell{static_cast<std::uint8_t>(title[static_cast<std::size_t>(column - kColumn)]), 15, 4}))
              << "title cell at column " << column;
        } else {
          ASSERT_EQ(cell, (TextCell{' ', 7, 2})) << "cell at row " << row << ", column " << column;
        }
      }
    }
    EXPECT_EQ(s->cursorRow(), endLine ? 3 : 2);
    EXPECT_EQ(s->cursorColumn(), endLine ? 1 : titleEnd);
    EXPECT_EQ(s->foreground(), 15);
    EXPECT_EQ(s->background(), 4);
  }
}

// A place-holder (9) or a damaged entry in a table of teams prints as nothing instead of reading
// past the nine teams.
TEST(TeamNameOf, NamesTheNineTeamsAndNothingElse) {
  Teams teams{};
  for (int t = 0; t < kTeamCount; ++t) teams[static_cast<std::size_t>(t)].teamName = "Side " + std::to_string(t);
  const struct {
    int team;
    const char* name;
  } cases[] = {{0, "Side 0"}, {8, "Side 8"}, {9, ""}, {-1, ""}, {32767, ""}, {-32768, ""}};
  for (const auto& c : cases) EXPECT_EQ(teamNameOf(teams, c.team), c.name) << "team " << c.team;
}

}  // namespace
}  // namespace kav
