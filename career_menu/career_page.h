#pragma once
// The career page (menu item 6) and the order of its captains' table: all nine captains by their
// share of matches won.
#include <array>

#include "career_menu/rules/career_state.h"
#include "common/files/game_records.h"
#include "common/screen/screen_services.h"

namespace kav {

// Menu item 6 (and at dismissal): trophy, holders, the user's records line, all-time records and
// the captains' table; waits for any key.
void showCareerPage(ScreenServices& s, CareerState& state);

// Won as a share of matches played; 0 for a captain without a match.
Real shareOfWins(const CaptainRecord& record);

// The teams by their captains' share of wins (higher first), equal shares by more trophies,
// then by team index.
std::array<int, kTeamCount> orderCaptains(const Teams& teams);

}  // namespace kav
