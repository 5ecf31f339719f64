#pragma once
// The odds of one delivery of the user's match as plain functions of their inputs: how freely
// the batting side plays (aggression, with the user's risk level), how well the striker copes
// (batting quality), the chance of a shot into the field, and when runs off a fine edge behind
// the wicket count as byes.
#include "common/numbers.h"
#include "common/random_draw.h"

namespace kav {

// What the batting side's aggression depends on at a ball.
struct AggressionInputs {
  int over = 0;               // over being bowled, from 0
  int oversPerInnings = 50;   // n
  int wickets = 0;            // wickets the batting side has lost
  bool battingSecond = false; // the batting side is sideB, chasing
  Real requiredRate = 0;      // as the last scoreboard left it
  int riskLevel = 5;          // 0..4 steer the aggression, 5 "Auto" leaves it
};

// The aggression before the risk level: grows with the overs bowled, falls with the wickets
// lost, rises in the last eight overs and, for the side chasing after over 20, with the rate
// it needs; held to 1..10.
int baseAggression(const AggressionInputs& in);

// The risk level's effect on an aggression of 1..10: levels 0..4 pull it towards a band of
// their own, 5 ("Auto") leaves it alone.
int riskAdjustedAggression(int aggression, int riskLevel);

// The aggression of the ball: the base value with the risk level applied.
int deliveryAggression(const AggressionInputs& in);

// How safe the striker is against this bowler at this aggression, 1..10.
int battingQuality(int aggression, int batRating, int bowlRating);

// A draw at or above this value makes the ball a shot into the field: 0.15 of the balls in the
// first over, about three quarters in the last.
Real shotIntoFieldThreshold(int over, int oversPerInnings);

// Runs off a ball that went fine behind the striker's end (stepY below 0, |stepX| below 5) are
// byes four times in ten (a draw below 0.4); never on a run out, whose byes are decided with
// the dismissal.
bool runsBecomeByes(int stepX, int stepY, Real draw, int ballEvent);

// A boundary that went fine behind the striker's end counts four even when it was hit for six.
bool boundaryOnlyFour(int stepX, int stepY);

// The fielder credited with a catch that neither the bowler nor the keeper took: a place 1..11
// other than the keeper's (6) and the bowler's, from round(11r + 0.5) drawn again until it fits.
// A draw of exactly 0 gives place 0, the team's own entry, and is drawn again too, so the
// team's name never stands as the catcher.
int drawCatcherPlace(const RandomDraw& random, int bowlerPlace);

}  // namespace kav
