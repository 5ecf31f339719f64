#pragma once
// One ball of the user's match: the odds, the run-up and delivery animations, the ball's
// flight with catches and drops, the booking of runs, extras and dismissals.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void bowlDelivery(ScreenServices& s, UserMatch& game, const RandomDraw& random);

// The run-up and the ball travelling to the striker, after "<striker> takes strike to face
// <bowler>" (the scoreboard ends with it unless the strategy screen was the last shown).
void showDeliveryAnimation(ScreenServices& s, UserMatch& game);

// The ball figure of the match: nothing while a catch is decided out of sight; an unfilled
// figure of a colour above 2 is remembered as the last fielder drawn.
void drawMatchFigure(ScreenServices& s, UserMatch& game, int x, int y, int colour, bool filled);

}  // namespace kav
