#pragma once
// The World Cup fixture screen of year 4: the league weeks, the semi-finals and the final.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// The World Cup's 28 league matches by week, then the semi-finals and the final.
void showWorldCupFixtures(ScreenServices& s, const CareerState& state);

}  // namespace kav
