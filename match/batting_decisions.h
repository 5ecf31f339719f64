#pragma once
// The user's say in how an innings is batted: the strategy screen with its risk levels, the
// choice of each new batsman with the batting-order shift, and the computer's new batsman.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void changeStrategy(ScreenServices& s, TournamentState& t);
void chooseNewBatsman(ScreenServices& s, TournamentState& t);
void showComputerNewBatsman(ScreenServices& s, TournamentState& t);
// The risk list's highlight moved by delta (-1, 0, +1); the new level applies at once.
void moveRiskHighlight(ScreenServices& s, TournamentState& t, int delta);

}  // namespace kav
