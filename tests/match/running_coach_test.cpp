// The practice innings' coach over balls made up step by step: the batsman's ground when the
// throw arrives after a run set off at a given step, the runs a ball offered, and the verdict
// the coach leans on, which is the match's own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "match/rules/delivery_odds.h"
#include "match/rules/running_coach.h"

namespace kav {
namespace {

BallRunning ballArriving(int arrival, int groundAtStart = 50) {
  BallRunning ball;
  ball.intoField = true;
  ball.arrival = arrival;
  ball.lastReadable = arrival;
  ball.groundAtStart = groundAtStart;
  return ball;
}

TEST(RunningCoach, TheGroundWhenTheThrowArrivesCountsTheRunsTwelveSteps) {
  // A run set off at step 5 (the key read at the crease): eight steps mid-pitch, in his ground
  // from the ninth (the far crease's line), home at the twelfth, then still in.
  struct Case {
    int arrival;
    int ground;
  } cases[] = {{4, 54}, {5, 55}, {6, 0}, {12, 0}, {13, 1}, {14, 2}, {15, 3}, {16, 4}, {17, 5}, {30, 18}};
  const std::vector<int> keys{5};
  for (const Case& c : cases) {
    EXPECT_EQ(groundWhenThrowArrives(ballArriving(c.arrival), keys), c.ground) << "throw in after " << c.arrival;
  }
  // Without a run the batsman has stood in his ground since the ball before.
  EXPECT_EQ(groundWhenThrowArrives(ballArriving(9, 3), std::vector<int>{}), 12);
  // A key read after the throw is no longer read: no run starts.
  BallRunning late = ballArriving(20);
  late.lastReadable = 4;
  EXPECT_EQ(groundWhenThrowArrives(late, keys), 70);
  EXPECT_EQ(groundWhenThrowArrives(ballArriving(-1), keys), -1) << "a throw that never arrives";
}

TEST(RunningCoach, TheCoachsVerdictIsTheMatchsWhateverTheDraw) {
  for (int ground = 0; ground <= 8; ++ground) {
    const bool outOnSomeDraw = runOutOnArrival(ground, 0.0f) || runOutOnArrival(ground, 0.999f);
    EXPECT_EQ(safeWhateverTheDraw(ground), !outOnSomeDraw) << ground << " steps in";
  }
  EXPECT_FALSE(safeWhateverTheDraw(3)) << "three steps in is a close call";
  EXPECT_TRUE(safeWhateverTheDraw(4));
}

TEST(RunningCoach, TheRunsThereAreThoseCompletedBeforeTheThrowSafeInTheGround) {
  // Setting off at the first step, a run is home at step 12, four steps in: one run needs the
  // throw in after 12 steps, two after 24 (the second set off at the thirteenth), never more
  // than four.
  struct Case {
    int arrival;
    int lastReadable;
    int runs;
  } cases[] = {{10, 10, 0}, {11, 11, 0}, {12, 12, 1}, {23, 23, 1}, {24, 24, 2}, {36, 36, 3}, {47, 47, 3}, {80, 80, 4},
               // the key read no longer once the throw is under way: fewer runs can be started
               {40, 12, 1}, {40, 0, 0},
               // no throw ever comes in: every run started is finished
               {-1, 1, 1}, {-1, 13, 2}};
  for (const Case& c : cases) {
    BallRunning ball = ballArriving(c.arrival);
    ball.lastReadable = c.lastReadable;
    EXPECT_EQ(runsThere(ball), c.runs) << "arrival " << c.arrival << ", keys read to step " << c.lastReadable;
  }
}

TEST(RunningCoach, TheCoachsLinesSayWhatWasThereAndHowTheBatsmanStood) {
  BallRunning ball = ballArriving(20);
  ball.nearestDistance = 61;
  ball.chaseSteps = 12;
  ball.throwSteps = 17;
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool runOut;
    int ground;
    int runs;
    const char* third;
  } cases[] = {
      {"stayed", {}, false, 30, 0, "You did not run: next time set off at the shot."},
      {"ran one", {1}, false, 12, 1, "You ran 1, in your ground by 12 steps."},
      {"ran out", {15}, true, 0, 0, "Run out, 2 steps short of your ground. Go 11 steps before the throw."},
  };
  for (const Case& c : cases) {
    BallRunning b = ball;
    for (int k : c.keys) {
      b.step = k;
      noteRunKey(b);
    }
    b.runOut = c.runOut;
    b.groundAtArrival = c.ground;
    b.runs = c.runs;
    const auto lines = coachLines(b);
    EXPECT_EQ(lines[0], "Coach: 1 run was there. Throw in after 20 steps.") << c.what;
    EXPECT_EQ(lines[1], "A run takes 12. Fielder 61 away: 12 steps; throw 17.") << c.what;
    EXPECT_EQ(lines[2].substr(0, std::string(c.third).size()), std::string(c.third).substr(0, kCoachLineWidth)) << c.what;
    for (const std::string& line : lines) EXPECT_LE(line.size(), kCoachLineWidth) << line;
  }
}

TEST(RunningCoach, TheOneThingToDoFollowsTheWorstOfTheInnings) {
  NetsTally tally;
  tally.runsThere = 20;
  tally.runsByRunning = 18;
  EXPECT_EQ(oneThingToDo(tally)[0], "Keep it up: you took the runs that were there");
  tally.runsByRunning = 5;
  EXPECT_EQ(oneThingToDo(tally)[0], "Run more: 20 runs were there, you ran 5.");
  NetsTally one;
  one.runsThere = 1;
  EXPECT_EQ(oneThingToDo(one)[0], "Run more: 1 run was there, you ran 0.");
  tally.closeCalls = 1;
  EXPECT_EQ(oneThingToDo(tally)[0].substr(0, 10), "8 to 10 st");
  tally.runOuts = 2;
  EXPECT_EQ(oneThingToDo(tally)[0], "Run only when the throw is 11 or more steps away");
}

}  // namespace
}  // namespace kav
