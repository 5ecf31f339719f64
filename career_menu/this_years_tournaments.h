#pragma once
// Menu item 3, the fixture list of this year's tournaments: who plays where, the overs and the
// grounds of each tournament of the year.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// Menu item 3: the fixture list of this year's tournaments (the World Cup fixture screen in
// year 4). Does not wait for a key.
void showThisYearsTournaments(ScreenServices& s, const CareerState& state);

}  // namespace kav
