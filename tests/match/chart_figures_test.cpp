// The figures of the worm and the Manhattan without a screen: the scale of runs up to the next
// round number above the highest value, where an innings' line ends (bowled out, chase won,
// full length, a simulated innings' odd balls), the worm's points with their wickets, the
// spacing of the overs' numbers and a side's figures above the chart.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "match/rules/chart_figures.h"
#include "tests/support/over_tallies.h"

namespace kav {
namespace {

using test::tallyOf;

TEST(ChartFigures, TheScaleOfRunsEndsAtTheNextRoundNumberAboveTheHighest) {
  struct Case {
    int highest, top, step;
  };
  const Case cases[] = {
      {0, 1, 1},       // nothing scored: one step above nought
      {7, 8, 1},       // eight steps of one
      {8, 10, 2},      // 9 steps of one would be too many
      {14, 16, 2},     // a big over on the Manhattan
      {36, 40, 5},
      {96, 100, 20},
      {100, 120, 20},  // a total on a round number goes on to the next one
      {150, 160, 20},
      {199, 200, 25},
      {245, 250, 50},
      {250, 300, 50},
      {312, 350, 50},
      {401, 500, 100},
      {-3, 1, 1},      // held at nought
      {32767, 35000, 5000},
  };
  for (const Case& c : cases) {
    const RunScale scale = runScale(c.highest);
    EXPECT_EQ(scale.top, c.top) << c.highest;
    EXPECT_EQ(scale.step, c.step) << c.highest;
    EXPECT_GT(scale.top, std::max(c.highest, 0)) << c.highest;
    EXPECT_EQ(scale.top % scale.step, 0) << c.highest;
    EXPECT_LE(scale.top / scale.step, 8) << c.highest;
  }
  EXPECT_EQ(runScale(245, 4).step, 100);  // fewer lines, wider steps
  EXPECT_EQ(runScale(245, 4).top, 300);
}

TEST(ChartFigures, AnInningsLineEndsWhereTheInningsEnded) {
  struct Case {
    const char* what;
    int oversBegun, overs, balls, endBall;
  };
  const Case cases[] = {
      {"a full innings of 50 overs", 50, 50, 0, 300},
      {"bowled out on the third ball of the 33rd over", 33, 32, 3, 195},
      {"bowled out on the last ball of the 33rd over", 33, 33, 0, 198},
      {"a chase won on the fifth ball of the 9th over", 9, 8, 5, 53},
      {"a simulated innings that stopped with no balls given", 33, 32, 0, 198},
      {"a simulated innings that stopped with -1 balls", 33, 32, -1, 198},
      {"balls that belong to no over begun are not believed", 20, 12, 3, 120},
      {"no over begun", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ChartInnings innings;
    for (int over = 0; over < c.oversBegun; ++over) tallyOver(innings.tally, over, 4, 0);
    innings.overs = static_cast<Int16>(c.overs);
    innings.balls = static_cast<Int16>(c.balls);
    EXPECT_EQ(inningsEndBall(innings), c.endBall) << c.what;
  }
}

TEST(ChartFigures, TheWormRisesOverByOverToWhereTheInningsEnded) {
  ChartInnings innings;
  innings.tally = tallyOf({{3, 0}, {0, 1}, {12, 2}, {5, 1}});
  innings.overs = 3;
  innings.balls = 2;  // ended on the second ball of the fourth over
  const std::vector<WormPoint> points = wormPoints(innings);
  ASSERT_EQ(points.size(), 5u);
  const int balls[] = {0, 6, 12, 18, 20};
  const int runs[] = {0, 3, 3, 15, 20};
  const int wickets[] = {0, 0, 1, 2, 1};
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].ball, balls[i]) << i;
    EXPECT_EQ(points[i].runs, runs[i]) << i;
    EXPECT_EQ(points[i].wickets, wickets[i]) << i;
  }
  EXPECT_EQ(tallyRuns(innings.tally), 20);
  EXPECT_EQ(tallyWickets(innings.tally), 4);

  ChartInput input;
  input.innings[0] = innings;
  input.innings[1].tally = tallyOf({{9, 0}, {14, 0}});
  EXPECT_EQ(higherTotal(input), 23);
  EXPECT_EQ(mostRunsInAnOver(input), 14);
  EXPECT_EQ(wormPoints(ChartInnings{}).size(), 1u);  // an innings not begun stays at nought
}

TEST(ChartFigures, TheOversAreNumberedFarEnoughApart) {
  struct Case {
    int overs, step;
  };
  // 560 pixels across, numbers at least 32 pixels apart.
  const Case cases[] = {{6, 1}, {10, 1}, {17, 1}, {18, 2}, {20, 2}, {35, 2}, {40, 5}, {50, 5}, {99, 10}, {1, 1}};
  for (const Case& c : cases) EXPECT_EQ(overLabelStep(c.overs, 560, 32), c.step) << c.overs;
}

TEST(ChartFigures, ASideReadsAsTheResultBoxGivesIt) {
  ChartInnings innings;
  innings.tally = tallyOf({{40, 3}, {60, 4}});
  innings.overs = 1;
  innings.balls = 3;
  EXPECT_EQ(chartSideFigures(innings), "100 for 7 (1.3 Overs)");
  tallyOver(innings.tally, 1, 1, 3);
  innings.balls = 0;
  EXPECT_EQ(chartSideFigures(innings), "101 a/o (1 Overs)");
  EXPECT_EQ(chartColours(4, 4), (std::array<int, 2>{kChartRed, kChartCyan}));   // the user batted second
  EXPECT_EQ(chartColours(5, 4), (std::array<int, 2>{kChartCyan, kChartRed}));
  EXPECT_EQ(chartColours(5, -1), (std::array<int, 2>{kChartCyan, kChartRed}));  // no user's side
  EXPECT_EQ(chartColours(-1, -1), (std::array<int, 2>{kChartCyan, kChartRed}));
}

}  // namespace
}  // namespace kav
