#pragma once
// The fielding of a shot into the field that was not caught while the user bats: which fielder
// goes for the ball, and what becomes of his throw at the stumps.
#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "common/rules/random_draw.h"
#include "match/rules/match_state.h"

namespace kav {

// The fielder nearest the ball at (ballX, ballY) of the field placing (the bowler counted from
// the end of his follow-through, at row 145): his position 0..10, where he stands, and his
// distance rounded half to even (a later fielder must be nearer than that rounded distance).
struct NearestFielder {
  int position = 0;
  int x = 0;
  int y = 0;
  Real distance = 600;
};
NearestFielder nearestFielder(const FieldPlacing& placing, int ballX, int ballY);

// The throw reaching the stumps with the batsman `stepsInGround` steps in: it misses (two
// draws, always taken), or it hits and he is out or not; a close call (1 to 5 steps in) goes to
// the umpire, who takes a draw for 2 and 3 steps.
struct ThrowAtStumps {
  bool missed = false;
  bool close = false;
  bool out = false;
};
ThrowAtStumps throwAtStumps(Real distance, Real fitnessSum, int stepsInGround, const RandomDraw& random);

// The throw's outcome booked for the ball: a run out of the batsman at the end the ball was
// thrown to (the far end's the non-striker), or a close call that went the batsman's way.
void bookThrow(InningsState& in, const ThrowAtStumps& call, bool farEnd);

}  // namespace kav
