// The results of the tournaments the career menu decides at once (year 1's South Africa and
// Australia), from what the quick decision booked: a knock-out, or a league and its final.
#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include <string>

#include "common/ui/text_screen.h"

namespace kav {

namespace {

// Prints on the row the cursor is already on and leaves the line open, so the caller places the
// row before and ends the line after.
void printBeat(ScreenServices& s, const CareerState& state, const MatchOutcome& match) {
  printAt(s, std::nullopt, 26, kLightRed, teamNameOf(state.save.teams, match.winner));
  printAt(s, std::nullopt, 40, kLightCyan, "beat     ");
  printIn(s, 12, teamNameOf(state.save.teams, match.loser));
}

// The drawn column is a fixed 0, and the points count wins alone to match: 3 wins show as 6. A
// number that is no team index gets a row of zeros.
void printStanding(ScreenServices& s, const CareerState& state, const TournamentKindInfo& info, int place, int team) {
  const int nameColour = place < 2 ? 12 : 4;
  const int countColour = place < 2 ? 10 : 2;
  const LeagueRow row = isTeamIndex(team) ? state.team(team).leagueTable[static_cast<std::size_t>(info.kind)] : LeagueRow{};
  printAt(s, std::nullopt, 26, nameColour, teamNameOf(state.save.teams, team));
  printAt(s, std::nullopt, 43, countColour,
          std::to_string(info.matchesEach()) + "    " + formatNumber(row[0]) + "   " + formatNumber(row[1]) + "    0    ");
  printIn(s, nameColour, formatNumber(2 * row[0]), true);
}

}  // namespace

void drawQuickKnockOutResults(ScreenServices& s, const CareerState& state, int kind, int row, const QuickResults& results) {
  printTournamentTitle(s, state, row, 5, kind);
  printAt(s, row + 2, 10, kWhite, "Semi-Finals :   ");
  // Ending the line after each match moves the second semi-final to row + 3, under the first.
  for (const MatchOutcome& semi : results.semiFinals) {
    printBeat(s, state, semi);
    s.printText("", true);
  }
  printAt(s, row + 5, 10, kWhite, "Final :         ");
  printBeat(s, state, results.final);
  printAt(s, row + 7, 20, kWhite, teamNameOf(state.save.teams, results.final.winner) + " win the" + kindTitle(state, kind));
}

// The order and the final come from the results, but the won and lost counts come from the teams'
// league rows in the state. The decision must therefore be booked in the state before this draws,
// and the order must hold at least as many places as the kind has teams.
void drawQuickLeagueAndFinalResults(ScreenServices& s, const CareerState& state, int kind, int row,
                                    const QuickResults& results) {
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  printTournamentTitle(s, state, row, 5, kind, true);
  printAt(s, std::nullopt, 10, kWhite, "League Table:                    P     W     L     D    Pts", true);
  for (int place = 0; place < info.teams; ++place) {
    printStanding(s, state, info, place, results.order[static_cast<std::size_t>(place)]);
  }
  printAt(s, row + 6, 10, kWhite, "Final :         ");
  printBeat(s, state, results.final);
  printAt(s, row + 8, 20, kWhite, teamNameOf(state.save.teams, results.final.winner) + " win the" + kindTitle(state, kind));
}

}  // namespace kav
