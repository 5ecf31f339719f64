// The results of year 1: the user's England series as the tournament program stored it, and the
// South Africa and Australia tournaments decided here by the teams' ratings.
#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// The row is left to the caller: both columns are set on the current row, and the line is not
// ended.
void printBeat(ScreenServices& s, const CareerState& state, const MatchOutcome& match) {
  printAt(s, std::nullopt, 26, kLightRed, teamNameOf(state.save.teams, match.winner));
  printAt(s, std::nullopt, 40, kLightCyan, "beat     ");
  printIn(s, 12, teamNameOf(state.save.teams, match.loser));
}

// The 4 matches are fixed here, as is the 0 for draws, so points are twice the wins: 3 won and 1
// lost show as 6.
void printStanding(ScreenServices& s, const CareerState& state, int place, int team) {
  const int nameColour = place < 2 ? 12 : 4;
  const int countColour = place < 2 ? 10 : 2;
  const LeagueRow row = isTeamIndex(team) ? state.team(team).leagueTable[kKindAustralia] : LeagueRow{};
  printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
  printAt(s, std::nullopt, 43, countColour,
          "4    " + formatNumber(row[0]) + "   " + formatNumber(row[1]) + "    0    ");
  printIn(s, nameColour, formatNumber(2 * row[0]), true);
}

}  // namespace

// The simulation is an argument, so it has finished and booked its results in the state before the
// first line is drawn.
void showResultsOfYearOne(ScreenServices& s, CareerState& state, const RandomDraw& random) {
  drawResultsOfYearOne(s, state, simulateYearOne(state, random));
}

// Draws only, and reads the league counts from the state, so the results passed in must be the
// ones booked there. The rows are fixed and fill the screen: England from 4, South Africa from 8,
// Australia from 17.
void drawResultsOfYearOne(ScreenServices& s, const CareerState& state, const YearOneResults& results) {
  drawResultsHeading(s, 1);

  printTournamentTitle(s, state, 4, 5, kKindEngland);
  printAt(s, 6, 10, kWhite, state.position().resultLines[0]);
  s.printText(state.position().resultLines[1]);

  printTournamentTitle(s, state, 8, 5, kKindSouthAfrica);
  printAt(s, 10, 10, kWhite, "Semi-Finals :   ");
  // The first match goes on row 10 beside the label; ending its line puts the second on row 11.
  for (const MatchOutcome& semi : results.southAfricaSemiFinals) {
    printBeat(s, state, semi);
    s.printText("", true);
  }
  printAt(s, 13, 10, kWhite, "Final :         ");
  printBeat(s, state, results.southAfricaFinal);
  printAt(s, 15, 20, kWhite, teamNameOf(state.save.teams, results.southAfricaFinal.winner) + " win the" +
                             kindTitle(state, kKindSouthAfrica));

  printTournamentTitle(s, state, 17, 5, kKindAustralia, true);
  printAt(s, std::nullopt, 10, kWhite, "League Table:                    P     W     L     D    Pts", true);
  // The three teams take rows 19 to 21, since the title on 17 and the heading on 18 both end their
  // lines.
  for (int place = 0; place < 3; ++place) {
    printStanding(s, state, place, results.australiaOrder[place]);
  }
  printAt(s, 23, 10, kWhite, "Final :         ");
  printBeat(s, state, results.australiaFinal);
  printAt(s, 25, 20, kWhite, teamNameOf(state.save.teams, results.australiaFinal.winner) + " win the" +
                             kindTitle(state, kKindAustralia));
}

}  // namespace kav
