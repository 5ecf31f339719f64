#pragma once
// The players' domestic averages, made up afresh at every main-menu entry for the squad-selection
// screen.
#include "career_menu/rules/career_state.h"
#include "common/rules/random_draw.h"

namespace kav {

// Makes up the domestic batting and bowling averages of players 1..25 from their skills, with
// fresh draws of the program's generator, two for a bowler and one for any other player, in the
// players' order. Run once at main-menu entry.
void generateDomesticAverages(CareerState& state, const RandomDraw& random);

}  // namespace kav
