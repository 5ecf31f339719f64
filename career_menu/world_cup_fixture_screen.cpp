// The World Cup's fixtures: the seven league weeks in two columns, then the semi-finals and the
// final.
#include "career_menu/world_cup_fixture_screen.h"

#include <string>

#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

void showWorldCupFixtures(ScreenServices& s, const CareerState& state) {
  openTitledTextScreen(s, {1, 2}, 30, kindTitle(state, kKindWorldCup) + "FIXTURES ");
  s.setColor(kBlue, kGreen);
  s.setColor(kWhite);
  printAt(s, 4, 3, "WEEK");
  printAt(s, 4, 42, "WEEK");

  const auto& worldCup = state.position().fixtureTable[kKindWorldCup];
  const int user = state.userTeam();
  for (int w = 0; w < kWorldCupWeeks; ++w) {
    // Weeks 1 to 4 go down the left at rows 5, 10, 15 and 20, weeks 5 to 7 down the right at rows
    // 5, 10 and 15: w = 4 gives 5 * 4 - 15 = 5.
    const int firstRow = w <= 3 ? 5 * w + 5 : 5 * w - 15;
    const int c = w <= 3 ? 5 : 44;
    for (int j = 0; j < kMatchesPerWeek; ++j) {
      // The table is flat, week after week: with four matches a week, the second match of week 3
      // is entry 4 * 2 + 1 = 9.
      const auto& match = worldCup[kMatchesPerWeek * w + j];
      const int colour = (match[0] == user || match[1] == user) ? 15 : 14;
      printAt(s, firstRow + j, c, colour, teamNameOf(state.save.teams, match[0]));
      printAt(s, std::nullopt, c + 17, kLightCyan, "v.    ");
      printIn(s, colour, teamNameOf(state.save.teams, match[1]));
    }
    printAt(s, firstRow, c - 2, kLightCyan, std::to_string(w + 1));
  }
  // Row 20 is where the formula above would put an eighth week, so the semi-finals continue the
  // right column.
  printAt(s, 20, 42, "8 ");
  printIn(s, 10, "SEMI-FINALS: First     v.   Fourth", true);
  printAt(s, std::nullopt, 57, "Second    v.   Third");
  printAt(s, 23, 42, kLightCyan, "9 ");
  printIn(s, 10, "WORLD CUP FINAL");
}

}  // namespace kav
