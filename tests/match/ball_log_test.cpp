// A dismissal's kind read from the card's two parts, and the log of an innings' balls.
#include <gtest/gtest.h>

#include <string>

#include "match/rules/ball_log.h"

namespace kav {
namespace {

// Neither part is enough alone: an empty first part means bowled when a bowler is named and no
// wicket when none is.
TEST(WicketKindOf, ReadsTheCardsTwoParts) {
  struct Case {
    std::string howOut;
    std::string bowledBy;
    WicketKind kind;
  };
  // The caught and bowled entry has twelve blanks before its text, so the reading must not depend
  // on where the words start.
  const Case cases[] = {
      {"not out", "", WicketKind::None},
      {"", "", WicketKind::None},  // never batted
      {"", "b. M. Linley", WicketKind::Bowled},
      {"lbw", "b. M. Linley", WicketKind::Lbw},
      {"c. D. Garside", "b. M. Linley", WicketKind::Caught},
      {std::string(12, ' ') + "c &", "b. M. Linley", WicketKind::CaughtAndBowled},
      {"run out", "", WicketKind::RunOut},
      {"OUT", "", WicketKind::Unknown},  // a simulated match decides no mode
  };
  for (const Case& c : cases) EXPECT_EQ(wicketKindOf(c.howOut, c.bowledBy), c.kind) << "[" << c.howOut << "]";
  EXPECT_STREQ(wicketKindName(WicketKind::CaughtAndBowled), "caught and bowled");
  EXPECT_STREQ(wicketKindName(WicketKind::None), "not out");
}

// Overs count from 0 and balls from 1. The last ball kept is i = 299, giving over 299 / 6 = 49 and
// ball 299 % 6 + 1 = 6. The three logged after it would read over 50, so finding 49 and 6 in the
// last place shows they replaced nothing.
TEST(DeliveryLog, KeepsTheBallsInOrderAndNoneBeyondFiftyOvers) {
  DeliveryLog log;
  for (int i = 0; i < kMostBallsKept + 3; ++i) {
    BallRecord ball;
    ball.over = static_cast<Int16>(i / 6);
    ball.ball = static_cast<Int16>(i % 6 + 1);
    logBall(log, ball);
  }
  ASSERT_EQ(log.count, kMostBallsKept);
  EXPECT_EQ(log.balls[0].ball, 1);
  EXPECT_EQ(log.balls[kMostBallsKept - 1].over, 49);
  EXPECT_EQ(log.balls[kMostBallsKept - 1].ball, 6);
}

}  // namespace
}  // namespace kav
