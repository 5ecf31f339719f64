#pragma once
// The commentary line under the match screen: one sentence put together from the phrases of the
// match data by the kind of moment (the mode) and the direction of the last shot.
//
// Phrases by number: 0-7 the stroke of a long shot in each of the eight sectors, 10-12 the
// stroke of a short shot, 13 four byes, 14-16 the three sixes, 17-22 the middle of a stroke
// (picked through the 16-entry selection table), 23-25 where the ball went, 26-29 an appeal
// turned down, 30-35 the pieces of a run-out call, 36 a dropped catch and 37-52 the sixteen
// fielding positions by direction. Phrases 8 and 9 are never chosen.
#include <string>

#include "common/files/game_records.h"
#include "common/rules/random_draw.h"

namespace kav {

// The modes of the commentary line (the numbers the match passes).
enum class CommentaryMode : int {
  FieldShot = 0,     // a shot into the field, or a four
  AppealDenied = 1,  // an appeal turned down
  CloseRunOut = 2,   // a close run-out call survived
  ThrowMisses = 3,   // a throw that misses the stumps
  DroppedCatch = 4,  // a dropped catch (the match shows panel picture 4 first)
  Six = 6,
  FourByes = 8,
};

// Everything one line depends on. The random choices are the caller's draws, taken in this
// order: the short-shot stroke (mode 0, short shots only) or the appeal's ending (mode 1) as
// floor(3r), then the row of the selection table (mode 0) as floor(2r). The call holds its own
// copies of the names, so a call kept in a list stays whole after the player records it was made
// from are gone.
struct CommentaryCall {
  CommentaryMode mode = CommentaryMode::FieldShot;
  std::string striker;  // the striker when the ball was bowled
  std::string fielder;  // mode 4: the fielder who dropped it
  Real shotAngle = 0;        // radians in [0, 6.28), 0 towards the right, counter-clockwise
  int flightStep = 0;        // steps of the flight reached; 9 or more is a long shot
  int choiceOfThree = 0;     // 0..2
  int tableRow = 0;          // 0..1
};

// The sector of the shot, 0..7: eighths of the circle counter-clockwise from the right.
int shotSector(Real shotAngle);

// The direction index 1..16: the sector plus 1, plus 8 for a long shot. Flight steps above 15
// count as 15.
int directionIndex(int flightStep, Real shotAngle);

// The line's random choices, taken in the order above: for a shot into the field the stroke of a
// short shot (a flight of fewer than 9 steps) and then the row of the table; for an appeal the
// ending. The call's mode and flight step must be set first; other modes take no draw.
void drawCommentaryChoices(CommentaryCall& call, const RandomDraw& random);

// The fielder shown dropping a catch: the bowler (catcher 1), the keeper (catcher 2), or a place
// floor(11 r) + 1 drawn again until it is neither the keeper's nor the bowler's.
int drawDroppingFielder(int catcher, int bowlerPlace, const RandomDraw& random);

// The sentence of the commentary line, before it is printed at row 24 and blanked to the end of
// the row. A phrase number outside the table reads as an empty phrase.
std::string assembleCommentary(const MatchData& data, const CommentaryCall& call);

}  // namespace kav
