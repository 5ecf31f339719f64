#pragma once
// The user's say in how an innings is batted: the strategy screen with its risk levels, the
// choice of each new batsman with the batting-order shift, and the computer's new batsman.
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void changeStrategy(ScreenServices& s, const UserMatch& t);
void chooseNewBatsman(ScreenServices& s, const UserMatch& t);
void showComputerNewBatsman(ScreenServices& s, const UserMatch& t);
// The risk list's highlight moved by delta (-1, 0, +1); the new level applies at once.
void moveRiskHighlight(ScreenServices& s, const UserMatch& t, int delta);

}  // namespace kav
