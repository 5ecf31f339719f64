// The results of the leagues the tournament program played, as it left them: a league whose
// leader wins (the West Indies' league of five), a league and its final (Australia), and groups
// with their semi-finals and final (India / Pakistan).
#include <string>

#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// The result is a reference, so the zero row used for a number that is no team index is static and
// outlives the call.
const LeagueRow& leagueRowOf(const CareerState& state, int kind, int team) {
  static const LeagueRow kEmpty{};
  return isTeamIndex(team) ? state.team(team).leagueTable[static_cast<std::size_t>(kind)] : kEmpty;
}

// The pair holds team indexes, the winner at 0 and the loser at 1; the callers print it as "beat"
// in that order.
const std::array<Int16, 2>& knockOut(const CareerState& state, int kind, int match) {
  return state.position().fixtureTable[static_cast<std::size_t>(kind)][static_cast<std::size_t>(match)];
}

// Place counts from 0, the leader. The column has to come from the kind's standingsColumn, since
// tournaments and groups share the one table; the value is a team index.
int standing(const CareerState& state, int place, int column) {
  return state.position().standingsOrder[static_cast<std::size_t>(place)][static_cast<std::size_t>(column)];
}

}  // namespace

// The heading at row + 2 ends its line and so does each team, so the table runs on from row + 3 by
// the cursor alone. Five teams reach row + 7, which leaves a blank row before the champion at row
// + 9.
void drawLeagueResults(ScreenServices& s, const CareerState& state, int kind, int row) {
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  const int user = state.userTeam();
  const std::string played = std::to_string(info.matchesEach());
  printTournamentTitle(s, state, row, 5, kind);
  printAt(s, row + 2, 10, kWhite, "Final League Table:" + std::string(16, ' ') + "P      W      L      D     Pts", true);
  for (int place = 0; place < info.teams; ++place) {
    const int team = standing(state, place, info.standingsColumn(0));
    // Adding 8 turns a dark colour into its bright partner, so the user's line stands out: 4
    // becomes 12, 3 becomes 11 and 2 becomes 10.
    const int bright = team == user ? 8 : 0;
    const int nameColour = (place == 0 ? 2 : 4) + bright;
    const LeagueRow& line = leagueRowOf(state, kind, team);
    printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
    printAt(s, std::nullopt, 45, 3 + bright,
            played + "     " + formatNumber(line[0]) + "    " + formatNumber(line[1]) + "    " + formatNumber(line[2]) + "    ");
    // Points are worked out from the won and drawn counts, not read from the row: 3 wins and 1
    // draw give 7.
    printIn(s, nameColour, formatNumber(leaguePoints(line)), true);
  }
  // This shape has no final, so the team at place 0 is the champion.
  const int champion = standing(state, 0, info.standingsColumn(0));
  printAt(s, row + 9, 20, kWhite, teamNameOf(state.save.teams, champion) + " Win The" + kindTitle(state, kind));
}

// Each group reads its own standings column and is printed beside the other under one shared
// heading. The team rows start at row + 2 and the semi-finals stand at row + 6, so there is room
// for four teams in a group.
void drawGroupsResults(ScreenServices& s, const CareerState& state, int kind, int row) {
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  const int user = state.userTeam();
  printTournamentTitle(s, state, row, 5, kind);
  printAt(s, row + 1, 7, kWhite, " Group 1:       P  W  L  D Pts           Group 2:       P  W  L  D Pts");
  for (int g = 0; g < info.groups; ++g) {
    for (int place = 0; place < info.teamsPerGroup(); ++place) {
      const int team = standing(state, place, info.standingsColumn(g));
      const int bright = team == user ? 8 : 0;
      const int nameColour = (place < 2 ? 2 : 4) + bright;
      const LeagueRow& line = leagueRowOf(state, kind, team);
      // Group 0 has its names at column 10 and its counts at 23, group 1 at 50 and 63. These
      // columns must stay in step with the heading text above.
      printAt(s, row + 2 + place, 10 + 40 * g, nameColour, teamNameOf(state.save.teams, team));
      printAt(s, std::nullopt, 23 + 40 * g, 3 + bright,
              std::to_string(info.matchesEach()) + " " + formatNumber(line[0]) + formatNumber(line[1]) + formatNumber(line[2]));
      printIn(s, nameColour, formatNumber(leaguePoints(line)));
    }
  }
  printAt(s, row + 6, 10, kWhite, "Semi-Finals: ");
  for (int m = kFirstSemiFinal; m <= kSecondSemiFinal; ++m) {
    const auto& match = knockOut(state, kind, m);
    printIn(s, 4, teamNameOf(state.save.teams, match[0]));
    printIn(s, 3, " beat ");
    printIn(s, 4, teamNameOf(state.save.teams, match[1]));
    // Both semi-finals share one row, so the separator follows the first one only.
    if (m == kFirstSemiFinal) printIn(s, 2, "  ,  ");
  }
  const auto& final = knockOut(state, kind, kFinal);
  printAt(s, row + 8, 10, kWhite, "Final:");
  printAt(s, std::nullopt, 23, kRed, teamNameOf(state.save.teams, final[0]));
  printIn(s, 3, " beat ");
  printIn(s, 4, teamNameOf(state.save.teams, final[1]));
  printAt(s, row + 10, 20, kWhite, teamNameOf(state.save.teams, final[0]) + " Win The" + kindTitle(state, kind));
}

// The title ends its line, which puts the table heading on row + 1 and the teams from row + 2. The
// final at a fixed row + 6 leaves room for four teams.
void drawLeagueAndFinalResults(ScreenServices& s, const CareerState& state, int kind, int row) {
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  printTournamentTitle(s, state, row, 5, kind, true);
  printAt(s, std::nullopt, 10, kWhite, "League Table:                    P     W     L     D    Pts", true);
  for (int place = 0; place < info.teams; ++place) {
    const int team = standing(state, place, info.standingsColumn(0));
    // The first two places are bright whoever the user is; unlike the other league layouts, this
    // one doesn't pick out the user's team.
    const int nameColour = place < 2 ? 12 : 4;
    const LeagueRow& line = leagueRowOf(state, kind, team);
    printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
    printAt(s, std::nullopt, 43, place < 2 ? 11 : 3,
            std::to_string(info.matchesEach()) + "    " + formatNumber(line[0]) + "   " + formatNumber(line[1]) + "   " +
                formatNumber(line[2]) + "   ");
    printIn(s, nameColour, formatNumber(leaguePoints(line)), true);
  }
  const auto& final = knockOut(state, kind, kFinal);
  printAt(s, row + 6, 10, kWhite, "Final :         ");
  printIn(s, 12, teamNameOf(state.save.teams, final[0]));
  printIn(s, 11, "    beat    ");
  printIn(s, 12, teamNameOf(state.save.teams, final[1]));
  printAt(s, row + 8, 20, kWhite, teamNameOf(state.save.teams, final[0]) + " Win The" + kindTitle(state, kind));
}

}  // namespace kav
