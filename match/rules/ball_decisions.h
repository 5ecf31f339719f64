#pragma once
// The decisions of one ball of the user's match, each taking its own draws from the program's
// generator in the order the ball takes them: bowled or lbw, a boundary and whether it is a six,
// a shot into the field with its path, the fielder who reaches it, the drop, the computer's
// runs, an appeal, byes off a fine edge, the fielder's gather and the throw at the stumps. The
// match screens call them where the ball's animation needs the answer and only show it.
#include "common/files/numbers.h"
#include "common/rules/random_draw.h"
#include "match/rules/match_state.h"

namespace kav {

// --- the ball ---

// Bowled or lbw: two draws, r1 and r2, both always taken; the striker is beaten when his batting
// quality is below 10 r1 and r2 is above 0.92.
bool strikerBeaten(int battingQuality, const RandomDraw& random);

// A boundary: one draw r3, taken whenever the striker survived; a batsman of quality above 3
// hits one when aggression squared is above 180 r3.
bool hitsBoundary(int aggression, int battingQuality, const RandomDraw& random);

// Whether the boundary is a six: one draw r4, above 0.6, against a weaker bowler, at an
// aggression above 4.
bool boundaryIsSix(int aggression, int batRating, int bowlRating, const RandomDraw& random);

// A shot into the field: one draw r5 at or above the threshold of the over.
bool shotIntoField(int over, int oversPerInnings, const RandomDraw& random);

// What the computer's batsmen take off a shot into the field that was not caught: round(2r)
// runs, which a second draw below 0.1 turns into extras.
struct ComputerRuns {
  int runs = 0;
  int extras = 0;
};
ComputerRuns computerRunsOffShot(const RandomDraw& random);

// An appeal on a ball with no stroke: a draw below 0.03.
bool appealMade(const RandomDraw& random);

// How long the umpire thinks over an appeal: 500 + 500 r passes of the delay, rounded.
int appealWait(const RandomDraw& random);

// Bowled or lbw once the striker is beaten: lbw on a draw of 0.3 or less (bowled seven times in
// ten).
bool lbwNotBowled(const RandomDraw& random);

// Runs off the ball that went fine behind the wicket are byes: the draw is taken on every ball,
// whatever the direction (see runsBecomeByes).
bool byesOffTheEdge(int stepX, int stepY, int ballEvent, const RandomDraw& random);

// The runs completed before a run out are byes when the ball went fine behind the wicket and a
// draw, always taken, is below 0.4.
bool runOutRunsAreByes(int stepX, int stepY, const RandomDraw& random);

// --- the flight and the running ---

// The direction of a shot, 6.28 r radians.
Real drawShotAngle(const RandomDraw& random);

// The length of a shot into the field in flight steps, round(14 r), after its angle.
int drawFlightSteps(const RandomDraw& random);

// A fielder in the ball's cell: he stops it on a draw below 0.7 (always on the replay that shows
// a chance the computer's batsman gave), and then holds the catch on a draw below the catch
// chance. The first draw is always taken, the second only when he stopped it.
struct FielderReach {
  bool stopped = false;
  bool caught = false;
};
FielderReach fielderReachesBall(int battingQuality, FlightPass replayPass, const RandomDraw& random);

// After every step of the flight: two draws, always both, and whether the catch goes down.
bool catchGoesDown(int ballEvent, int catcher, Real fitnessSum, const RandomDraw& random);

// The steps the fielder takes to gather the ball before the throw, round(3 r).
int gatherSteps(const RandomDraw& random);

// The throw at the stumps misses: two draws, always both (see throwMisses).
bool throwMissesStumps(Real distance, Real fitnessSum, const RandomDraw& random);

// The umpire's verdict on a throw that hits with the batsman `stepsInGround` steps in: a draw
// is taken only for the close calls of 2 and 3 steps (see runOutOnArrival).
bool runOutVerdict(int stepsInGround, const RandomDraw& random);

}  // namespace kav
