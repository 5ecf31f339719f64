#pragma once
// The players' domestic averages, made up afresh at every main-menu entry for the squad-selection
// screen.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// Makes up the domestic batting and bowling averages of players 1..25 from their skills, with
// fresh random draws (s.randomUnit()). Run once at main-menu entry.
void generateDomesticAverages(ScreenServices& s, CareerState& state);

}  // namespace kav
