// A tournament won: the trophy's holder and the captain's count of trophies.
#include "career_menu/tournaments_of_year.h"

namespace kav {

void crownWinner(CareerState& state, int kind, int team) {
  if (!isTeamIndex(team) || kind < 0 || kind >= kKindCount) return;
  state.save.master.holderName[static_cast<std::size_t>(kind)] = state.teamName(team);
  Int16& trophies = state.team(team).captainRecord[4];
  trophies = wrapInt16(trophies + 1);
}

}  // namespace kav
