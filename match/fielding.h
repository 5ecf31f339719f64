#pragma once
// When the user's side bats and a shot into the field is not caught: the nearest fielder's
// chase, the throw at the stumps, run-outs and close calls, and the running steps of the
// batsmen that the R key drives.
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void fieldAndRun(ScreenServices& s, const UserMatch& t);
void runningStep(ScreenServices& s, const UserMatch& t);

}  // namespace kav
