#pragma once
// The averages screen of the user's players (menu item 5).
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// Menu item 5 (and at dismissal and the end of the cycle): the user's batting or bowling averages,
// career or since the last World Cup; returns when the user presses "C".
void showAveragesScreen(ScreenServices& s, CareerState& state);

}  // namespace kav
