// The odds and small rules of the user's match, without a screen: aggression with its three
// corrections and the risk levels, batting quality, the chance of a shot into the field, byes and
// fine boundaries, the over limit and the computer's rotation, the typed batsman number and the
// batting-order shift, the length an innings records, and the head-to-head sums.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>
#include <ostream>
#include <string>

#include "match/rules/batting_order.h"
#include "match/rules/bowling_rules.h"
#include "match/rules/delivery_odds.h"
#include "match/rules/head_to_head.h"
#include "match/rules/innings_length.h"
#include "tests/support/scripted_draws.h"

namespace kav {
namespace {

// --- aggression ---

struct AggressionCase {
  const char* what;
  AggressionInputs in;
  int expected;
};
std::ostream& operator<<(std::ostream& os, const AggressionCase& c) { return os << c.what; }

class Aggression : public ::testing::TestWithParam<AggressionCase> {};

TEST_P(Aggression, FollowsOversWicketsAndTheChase) {
  EXPECT_EQ(baseAggression(GetParam().in), GetParam().expected);
}

// Worked by hand: a = round((over + 20) / ((n + 20)(w + 10)) * 100 - 2 + 3 (over / n)^2), then
// the last-overs lift, the chase and the clamp.
INSTANTIATE_TEST_SUITE_P(
    Cases, Aggression,
    ::testing::Values(
        // 20 / 700 * 100 - 2 = 0.857 -> 1
        AggressionCase{"first ball", {0, 50, 0, false, 0, 5}, 1},
        // 40 / 700 * 100 - 2 + 3 * 0.16 = 4.19 -> 4
        AggressionCase{"over 20, none out", {20, 50, 0, false, 0, 5}, 4},
        // 40 / 1400 * 100 - 2 + 0.48 = 1.34 -> 1
        AggressionCase{"over 20, ten down", {20, 50, 10, false, 0, 5}, 1},
        // 60 / 700 * 100 - 2 + 3 * 0.64 = 8.49 -> 8; 9 overs left: no lift yet
        AggressionCase{"over 41, lift not yet", {40, 50, 0, false, 0, 5}, 8},
        // 62 / 700 * 100 - 2 + 3 * 0.7056 = 8.97 -> 9; 8 left: 9 + 4 - 2.667 = 10.33 -> 10
        AggressionCase{"over 43, last eight overs lift", {42, 50, 0, false, 0, 5}, 10},
        // 62/(70*15)*100 - 2 + 2.1168 = 6.02 -> 6; lift 6 + 1.333 = 7.33 -> 7
        AggressionCase{"over 43, five down", {42, 50, 5, false, 0, 5}, 7},
        // 41/(70*13)*100 - 2 + 3*0.1764 = 3.03 -> 3; chase: 3 - 2 + 12 / 2 = 7
        AggressionCase{"over 21 chasing at 12", {21, 50, 3, true, 12.0f, 5}, 7},
        // over 20 is not past 20: no chase term (3.0 from 40/910*100 - 2 + 0.48 = 2.876 -> 3)
        AggressionCase{"over 20 chasing: no chase term", {20, 50, 3, true, 12.0f, 5}, 3},
        // the side batting first never gets the chase term
        AggressionCase{"over 21 batting first", {21, 50, 3, false, 12.0f, 5}, 3},
        // chasing needs almost nothing: 3 - 2 + 0 = 1
        AggressionCase{"chase with nothing needed", {21, 50, 3, true, 0.0f, 5}, 1},
        // a target beyond reach drives it over 10: clamped
        AggressionCase{"chase clamps at 10", {30, 50, 0, true, 40.0f, 5}, 10},
        // a 20-over innings: (19+20)/(40*10)*100 - 2 + 3*(0.95^2) = 10.46 -> 10, lift 10 + 3.67 -> clamp
        AggressionCase{"last over of twenty", {19, 20, 0, false, 0, 5}, 10}));

// The risk levels 0..4 against aggression 1..10, as the strategy screen promises them.
TEST(RiskLevel, ReproducesTheTableOfEveryLevel) {
  const std::array<std::array<int, 10>, 5> table = {{
      {1, 2, 3, 3, 4, 5, 5, 6, 7, 7},
      {2, 3, 3, 4, 5, 5, 6, 7, 7, 8},
      {3, 3, 4, 5, 5, 6, 7, 7, 8, 9},
      {3, 4, 5, 5, 6, 7, 7, 8, 9, 9},
      {4, 5, 5, 6, 7, 7, 8, 9, 9, 10},
  }};
  for (int level = 0; level < 5; ++level) {
    for (int a = 1; a <= 10; ++a) {
      EXPECT_EQ(riskAdjustedAggression(a, level), table[static_cast<std::size_t>(level)][static_cast<std::size_t>(a - 1)])
          << "level " << level << ", a = " << a;
    }
  }
}

TEST(RiskLevel, AutoLeavesTheAggressionAndAppliesAfterTheClamp) {
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(riskAdjustedAggression(a, 5), a);
  // The chase drives the base value to 10 (clamped), then "Minimal" brings it to 7.
  AggressionInputs in{30, 50, 0, true, 40.0f, 0};
  EXPECT_EQ(deliveryAggression(in), 7);
  in.riskLevel = 5;
  EXPECT_EQ(deliveryAggression(in), 10);
}

// --- batting quality ---

struct QualityCase {
  int aggression, bat, bowl, expected;
};
std::ostream& operator<<(std::ostream& os, const QualityCase& c) {
  return os << "a " << c.aggression << " bat " << c.bat << " bowl " << c.bowl;
}
class Quality : public ::testing::TestWithParam<QualityCase> {};
TEST_P(Quality, FallsWithAggressionAndTheBowlersEdge) {
  const auto& c = GetParam();
  EXPECT_EQ(battingQuality(c.aggression, c.bat, c.bowl), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, Quality,
                         ::testing::Values(QualityCase{1, 5, 5, 10},   // 11 - 0.4 = 10.6 -> 11 -> 10
                                           QualityCase{4, 5, 5, 8},    // 11 - 3.2 = 7.8 -> 8
                                           QualityCase{10, 5, 5, 1},   // 11 - 12.65 -> -2 -> 1
                                           QualityCase{6, 9, 3, 10},   // 11 - 5.88 + 6 = 11.1 -> 10
                                           QualityCase{6, 3, 9, 1},    // 11 - 5.88 - 6 = -0.88 -> 1
                                           QualityCase{5, 6, 4, 9}));  // 11 - 4.47 + 2 = 8.53 -> 9

// --- shots into the field, byes, fine boundaries ---

TEST(ShotIntoField, GrowsFromFifteenPercentToAboutThreeQuarters) {
  EXPECT_FLOAT_EQ(shotIntoFieldThreshold(0, 50), 0.85f);
  EXPECT_NEAR(1.0f - shotIntoFieldThreshold(49, 50), 0.7625f, 1e-5);
  EXPECT_NEAR(shotIntoFieldThreshold(10, 20), 0.85f - 10.0f / 32.0f, 1e-6);
}

struct FineCase {
  int stepX, stepY;
  float draw;
  int ballEvent;
  bool byes, onlyFour;
};
std::ostream& operator<<(std::ostream& os, const FineCase& c) {
  return os << "step " << c.stepX << "," << c.stepY << " r " << c.draw << " event " << c.ballEvent;
}
class FineBehind : public ::testing::TestWithParam<FineCase> {};
TEST_P(FineBehind, ByesAndBoundaries) {
  const auto& c = GetParam();
  EXPECT_EQ(runsBecomeByes(c.stepX, c.stepY, c.draw, c.ballEvent), c.byes);
  EXPECT_EQ(boundaryOnlyFour(c.stepX, c.stepY), c.onlyFour);
}
INSTANTIATE_TEST_SUITE_P(Cases, FineBehind,
                         ::testing::Values(FineCase{0, -7, 0.39f, 0, true, true},    // straight behind
                                           FineCase{4, -6, 0.1f, 2, true, true},     // a dropped catch too
                                           FineCase{-4, -6, 0.4f, 0, false, true},   // the draw at 0.4 is not below
                                           FineCase{5, -6, 0.1f, 0, false, true},    // |stepX| 5 is not fine enough
                                           FineCase{9, -4, 0.1f, 0, false, true},    // a four at most up to |stepX| 9
                                           FineCase{10, -4, 0.1f, 0, false, false},  // square: a six stays a six
                                           FineCase{0, 7, 0.1f, 0, false, false},    // in front of the wicket
                                           FineCase{0, 0, 0.1f, 0, false, false},    // stepY 0 is not behind
                                           FineCase{0, -7, 0.1f, 3, false, true}));  // run out: decided elsewhere

// --- catches, drops and throws ---

TEST(Catches, TheChanceFallsWithBattingQualityAndIsCertainOnTheReplay) {
  EXPECT_FLOAT_EQ(catchChance(3, FlightPass::First), 1.0f);  // a poor stroke always carries
  EXPECT_NEAR(catchChance(10, FlightPass::First), 0.3f, 1e-6);
  EXPECT_NEAR(catchChance(8, FlightPass::First), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(catchChance(10, FlightPass::Replay), 1.0f);
}

struct DropCase {
  const char* what;
  int ballEvent, catcher;
  float fitnessSum, first, second;
  bool dropped;
};
std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.what; }
class Drops : public ::testing::TestWithParam<DropCase> {};
TEST_P(Drops, KeeperHoldsBowlerFumblesFitSidesHold) {
  const auto& c = GetParam();
  EXPECT_EQ(catchDropped(c.ballEvent, c.catcher, c.fitnessSum, c.first, c.second), c.dropped);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Drops,
    ::testing::Values(DropCase{"fielder, unfit side, high draw", 1, 5, 150, 0.8f, 0.9f, true},
                      DropCase{"fielder, unfit side, low draw", 1, 5, 150, 0.7f, 0.1f, false},
                      DropCase{"fielder, side of 200 never drops", 1, 5, 200, 0.9999f, 0.0f, false},
                      DropCase{"keeper never drops", 1, 2, 20, 0.9999f, 0.0f, false},
                      DropCase{"bowler, fit side, second draw low", 1, 1, 220, 0.0f, 0.49f, true},
                      DropCase{"bowler, fit side, second draw high", 1, 1, 220, 0.0f, 0.5f, false},
                      DropCase{"bowler, unfit side, first draw high", 1, 1, 100, 0.6f, 0.9f, true},
                      DropCase{"no catch taken: nothing to drop", 0, 0, 20, 0.9999f, 0.0f, false}));

TEST(Throws, MissMoreOftenWhenLongAndNeverForUnfitnessOnceTheSideMakes100) {
  EXPECT_TRUE(throwMisses(150, 180, 0.49f, 0.0f));   // 0.49 < 0.5
  EXPECT_FALSE(throwMisses(150, 180, 0.5f, 0.9999f));
  EXPECT_TRUE(throwMisses(30, 60, 0.5f, 0.81f));     // 60 / 200 + 0.5 = 0.8
  EXPECT_FALSE(throwMisses(30, 100, 0.5f, 0.9999f)); // 100 / 200 + 0.5 = 1: no draw is above
}

TEST(Throws, RunOutByStepsInTheGround) {
  EXPECT_TRUE(runOutOnArrival(0, 0.99f));   // between the creases
  EXPECT_TRUE(runOutOnArrival(1, 0.99f));
  EXPECT_TRUE(runOutOnArrival(2, 0.79f));
  EXPECT_FALSE(runOutOnArrival(2, 0.8f));
  EXPECT_TRUE(runOutOnArrival(3, 0.19f));
  EXPECT_FALSE(runOutOnArrival(3, 0.2f));
  EXPECT_FALSE(runOutOnArrival(4, 0.0f));
  EXPECT_FALSE(runOutOnArrival(5, 0.0f));
  EXPECT_FALSE(runOutOnArrival(6, 0.0f));   // in for more than five steps: always safe
  EXPECT_FALSE(runOutOnArrival(40, 0.0f));
}

// --- the catcher ---

struct CatcherCase {
  const char* what;
  std::vector<float> draws;
  int bowlerPlace;
  int expected;
};
std::ostream& operator<<(std::ostream& os, const CatcherCase& c) { return os << c.what; }
class Catcher : public ::testing::TestWithParam<CatcherCase> {};
TEST_P(Catcher, AFielderOfTheSideNeitherKeeperNorBowler) {
  const auto& c = GetParam();
  EXPECT_EQ(drawCatcherPlace(test::ScriptedDraws(c.draws).draw(), c.bowlerPlace), c.expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Catcher,
    ::testing::Values(CatcherCase{"first draw fits", {0.3f}, 11, 4},             // 3.8 -> 4
                      CatcherCase{"a draw of 0 is no player", {0.0f, 0.3f}, 11, 4},  // 0.5 -> 0, again
                      CatcherCase{"the keeper is drawn again", {0.5f, 0.05f}, 11, 1},  // 6.0 -> 6, then 1.05 -> 1
                      CatcherCase{"the bowler is drawn again", {0.99f, 0.9f}, 11, 10},  // 11.39 -> 11, then 10.4
                      CatcherCase{"place 5 bowls slot 7", {0.4f, 0.7f}, 5, 8}));        // 4.9 -> 5, then 8.2

// --- bowling ---

TEST(OverLimit, AFifthOfTheInningsComparedAsReals) {
  EXPECT_TRUE(belowOverLimit(9, 50));
  EXPECT_FALSE(belowOverLimit(10, 50));
  EXPECT_TRUE(belowOverLimit(9, 47));   // 9 < 9.4: a tenth over is still allowed
  EXPECT_FALSE(belowOverLimit(10, 47));
  EXPECT_TRUE(belowOverLimit(3, 20));
  EXPECT_FALSE(belowOverLimit(4, 20));
  EXPECT_TRUE(belowOverLimit(0, 1));    // 0 < 0.2
  EXPECT_FALSE(belowOverLimit(1, 1));
}

struct BowlerCase {
  int slot, previous, overs;
  bool allowed;
};
std::ostream& operator<<(std::ostream& os, const BowlerCase& c) {
  return os << "slot " << c.slot << " after " << c.previous << " with " << c.overs;
}
class BowlerChoice : public ::testing::TestWithParam<BowlerCase> {};
TEST_P(BowlerChoice, NotTheLastOversBowlerNorOneAtTheLimit) {
  const auto& c = GetParam();
  EXPECT_EQ(bowlerMayBowl(c.slot, c.previous, c.overs, 50), c.allowed);
}
INSTANTIATE_TEST_SUITE_P(Cases, BowlerChoice,
                         ::testing::Values(BowlerCase{1, -1, 0, true},   // any bowler opens
                                           BowlerCase{1, 1, 3, false},   // not two overs running
                                           BowlerCase{1, 2, 9, true},    // back after a rest
                                           BowlerCase{1, 2, 10, false},  // at the limit
                                           BowlerCase{7, 5, 0, true},    // slot 7 bowls
                                           BowlerCase{6, -1, 0, false},  // the keeper's slot never
                                           BowlerCase{0, -1, 0, false}));

TEST(BowlerKeys, SixPicksSlotSeven) {
  EXPECT_EQ(slotOfBowlerKey(6), 7);
  EXPECT_EQ(placeOfSlot(slotOfBowlerKey(6)), 5);
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(slotOfBowlerKey(d), d);
  EXPECT_EQ(slotOfBowlerKey(0), 0);
  EXPECT_EQ(slotOfBowlerKey(7), 0);
}

TEST(ComputerBowlers, RotateOneToFiveThenSevenThenOne) {
  int bowler = 1;
  std::array<int, kBowlingSlots> overs{};
  const std::array<int, 8> expected = {1, 2, 3, 4, 5, 7, 1, 2};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bowler, expected[i]) << "over " << i;
    bowler = nextComputerBowler(bowler);
  }
  // Through a 50-over innings (opening with 1, changing after every over but the last) slots
  // 1 and 2 bowl 9 overs, the others 8.
  bowler = 1;
  for (int over = 0; over < 50; ++over) {
    ++overs[static_cast<std::size_t>(bowler)];
    if (over < 49) bowler = nextComputerBowler(bowler);
  }
  EXPECT_EQ(overs[1], 9);
  EXPECT_EQ(overs[2], 9);
  for (int slot : {3, 4, 5, 7}) EXPECT_EQ(overs[static_cast<std::size_t>(slot)], 8) << slot;
  EXPECT_EQ(overs[6], 0);
}

// --- the new batsman ---

struct TypedCase {
  const char* line;
  int position;
};
std::ostream& operator<<(std::ostream& os, const TypedCase& c) { return os << '"' << c.line << '"'; }
class TypedBatsman : public ::testing::TestWithParam<TypedCase> {};
TEST_P(TypedBatsman, PicksAPositionOrNone) {
  EXPECT_EQ(positionOfTypedValue(numericValueOfLine(GetParam().line)), GetParam().position);
}
INSTANTIATE_TEST_SUITE_P(Cases, TypedBatsman,
                         ::testing::Values(TypedCase{"3", 3}, TypedCase{"2.6", 3}, TypedCase{"2.5", 2},
                                           TypedCase{"11", 11}, TypedCase{"0", 0}, TypedCase{"12", 0},
                                           TypedCase{"", 0}, TypedCase{"X", 0}, TypedCase{"7x", 7},
                                           TypedCase{"-3", 0},
                                           // values inside 0..12 that round off the card
                                           TypedCase{"0.4", 0}, TypedCase{"11.6", 0}));

std::array<Int16, kPlaces> teamSheetOrder() {
  std::array<Int16, kPlaces> order{};
  for (int p = 1; p <= kElevenSize; ++p) order[static_cast<std::size_t>(p)] = static_cast<Int16>(p);
  return order;
}

TEST(BattingOrder, AfterTheFifthWicketPositionTenMovesToSeven) {
  auto order = teamSheetOrder();
  shiftBattingOrder(order, 10, 5 + 1);
  const std::array<Int16, kPlaces> expected = {0, 1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 11};
  EXPECT_EQ(order, expected);
}

TEST(BattingOrder, OpenersTakePositionsOneAndTwo) {
  auto order = teamSheetOrder();
  shiftBattingOrder(order, 4, 0);  // first opener: position 4
  shiftBattingOrder(order, 9, 1);  // second opener: position 9
  const std::array<Int16, kPlaces> expected = {0, 4, 9, 1, 2, 3, 5, 6, 7, 8, 10, 11};
  EXPECT_EQ(order, expected);
}

TEST(BattingOrder, TheNextInLineMovesNowhere) {
  auto order = teamSheetOrder();
  shiftBattingOrder(order, 4, 3);
  EXPECT_EQ(order, teamSheetOrder());
}

// --- innings length ---

struct LengthCase {
  const char* what;
  int over, ball, inningsOver, oversDone, ballsDone;
};
std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.what; }
class Length : public ::testing::TestWithParam<LengthCase> {};
TEST_P(Length, OversAndBallsOfThePartOver) {
  const auto& c = GetParam();
  const InningsLength got = inningsLength(c.over, c.ball, c.inningsOver);
  EXPECT_EQ(got.oversDone, c.oversDone);
  EXPECT_EQ(got.ballsDone, c.ballsDone);
}
INSTANTIATE_TEST_SUITE_P(Cases, Length,
                         ::testing::Values(LengthCase{"full innings of 50", 50, 6, 0, 50, 0},
                                           LengthCase{"third ball of over 12", 12, 2, 1, 12, 3},
                                           LengthCase{"sixth ball of over 12", 12, 5, 1, 13, 0},
                                           LengthCase{"first ball of the match", 0, 0, 1, 0, 1},
                                           LengthCase{"target on the last ball of the last over", 49, 5, 1, 50, 0}));

// --- head-to-head sums ---

std::array<PlaceAttributes, kPlaces> evenSide(Int16 value) {
  std::array<PlaceAttributes, kPlaces> side{};
  for (int p = 1; p <= kElevenSize; ++p) side[static_cast<std::size_t>(p)] = {value, value, value, value};
  return side;
}

TEST(HeadToHead, BattingCountsForTheTopSixAndBowlingForTheRest) {
  auto side = evenSide(10);
  // The batting of places 7..11 and the bowling of 1..6 do not count.
  for (int p = 7; p <= 11; ++p) side[static_cast<std::size_t>(p)].batting = 20;
  for (int p = 1; p <= 6; ++p) side[static_cast<std::size_t>(p)].bowling = 20;
  const TeamTotals totals = headToHeadTotals(side);
  EXPECT_EQ(totals[kTotalFitness], 110);
  EXPECT_EQ(totals[kTotalBatting], 120);  // 6 x 2 x 10
  EXPECT_EQ(totals[kTotalBowling], 100);  // 5 x 2 x 10
  EXPECT_EQ(totals[kTotalForm], 110);
  // 10 + 10.9 -> 21, + 9.09 -> 30, + 10 -> 40; (40 + 2) / 4 -> 10
  EXPECT_EQ(headToHeadOverall(totals), 10);
}

TEST(HeadToHead, SumsHeldWithin1To220AfterEachAddition) {
  const TeamTotals strong = headToHeadTotals(evenSide(20));
  EXPECT_EQ(strong[kTotalFitness], 220);
  EXPECT_EQ(strong[kTotalBatting], 220);  // 240 held at 220
  EXPECT_EQ(strong[kTotalBowling], 200);
  EXPECT_EQ(strong[kTotalForm], 220);
  // A side of zeros (a place never filled) keeps each sum at its floor of 1 once added to;
  // the bowling sum is not touched by the first six places and starts from 0 at place 7.
  auto side = evenSide(0);
  side[7].bowling = 3;
  const TeamTotals weak = headToHeadTotals(side);
  EXPECT_EQ(weak[kTotalFitness], 1);
  EXPECT_EQ(weak[kTotalBatting], 1);
  EXPECT_EQ(weak[kTotalBowling], 6);
  // Held after each addition, not only at the end: 215 + 20 -> 220, then a negative
  // attribute takes it down from 220, not from 235.
  TeamTotals running{215, 0, 0, 0};
  addToTeamTotals(running, 1, PlaceAttributes{20, 0, 0, 0});
  EXPECT_EQ(running[kTotalFitness], 220);
  addToTeamTotals(running, 2, PlaceAttributes{-10, 0, 0, 0});
  EXPECT_EQ(running[kTotalFitness], 210);
}

}  // namespace
}  // namespace kav
