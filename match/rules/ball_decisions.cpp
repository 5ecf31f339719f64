/*
 * Turns draws from the caller's generator into the decisions of one ball, by comparing them with
 * chances written here or by handing them to helpers such as catchDropped and throwMisses. Nothing
 * is kept between calls. The number and order of draws are part of each result: adding, skipping
 * or swapping one shifts what later decisions receive.
 */
#include "match/rules/ball_decisions.h"

#include <cmath>

#include "match/rules/delivery_odds.h"

namespace kav {

bool strikerBeaten(int battingQuality, const RandomDraw& random) {
  const Real r1 = random();
  // Drawn before the test because && would skip it when the first half fails. With quality 4,
  // draws of 0.5 and 0.95 beat the striker: 4 is below 5 and 0.95 above 0.92.
  const Real r2 = random();
  return static_cast<Real>(battingQuality) < 10.0f * r1 && r2 > 0.92f;
}

bool hitsBoundary(int aggression, int battingQuality, const RandomDraw& random) {
  const Real r3 = random();
  // At aggression 6 the square is 36, so a draw below 0.2 passes; quality 3 or less fails whatever
  // the draw.
  return static_cast<Real>(aggression * aggression) > 180.0f * r3 && battingQuality > 3;
}

bool boundaryIsSix(int aggression, int batRating, int bowlRating, const RandomDraw& random) {
  const Real r4 = random();
  // Equal ratings give a difference of 0 and so no six.
  return r4 > 0.6f && batRating - bowlRating > 0 && aggression > 4;
}

bool shotIntoField(int over, int oversPerInnings, const RandomDraw& random) {
  return random() >= shotIntoFieldThreshold(over, oversPerInnings);
}

ComputerRuns computerRunsOffShot(const RandomDraw& random) {
  ComputerRuns taken;
  taken.runs = toInt16(2.0f * random());
  // All the runs move to extras or none do; the two fields are never both above zero.
  if (random() < 0.1f) {
    taken.extras = taken.runs;
    taken.runs = 0;
  }
  return taken;
}

bool appealMade(const RandomDraw& random) { return random() < 0.03f; }

int appealWait(const RandomDraw& random) { return toInt16(500.0f + 500.0f * random()); }

bool lbwNotBowled(const RandomDraw& random) { return !(random() > 0.3f); }

bool byesOffTheEdge(int stepX, int stepY, int ballEvent, const RandomDraw& random) {
  return runsBecomeByes(stepX, stepY, random(), ballEvent);
}

bool runOutRunsAreByes(int stepX, int stepY, const RandomDraw& random) {
  // The draw stands first in the condition so that it is taken whatever the direction; behind the
  // step tests, && would skip it.
  return random() < 0.4f && std::abs(stepX) < 5 && stepY < 0;
}

Real drawShotAngle(const RandomDraw& random) { return 6.28f * random(); }

int drawFlightSteps(const RandomDraw& random) { return toInt16(14.0f * random() + 0.5f); }

FielderReach fielderReachesBall(int battingQuality, FlightPass replayPass, const RandomDraw& random) {
  const bool replay = replayPass == FlightPass::Replay;
  FielderReach reach;
  // The draw comes before the replay flag because || would otherwise skip it on a replay.
  reach.stopped = random() < 0.7f || replay;
  if (reach.stopped) reach.caught = random() < catchChance(battingQuality, replayPass) || replay;
  return reach;
}

bool catchGoesDown(int ballEvent, int catcher, Real fitnessSum, const RandomDraw& random) {
  // Separate statements fix which draw comes first; C++ leaves the order open for two calls
  // written as arguments of one function.
  const Real firstDraw = random();
  const Real secondDraw = random();
  return catchDropped(ballEvent, catcher, fitnessSum, firstDraw, secondDraw);
}

int gatherSteps(const RandomDraw& random) { return toInt16(3.0f * random() + 0.5f); }

bool throwMissesStumps(Real distance, Real fitnessSum, const RandomDraw& random) {
  const Real r1 = random();
  const Real r2 = random();
  return throwMisses(distance, fitnessSum, r1, r2);
}

bool runOutVerdict(int stepsInGround, const RandomDraw& random) {
  const bool closeCall = stepsInGround == 2 || stepsInGround == 3;
  return runOutOnArrival(stepsInGround, closeCall ? random() : 0.0f);
}

}  // namespace kav
