// The decisions of a ball of the user's match as rules over their draws: each answer from the
// draws given, and how many draws it takes, since a draw taken out of turn changes every ball
// after it (and a replay of the same seed would not give the same match).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "match/rules/ball_decisions.h"
#include "match/rules/bowling_rules.h"
#include "match/rules/card_figures.h"
#include "match/rules/commentary.h"
#include "match/rules/toss.h"
#include "tests/support/scripted_draws.h"

namespace kav {
namespace {

struct DecisionCase {
  const char* name;
  std::function<int(const RandomDraw&)> decide;
  std::vector<float> draws;
  int expected;
  std::size_t taken;
};

std::ostream& operator<<(std::ostream& os, const DecisionCase& c) { return os << c.name; }

class Decision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, AnswersFromItsDrawsAndTakesThemAll) {
  const DecisionCase& c = GetParam();
  test::ScriptedDraws draws(c.draws);
  EXPECT_EQ(c.decide(draws.draw()), c.expected);
  EXPECT_EQ(draws.taken(), c.taken);
}

int asInt(bool b) { return b ? 1 : 0; }

INSTANTIATE_TEST_SUITE_P(
    Ball, Decision,
    ::testing::Values(
        // Quality 5 against 10 r1 = 6, and r2 above 0.92: beaten; both draws are taken even when
        // the first already saves him.
        DecisionCase{"beaten", [](const RandomDraw& r) { return asInt(strikerBeaten(5, r)); }, {0.6f, 0.95f}, 1, 2},
        DecisionCase{"not beaten, both draws taken", [](const RandomDraw& r) { return asInt(strikerBeaten(5, r)); }, {0.4f, 0.95f}, 0, 2},
        DecisionCase{"beaten but r2 at 0.92", [](const RandomDraw& r) { return asInt(strikerBeaten(5, r)); }, {0.9f, 0.92f}, 0, 2},
        // 8 squared is 64, above 180 x 0.3; a batsman of quality 3 never hits one.
        DecisionCase{"boundary", [](const RandomDraw& r) { return asInt(hitsBoundary(8, 4, r)); }, {0.3f}, 1, 1},
        DecisionCase{"no boundary at quality 3", [](const RandomDraw& r) { return asInt(hitsBoundary(8, 3, r)); }, {0.0f}, 0, 1},
        DecisionCase{"six", [](const RandomDraw& r) { return asInt(boundaryIsSix(5, 12, 10, r)); }, {0.7f}, 1, 1},
        DecisionCase{"four against an equal bowler", [](const RandomDraw& r) { return asInt(boundaryIsSix(5, 10, 10, r)); }, {0.7f}, 0, 1},
        DecisionCase{"four at aggression 4", [](const RandomDraw& r) { return asInt(boundaryIsSix(4, 12, 10, r)); }, {0.9f}, 0, 1},
        // The first over's threshold is 0.85, reached by a draw of 0.85 itself.
        DecisionCase{"into the field at the threshold", [](const RandomDraw& r) { return asInt(shotIntoField(0, 50, r)); }, {0.85f}, 1, 1},
        DecisionCase{"no stroke below it", [](const RandomDraw& r) { return asInt(shotIntoField(0, 50, r)); }, {0.84f}, 0, 1},
        DecisionCase{"appeal", [](const RandomDraw& r) { return asInt(appealMade(r)); }, {0.02f}, 1, 1},
        DecisionCase{"no appeal at 0.03", [](const RandomDraw& r) { return asInt(appealMade(r)); }, {0.03f}, 0, 1},
        DecisionCase{"the umpire's wait", [](const RandomDraw& r) { return appealWait(r); }, {0.5f}, 750, 1},
        DecisionCase{"lbw at 0.3", [](const RandomDraw& r) { return asInt(lbwNotBowled(r)); }, {0.3f}, 1, 1},
        DecisionCase{"bowled above it", [](const RandomDraw& r) { return asInt(lbwNotBowled(r)); }, {0.31f}, 0, 1},
        DecisionCase{"byes fine behind", [](const RandomDraw& r) { return asInt(byesOffTheEdge(2, -1, 0, r)); }, {0.3f}, 1, 1},
        DecisionCase{"no byes in front, the draw taken all the same",
                     [](const RandomDraw& r) { return asInt(byesOffTheEdge(2, 1, 0, r)); }, {0.3f}, 0, 1},
        DecisionCase{"run-out runs as byes", [](const RandomDraw& r) { return asInt(runOutRunsAreByes(-4, -2, r)); }, {0.39f}, 1, 1},
        DecisionCase{"run-out runs off the bat", [](const RandomDraw& r) { return asInt(runOutRunsAreByes(5, -2, r)); }, {0.1f}, 0, 1},
        DecisionCase{"computer's run", [](const RandomDraw& r) { return computerRunsOffShot(r).runs; }, {0.3f, 0.5f}, 1, 2},
        DecisionCase{"computer's run as an extra", [](const RandomDraw& r) { return computerRunsOffShot(r).extras; }, {0.3f, 0.05f}, 1, 2},
        DecisionCase{"computer's extra leaves no run", [](const RandomDraw& r) { return computerRunsOffShot(r).runs; }, {0.3f, 0.05f}, 0, 2},
        DecisionCase{"computer's field", [](const RandomDraw& r) { return computerFieldSetting(r); }, {0.99f}, 4, 1},
        DecisionCase{"toss to the computer", [](const RandomDraw& r) { return asInt(computerWinsToss(r)); }, {0.49f}, 1, 1},
        DecisionCase{"toss to the user", [](const RandomDraw& r) { return asInt(computerWinsToss(r)); }, {0.5f}, 0, 1},
        DecisionCase{"computer bats", [](const RandomDraw& r) { return asInt(computerElectsToBat(r)); }, {0.49f}, 1, 1},
        DecisionCase{"computer fields", [](const RandomDraw& r) { return asInt(computerElectsToBat(r)); }, {0.5f}, 0, 1}));

INSTANTIATE_TEST_SUITE_P(
    FlightAndRunning, Decision,
    ::testing::Values(
        // 14 x 0.5 + 0.5 = 7.5 rounds to the even 8.
        DecisionCase{"flight steps, half to even", [](const RandomDraw& r) { return drawFlightSteps(r); }, {0.5f}, 8, 1},
        DecisionCase{"flight steps", [](const RandomDraw& r) { return drawFlightSteps(r); }, {0.25f}, 4, 1},
        DecisionCase{"gather", [](const RandomDraw& r) { return gatherSteps(r); }, {0.5f}, 2, 1},
        // Stopped (below 0.7), then held below 1.3 - 0.5: the second draw only once stopped.
        DecisionCase{"stopped and caught", [](const RandomDraw& r) { return asInt(fielderReachesBall(5, FlightPass::First, r).caught); }, {0.69f, 0.79f}, 1, 2},
        DecisionCase{"stopped, not caught", [](const RandomDraw& r) { return asInt(fielderReachesBall(5, FlightPass::First, r).stopped); }, {0.69f, 0.8f}, 1, 2},
        DecisionCase{"past him, one draw", [](const RandomDraw& r) { return asInt(fielderReachesBall(5, FlightPass::First, r).stopped); }, {0.7f}, 0, 1},
        DecisionCase{"the replay always holds it, draws taken",
                     [](const RandomDraw& r) { return asInt(fielderReachesBall(10, FlightPass::Replay, r).caught); }, {0.99f, 0.99f}, 1, 2},
        // A catch goes down above F / 200 = 0.5 for anyone but the keeper.
        DecisionCase{"dropped", [](const RandomDraw& r) { return asInt(catchGoesDown(1, 5, 100.0f, r)); }, {0.6f, 0.9f}, 1, 2},
        DecisionCase{"the keeper holds", [](const RandomDraw& r) { return asInt(catchGoesDown(1, 2, 100.0f, r)); }, {0.6f, 0.9f}, 0, 2},
        DecisionCase{"no catch, both draws", [](const RandomDraw& r) { return asInt(catchGoesDown(0, 5, 100.0f, r)); }, {0.9f, 0.9f}, 0, 2},
        DecisionCase{"throw misses when long", [](const RandomDraw& r) { return asInt(throwMissesStumps(150.0f, 200.0f, r)); }, {0.49f, 0.0f}, 1, 2},
        DecisionCase{"throw hits", [](const RandomDraw& r) { return asInt(throwMissesStumps(150.0f, 200.0f, r)); }, {0.5f, 0.99f}, 0, 2},
        DecisionCase{"run out still running, no draw", [](const RandomDraw& r) { return asInt(runOutVerdict(0, r)); }, {}, 1, 0},
        DecisionCase{"close call of two steps", [](const RandomDraw& r) { return asInt(runOutVerdict(2, r)); }, {0.79f}, 1, 1},
        DecisionCase{"close call of three steps", [](const RandomDraw& r) { return asInt(runOutVerdict(3, r)); }, {0.2f}, 0, 1},
        DecisionCase{"four steps in, no draw", [](const RandomDraw& r) { return asInt(runOutVerdict(4, r)); }, {}, 0, 0}));

// The commentary line's choices: a short shot takes the stroke and the row, a long one the row
// only, an appeal its ending, a dropped catch none (its fielder is drawn on its own).
TEST(CommentaryDraws, TakenByModeAndLengthOfShot) {
  struct Case {
    CommentaryMode mode;
    int flightStep;
    std::size_t taken;
    int choiceOfThree;
    int tableRow;
  };
  for (const Case c : {Case{CommentaryMode::FieldShot, 4, 2, 2, 1}, Case{CommentaryMode::FieldShot, 9, 1, 0, 1},
                       Case{CommentaryMode::FieldShot, 20, 1, 0, 1}, Case{CommentaryMode::AppealDenied, 4, 1, 2, 0},
                       Case{CommentaryMode::DroppedCatch, 4, 0, 0, 0}, Case{CommentaryMode::Six, 4, 0, 0, 0}}) {
    test::ScriptedDraws draws({0.7f, 0.6f});
    CommentaryCall call;
    call.mode = c.mode;
    call.flightStep = c.flightStep;
    drawCommentaryChoices(call, draws.draw());
    const std::string what = std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.flightStep);
    EXPECT_EQ(draws.taken(), c.taken) << what;
    EXPECT_EQ(call.choiceOfThree, c.choiceOfThree) << what;
    EXPECT_EQ(call.tableRow, c.tableRow) << what;
  }
}

// A fielder drawn to drop the catch is drawn again while he is the keeper (6) or the bowler.
TEST(CommentaryDraws, TheDroppingFielderIsNeitherKeeperNorBowler) {
  test::ScriptedDraws draws({0.5f, 0.95f, 0.3f});  // place 6, place 11 (the bowler's), place 4
  EXPECT_EQ(drawDroppingFielder(0, 11, draws.draw()), 4);
  EXPECT_EQ(draws.taken(), 3u);
  test::ScriptedDraws none({});
  EXPECT_EQ(drawDroppingFielder(1, 9, none.draw()), 9);   // the bowler's own
  EXPECT_EQ(drawDroppingFielder(2, 9, none.draw()), 6);   // the keeper
}

// The rate the chase reads at the next ball: settled as the delivery is shown, 0 with no ball
// left, and never for the side batting first.
TEST(RequiredRate, SettledForTheChaseOnly) {
  struct Case {
    const char* name;
    bool chasing;
    int over;
    int ball;
    Real expected;
  };
  for (const Case c : {Case{"72 off 17.5 overs", true, 32, 3, 72.0f / 17.5f}, Case{"no ball left", true, 50, 0, 0.0f},
                       Case{"the side batting first", false, 32, 3, 9.5f}}) {
    MatchState m;
    m.sideA = 1;
    m.sideB = 4;
    m.score[1] = 231;
    m.score[4] = 160;
    InningsState in;
    in.battingSide = c.chasing ? m.sideB : m.sideA;
    in.over = static_cast<Int16>(c.over);
    in.ball = static_cast<Int16>(c.ball);
    in.requiredRate = 9.5f;
    settleRequiredRate(m, in, 50);
    EXPECT_FLOAT_EQ(in.requiredRate, c.expected) << c.name;
  }
}

// The over the bowling card names as the last complete one: taken from the current over only
// when none is under way (after an over, or before the first ball), never in the middle of one
// nor after an innings that ran its full length.
TEST(LastCompleteOver, SettledOnlyWithNoOverUnderWay) {
  struct Case {
    const char* name;
    int ball;
    bool settled;
  };
  for (const Case c : {Case{"the over just bowled", 5, true}, Case{"after the over", 6, true},
                       Case{"before the first ball", 7, true}, Case{"in the middle of an over", 3, false},
                       Case{"the first ball to come", 0, false}, Case{"the innings ran its length", -1, false}}) {
    InningsState in;
    in.ball = static_cast<Int16>(c.ball);
    in.bowler = 7;
    in.previousBowler = 2;
    in.overRuns = 9;
    in.overWickets = 1;
    in.lastOverRuns = 4;
    in.lastOverWickets = 0;
    settleLastCompleteOver(in);
    EXPECT_EQ(in.previousBowler, c.settled ? 7 : 2) << c.name;
    EXPECT_EQ(in.lastOverRuns, c.settled ? 9 : 4) << c.name;
    EXPECT_EQ(in.lastOverWickets, c.settled ? 1 : 0) << c.name;
  }
}

}  // namespace
}  // namespace kav
