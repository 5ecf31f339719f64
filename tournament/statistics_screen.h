#pragma once
// The World Cup statistics screen (menu item 5): the World Cup's records and the top twelve
// batsmen and bowlers over all teams or the user's team alone; R flips, C returns.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void showStatistics(ScreenServices& s, TournamentState& t);

}  // namespace kav
