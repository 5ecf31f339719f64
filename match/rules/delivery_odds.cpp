/*
 * Turns the state of the match, the players' ratings and random draws into the odds and outcomes
 * of one ball. Aggression feeds batting quality, and that quality feeds the catch chance. Nothing
 * is kept between calls, and draws arrive as arguments, except that drawCatcherPlace takes its own
 * until one fits.
 */
#include "match/rules/delivery_odds.h"

#include <cmath>
#include <cstdlib>

#include "match/rules/match_state.h"

namespace kav {

namespace {

int clampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

int baseAggression(const AggressionInputs& in) {
  // The game counts in single precision; the overs per innings is never 0 in the data, but a
  // zero would make every ratio infinite, so it counts as one over.
  const Real n = static_cast<Real>(in.oversPerInnings > 0 ? in.oversPerInnings : 1);
  const Real over = static_cast<Real>(in.over);
  const Real w = static_cast<Real>(in.wickets);
  const Real share = over / n;
  int a = toInt16((over + 20.0f) / ((n + 20.0f) * (w + 10.0f)) * 100.0f - 2.0f + 3.0f * share * share);
  const Real left = n - over;
  // Overs count from 0, so in a 50-over innings this starts at over 42 (8 left, +1.33) and reaches
  // +3.67 at over 49.
  if (left < 9.0f) a = toInt16(static_cast<Real>(a) + (4.0f - left / 3.0f));
  // A required rate of 4 cancels the 2 taken off; a lower rate makes the chasing side more
  // careful.
  if (in.over > 20 && in.battingSecond) a = toInt16(static_cast<Real>(a - 2) + in.requiredRate / 2.0f);
  return clampInt(a, 1, 10);
}

int riskAdjustedAggression(int aggression, int riskLevel) {
  if (riskLevel < 0 || riskLevel >= 5) return aggression;
  // No clamp is needed for an aggression of 1..10: the extremes are 1.34 (1 at level 0) and 10.02
  // (10 at level 4).
  return toInt16((2.0f * static_cast<Real>(aggression)) / 3.0f + static_cast<Real>(riskLevel + 1) * 0.67f);
}

int deliveryAggression(const AggressionInputs& in) { return riskAdjustedAggression(baseAggression(in), in.riskLevel); }

int battingQuality(int aggression, int batRating, int bowlRating) {
  const Real a = static_cast<Real>(aggression);
  // With equal ratings, aggression 5 gives 6.53 and 10 gives -1.65, which the clamp lifts to 1.
  const Real q = 11.0f - std::pow(a, 1.5f) / 2.5f + static_cast<Real>(batRating - bowlRating);
  return clampInt(toInt16(q), 1, 10);
}

Real shotIntoFieldThreshold(int over, int oversPerInnings) {
  const Real n = static_cast<Real>(oversPerInnings > 0 ? oversPerInnings : 1);
  return 0.85f - static_cast<Real>(over) / (n * 1.6f);
}

bool runsBecomeByes(int stepX, int stepY, Real draw, int ballEvent) {
  return stepY < 0 && std::abs(stepX) < 5 && draw < 0.4f && ballEvent != kRunOut;
}

Real catchChance(int battingQuality, FlightPass replayPass) {
  return replayPass == FlightPass::Replay ? 1.0f : 1.3f - static_cast<Real>(battingQuality) / 10.0f;
}

bool catchDropped(int ballEvent, int catcher, Real fitnessSum, Real firstDraw, Real secondDraw) {
  constexpr int kBowlerCatch = 1;
  constexpr int kKeeperCatch = 2;
  // The bowler's half-chance drop depends on neither ballEvent nor fitness.
  return (ballEvent == kBatsmanOut && firstDraw > fitnessSum / 200.0f && catcher != kKeeperCatch) ||
         (secondDraw < 0.5f && catcher == kBowlerCatch);
}

bool throwMisses(Real distance, Real fitnessSum, Real firstDraw, Real secondDraw) {
  return firstDraw < distance / 300.0f || secondDraw > fitnessSum / 200.0f + 0.5f;
}

bool runOutOnArrival(int stepsInGround, Real draw) {
  switch (stepsInGround) {
    case 0:
    case 1: return true;
    case 2: return draw < 0.8f;
    case 3: return draw < 0.2f;
    default: return false;
  }
}

int drawCatcherPlace(const RandomDraw& random, int bowlerPlace) {
  for (;;) {
    // Adding 0.5 before rounding gives each place an equal eleventh of the draw's range.
    const int f = toInt16(11.0f * random() + 0.5f);
    if (f >= 1 && f <= kElevenSize && f != kWicketKeeperPlace && f != bowlerPlace) return f;
  }
}

bool boundaryOnlyFour(int stepX, int stepY) { return stepY < 0 && std::abs(stepX) < 10; }

}  // namespace kav
