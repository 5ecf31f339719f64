// The results of a knock-out the tournament program played (South Africa in year 3), as it left
// them: the semi-finals and the final, the winner of each on side 0.
#include "career_menu/results_of_year.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

void printKnockOut(ScreenServices& s, const CareerState& state, int kind, int match) {
  const auto& sides = state.position().fixtureTable[static_cast<std::size_t>(kind)][static_cast<std::size_t>(match)];
  const int user = state.userTeam();
  const int bright = (sides[0] == user || sides[1] == user) ? 8 : 0;
  printAt(s, std::nullopt, 26, 4 + bright, teamNameOf(state.save.teams, sides[0]));
  printAt(s, std::nullopt, 45, 3 + bright, "beat     ");
  printIn(s, 4 + bright, teamNameOf(state.save.teams, sides[1]));
}

}  // namespace

void drawKnockOutResults(ScreenServices& s, const CareerState& state, int kind, int row) {
  printTournamentTitle(s, state, row, 5, kind);
  printAt(s, row + 2, 10, kWhite, "Semi-Finals :   ");
  printKnockOut(s, state, kind, kFirstSemiFinal);
  s.locate(row + 3);
  printKnockOut(s, state, kind, kSecondSemiFinal);
  printAt(s, row + 5, 10, kWhite, "Final :         ");
  printKnockOut(s, state, kind, kFinal);
  const int champion = state.position().fixtureTable[static_cast<std::size_t>(kind)][kFinal][0];
  printAt(s, row + 7, 20, kWhite, teamNameOf(state.save.teams, champion) + " Win The" + kindTitle(state, kind));
}

}  // namespace kav
