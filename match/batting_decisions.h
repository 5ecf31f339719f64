#pragma once
// The user's say in how an innings is batted: the strategy screen with its risk levels, the
// choice of each new batsman with the batting-order shift, and the computer's new batsman.
#include "common/screen/screen_services.h"
#include "match/rules/match_context.h"

namespace kav {

void changeStrategy(ScreenServices& s, const MatchContext& t);
void chooseNewBatsman(ScreenServices& s, const MatchContext& t);
void showComputerNewBatsman(ScreenServices& s, const MatchContext& t);
// The risk list's highlight moved by delta (-1, 0, +1); the new level applies at once.
void moveRiskHighlight(ScreenServices& s, const MatchContext& t, int delta);

}  // namespace kav
