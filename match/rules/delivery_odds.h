#pragma once
// The odds of one delivery of the user's match as plain functions of their inputs: how freely
// the batting side plays (aggression, with the user's risk level), how well the striker copes
// (batting quality), the chance of a shot into the field, and when runs off a fine edge behind
// the wicket count as byes.
#include "common/files/numbers.h"
#include "common/rules/random_draw.h"
#include "match/rules/match_state.h"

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

// A fielder who stops the ball holds the catch when the draw is below this: 1.3 less a tenth of
// the batting quality on the first flight (a batsman of quality 3 or less always gives it), and
// always on the replay that shows a chance the computer's batsman gave.
Real catchChance(int battingQuality, FlightPass replayPass);

// Whether a catch is dropped, from the two draws taken after each step of the flight: unless
// the fielding side's fitness sum F makes 200, a catch goes down when the first draw is above
// F / 200; the wicket-keeper (catcher 2) holds every one, and the bowler (catcher 1) drops his
// whenever the second draw is below one half as well.
bool catchDropped(int ballEvent, int catcher, Real fitnessSum, Real firstDraw, Real secondDraw);

// Whether the throw misses the stumps: more often the longer it is (a draw below distance /
// 300), or when the side is unfit (a draw above F / 200 + 0.5, which a side of fitness sum
// 100 or more never gives).
bool throwMisses(Real distance, Real fitnessSum, Real firstDraw, Real secondDraw);

// A throw that hits, with the batsman `stepsInGround` steps inside his crease: 0 (still
// running) is out, more than 5 safe, 1 out, 2 out on a draw below 0.8, 3 on a draw below 0.2,
// 4 and 5 not out. The draw is taken only for 2 and 3.
bool runOutOnArrival(int stepsInGround, Real draw);

// The fielder credited with a catch that neither the bowler nor the keeper took: a place 1..11
// other than the keeper's (6) and the bowler's, from round(11r + 0.5) drawn again until it fits.
// A draw of exactly 0 gives place 0, the team's own entry, and is drawn again too, so the
// team's name never stands as the catcher.
int drawCatcherPlace(const RandomDraw& random, int bowlerPlace);

}  // namespace kav
