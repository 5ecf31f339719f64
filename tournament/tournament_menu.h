#pragma once
// The tournament menu: venue map, champions panel once per stage, the menu items and the
// fixtures panel or current table. Modes: 1 before a match, 2 drawn only, 3 after the final.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void showTournamentMenu(ScreenServices& s, TournamentState& t);

}  // namespace kav
