#pragma once
// The user's say in how an innings is batted: the strategy screen with its risk levels, the
// choice of each new batsman with the batting-order shift, and the computer's new batsman.
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void changeStrategy(ScreenServices& s, UserMatch& game);
void chooseNewBatsman(ScreenServices& s, UserMatch& game);
void showComputerNewBatsman(ScreenServices& s, UserMatch& game);
// The risk list's highlight moved by delta (-1, 0, +1); the new level applies at once.
void moveRiskHighlight(ScreenServices& s, UserMatch& game, int delta);

}  // namespace kav
