#pragma once
// The captains' table of the career page: all nine captains by their share of matches won.
#include <array>

#include "common/files/game_records.h"

namespace kav {

// Won as a share of matches played; 0 for a captain without a match.
Real shareOfWins(const CaptainRecord& record);

// The teams by their captains' share of wins (higher first), equal shares by more trophies,
// then by team index.
std::array<int, kTeamCount> orderCaptains(const Teams& teams);

}  // namespace kav
