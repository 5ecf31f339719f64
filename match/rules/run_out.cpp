// The nearest fielder to a shot into the field and the run-out call on his throw.
#include "match/rules/run_out.h"

#include <cmath>

#include "match/rules/ball_decisions.h"

namespace kav {

namespace {

constexpr int kLastFielder = 10;
constexpr int kBowlerFollowThroughRow = 145;

}  // namespace

NearestFielder nearestFielder(const FieldPlacing& placing, int ballX, int ballY) {
  NearestFielder nearest;
  for (int v = 0; v <= kLastFielder; ++v) {
    const ScreenPoint& at = placing.positions[static_cast<std::size_t>(v)];
    const int x = at.x;
    const int y = v == 0 ? kBowlerFollowThroughRow : at.y;
    const Real dx = static_cast<Real>(x - ballX);
    const Real dy = static_cast<Real>(y - ballY);
    const Real d = std::sqrt(dx * dx + dy * dy);
    // The stored distance is the rounded one, and later fielders are measured against it: 10.4 is
    // kept as 10 and a man at 10.2 loses, while 10.6 is kept as 11 and a man at 10.8 takes over.
    // On a tie the earlier position stays.
    if (d < nearest.distance) {
      nearest.distance = static_cast<Real>(roundHalfEven(d));
      nearest.x = x;
      nearest.y = y;
      nearest.position = v;
    }
  }
  return nearest;
}

ThrowAtStumps throwAtStumps(Real distance, Real fitnessSum, int stepsInGround, const RandomDraw& random) {
  ThrowAtStumps call;
  if (throwMissesStumps(distance, fitnessSum, random)) {
    call.missed = true;
  } else if (stepsInGround == 0) {
    call.out = true;
  } else if (stepsInGround <= 5) {
    call.close = true;
    call.out = runOutVerdict(stepsInGround, random);
  }
  return call;
}

void bookThrow(InningsState& in, const ThrowAtStumps& call, bool farEnd) {
  // `out` is tested first because a close call given out has both flags set. A miss or a batsman
  // well in sets neither, and the ball's event stays as it was.
  if (call.out) {
    in.ballEvent = kRunOut;
    in.dismissed = farEnd ? in.nonStriker : in.striker;
  } else if (call.close) {
    in.ballEvent = kRunOutSurvived;
  }
}

}  // namespace kav
