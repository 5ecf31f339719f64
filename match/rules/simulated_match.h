#pragma once
// A World Cup fixture between two other teams, simulated over by over with full scorecards and
// nothing shown; the fixture driver then draws its result box.
#include "common/rules/random_draw.h"
#include "match/rules/match_context.h"

namespace kav {

void simulateMatch(MatchContext& game, const RandomDraw& random);

}  // namespace kav
