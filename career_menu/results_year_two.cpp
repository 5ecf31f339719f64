// The results of year 2, as the tournament program left them: India / Pakistan (two groups,
// semi-finals, final) and Australia (league of three, final).
#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// Both tournaments go onto one screen, India / Pakistan down to row 14 and Australia from row 16,
// and the career state is only read. Standings columns give the team numbers, leagueRowOf finds
// each team's counts and knockOut the sides of a match. A number that is no team index gets a
// shared all-zero row, so its line still prints. In the knock-out entries side 0 is shown as the
// winner, so the stored order of the sides matters.
const LeagueRow& leagueRowOf(const CareerState& state, int kind, int team) {
  static const LeagueRow kEmpty{};
  return isTeamIndex(team) ? state.team(team).leagueTable[kind] : kEmpty;
}

const std::array<Int16, 2>& knockOut(const CareerState& state, int kind, int match) {
  return state.position().fixtureTable[kind][match];
}

void showIndiaPakistan(ScreenServices& s, const CareerState& state) {
  const int user = state.userTeam();
  printTournamentTitle(s, state, 4, 5, kKindIndiaPakistan);
  printAt(s, 5, 7, kWhite, " Group 1:       P  W  L  D Pts           Group 2:       P  W  L  D Pts");
  for (int g = 0; g < 2; ++g) {
    for (int place = 0; place < 3; ++place) {
      // Group 1 is standings column 4 and group 2 is column 6, printed 40 screen columns apart.
      const int team = state.position().standingsOrder[place][4 + 2 * g];
      // Adding 8 picks the bright shade of the same colour, so the user's team stands out: 2
      // becomes 10 and 3 becomes 11.
      const int bright = team == user ? 8 : 0;
      const int nameColour = (place < 2 ? 2 : 4) + bright;
      const LeagueRow& row = leagueRowOf(state, kKindIndiaPakistan, team);
      printAt(s, 6 + place, 10 + 40 * g, nameColour, teamNameOf(state.save.teams, team));
      // The 4 played is fixed text, not a sum of the row: three teams meeting twice play four
      // matches each.
      printAt(s, std::nullopt, 23 + 40 * g, 3 + bright,
              "4 " + formatNumber(row[0]) + formatNumber(row[1]) + formatNumber(row[2]));
      printIn(s, nameColour, formatNumber(leaguePoints(row)));
    }
  }
  printAt(s, 10, 10, kWhite, "Semi-Finals: ");
  // Matches 28 and 29 are the semi-finals and 30 is the final.
  for (int m = 28; m <= 29; ++m) {
    const auto& match = knockOut(state, kKindIndiaPakistan, m);
    printIn(s, 4, teamNameOf(state.save.teams, match[0]));
    printIn(s, 3, " beat ");
    printIn(s, 4, teamNameOf(state.save.teams, match[1]));
    if (m == 28) printIn(s, 2, "  ,  ");
  }
  const auto& final = knockOut(state, kKindIndiaPakistan, 30);
  printAt(s, 12, 10, kWhite, "Final:");
  printAt(s, std::nullopt, 23, kRed, teamNameOf(state.save.teams, final[0]));
  printIn(s, 3, " beat ");
  printIn(s, 4, teamNameOf(state.save.teams, final[1]));
  // There is no blank after "The", so the gap must come from the title text.
  printAt(s, 14, 20, kWhite, teamNameOf(state.save.teams, final[0]) + " Win The" + kindTitle(state, kKindIndiaPakistan));
}

void showAustralia(ScreenServices& s, const CareerState& state) {
  printTournamentTitle(s, state, 16, 5, kKindAustralia, true);
  printAt(s, std::nullopt, 10, kWhite, "League Table:                    P     W     L     D    Pts", true);
  for (int place = 0; place < 3; ++place) {
    const int team = state.position().standingsOrder[place][kKindAustralia];
    // Here the bright colours mark the top two, the finalists, and not the user's team.
    const int nameColour = place < 2 ? 12 : 4;
    const LeagueRow& row = leagueRowOf(state, kKindAustralia, team);
    printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
    printAt(s, std::nullopt, 43, place < 2 ? 11 : 3,
            "4    " + formatNumber(row[0]) + "   " + formatNumber(row[1]) + "   " + formatNumber(row[2]) + "   ");
    // Only this last print ends the line; the earlier ones give no row and stay on the team's
    // line.
    printIn(s, nameColour, formatNumber(leaguePoints(row)), true);
  }
  const auto& final = knockOut(state, kKindAustralia, 30);
  printAt(s, 22, 10, kWhite, "Final :         ");
  printIn(s, 12, teamNameOf(state.save.teams, final[0]));
  printIn(s, 11, "    beat    ");
  printIn(s, 12, teamNameOf(state.save.teams, final[1]));
  printAt(s, 24, 20, kWhite, teamNameOf(state.save.teams, final[0]) + " Win The" + kindTitle(state, kKindAustralia));
}

}  // namespace

void showResultsOfYearTwo(ScreenServices& s, const CareerState& state) {
  drawResultsHeading(s, 2);
  showIndiaPakistan(s, state);
  showAustralia(s, state);
}

}  // namespace kav
