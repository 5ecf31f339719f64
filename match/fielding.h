#pragma once
// When the user's side bats and a shot into the field is not caught: the nearest fielder's
// chase, the throw at the stumps, run-outs and close calls, and the running steps of the
// batsmen that the R key drives.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void fieldAndRun(ScreenServices& s, UserMatch& game, const RandomDraw& random);
// The practice innings' coach after a ball into the field: what was there and what the batsmen
// made of it, on rows 20 to 22 over the field, until any key.
void showCoach(ScreenServices& s, UserMatch& game);
// The practice innings' summary over the field: runs, balls, runs by running, run-outs, close
// calls and the one thing to do differently; until C.
void showPracticeSummary(ScreenServices& s, UserMatch& game);
void runningStep(ScreenServices& s, UserMatch& game);

}  // namespace kav
