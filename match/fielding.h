#pragma once
// When the user's side bats and a shot into the field is not caught: the nearest fielder's
// chase, the throw at the stumps, run-outs and close calls, and the running steps of the
// batsmen that the R key drives.
#include "common/screen/screen_services.h"
#include "match/rules/match_context.h"

namespace kav {

void fieldAndRun(ScreenServices& s, const MatchContext& t);
void runningStep(ScreenServices& s, const MatchContext& t);

}  // namespace kav
