// The results of year 3, as the tournament program left them: the West Indies league of five and
// the South Africa semi-finals and final.
#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// The table follows the cursor down from the heading on row 7, so the five teams take rows 8 to 12
// and the champion's line stands clear on 14.
void showWestIndies(ScreenServices& s, const CareerState& state) {
  const int user = state.userTeam();
  printTournamentTitle(s, state, 5, 5, kKindWestIndies);
  printAt(s, 7, 10, kWhite, "Final League Table:" + std::string(16, ' ') + "P      W      L      D     Pts", true);
  for (int place = 0; place < 5; ++place) {
    const int team = state.position().standingsOrder[place][kKindWestIndies];
    const int bright = team == user ? 8 : 0;
    const int nameColour = (place == 0 ? 2 : 4) + bright;
    // The standings entry is checked before it is used as an index; if it is no team, the line
    // shows zeros.
    const LeagueRow row = isTeamIndex(team) ? state.team(team).leagueTable[kKindWestIndies] : LeagueRow{};
    printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
    printAt(s, std::nullopt, 45, 3 + bright,
            "4     " + formatNumber(row[0]) + "    " + formatNumber(row[1]) + "    " + formatNumber(row[2]) + "    ");
    printIn(s, nameColour, formatNumber(leaguePoints(row)), true);
  }
  const int champion = state.position().standingsOrder[0][kKindWestIndies];
  printAt(s, 14, 20, kWhite, teamNameOf(state.save.teams, champion) + " Win The" + kindTitle(state, kKindWestIndies));
}

// Side 0 is the winner and side 1 the loser. The whole line turns bright when the user's team is
// on either side, so a lost match stands out too.
void printKnockOut(ScreenServices& s, const CareerState& state, int match) {
  const auto& sides = state.position().fixtureTable[kKindSouthAfrica][match];
  const int user = state.userTeam();
  const int bright = (sides[0] == user || sides[1] == user) ? 8 : 0;
  printAt(s, std::nullopt, 26, 4 + bright, teamNameOf(state.save.teams, sides[0]));
  printAt(s, std::nullopt, 45, 3 + bright, "beat     ");
  printIn(s, 4 + bright, teamNameOf(state.save.teams, sides[1]));
}

// Matches 28 and 29 of the kind's fixtures are the semi-finals and 30 is the final, whose side 0
// is the champion.
void showSouthAfrica(ScreenServices& s, const CareerState& state) {
  printTournamentTitle(s, state, 16, 5, kKindSouthAfrica);
  printAt(s, 18, 10, kWhite, "Semi-Finals :   ");
  printKnockOut(s, state, 28);
  // The first match leaves its line open on row 18, so the cursor must be moved down before the
  // second is printed.
  s.locate(19);
  printKnockOut(s, state, 29);
  printAt(s, 21, 10, kWhite, "Final :         ");
  printKnockOut(s, state, 30);
  const int champion = state.position().fixtureTable[kKindSouthAfrica][30][0];
  printAt(s, 23, 20, kWhite, teamNameOf(state.save.teams, champion) + " Win The" + kindTitle(state, kKindSouthAfrica));
}

}  // namespace

// The heading comes first because it clears the screen; the two tournaments then use separate
// rows, 5 to 14 and 16 to 23.
void showResultsOfYearThree(ScreenServices& s, const CareerState& state) {
  drawResultsHeading(s, 3);
  showWestIndies(s, state);
  showSouthAfrica(s, state);
}

}  // namespace kav
