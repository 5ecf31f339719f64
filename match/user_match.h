#pragma once
// The user's match as its screens hold it: the match's context and the ball's animation on the
// match screen. The animation is the screens' own: where the ball and the batsmen are drawn, the
// steps of the flight and the throw, the last fielder drawn and whether the whole match screen
// stands painted. No rule reads it; a screen hands a rule the values it needs (the direction of
// the last flight, the steps a batsman has been in his ground).
#include <string>
#include <utility>

#include "common/files/numbers.h"
#include "match/rules/match_context.h"

namespace kav {

struct BallAnimation {
  Int16 flightSteps = 0;
  Int16 flightStep = 0;
  Int16 stepX = 0;  // kept from the last flight until the next
  Int16 stepY = 0;
  Int16 ballX = 404;
  Int16 ballY = 195;

  // Running and the throw.
  Int16 batsmanY = 195;
  Int16 stepsInGround = 0;
  std::string runKey;
  Int16 throwEnd = 0;  // 0 the striker's end, 65 the far end
  Int16 throwSteps = 0;
  Int16 throwStep = -2;
  Int16 lastFielderX = 0;
  Int16 lastFielderY = 0;

  // 1 once the whole match screen has been painted; 0 at the start of the user's match and after
  // every panel picture.
  Int16 matchScreenFlag = 0;
};

// The screens of the user's match take the context and the animation together. The animation
// lasts as long as the program that plays the matches: the direction of the last flight carries
// into the next ball, and into the next match. Like the context, it is changeable only through a
// changeable user's match.
class UserMatch : public MatchContext {
 public:
  UserMatch(MatchContext game, BallAnimation& ball) : MatchContext(std::move(game)), ball_(&ball) {}

  BallAnimation& ball() { return *ball_; }
  const BallAnimation& ball() const { return *ball_; }

 private:
  BallAnimation* ball_;
};

}  // namespace kav
