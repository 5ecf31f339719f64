#pragma once
// What the position file must hold for the year's tournament to be played, beyond the ranges
// its reader already keeps: the year's draw with each team once, and in the World Cup a table
// leader, two different teams in every fixture and the user's team in the first fixture of each
// week. A file edited by hand can break these; the run then ends with the error before it has
// shown or written anything.
#include "common/files/file_error.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// The first broken rule as an out-of-range error of "kavsaves\kav.pos"; no error when the run
// can be played.
FileError checkPositionForRun(const TournamentRun& run, const PositionData& position);

}  // namespace kav
