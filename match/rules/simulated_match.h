#pragma once
// A World Cup fixture between two other teams, simulated over by over with full scorecards and
// nothing shown; the fixture driver then draws its result box.
#include "common/rules/random_draw.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void simulateMatch(TournamentState& t, const RandomDraw& random);

}  // namespace kav
