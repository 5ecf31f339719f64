// The over-by-over simulation of a World Cup match between two other teams: a match worked by
// hand draw by draw, and the properties every simulated match keeps over many seeds with the
// game's own teams.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "match/rules/card_figures.h"
#include "match/rules/simulated_match.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/small_match.h"
#include "tests/support/tournament_data.h"
#include "tournament/rules/squad_condition.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

using test::ScriptedDraws;
using test::seededDraws;

// Two sides with every place rated alike, for the matches worked by hand.
test::SmallMatch evenSides(int overs, int batting, int bowling) {
  test::SmallMatch game;
  game.overs = overs;
  game.fixture.match.sideA = 3;
  game.fixture.match.sideB = 5;
  for (int team : {3, 5}) {
    game.sides.batRating[at(team)].fill(static_cast<Int16>(batting));
    game.sides.bowlRating[at(team)].fill(static_cast<Int16>(bowling));
  }
  return game;
}

int sum(const std::array<Int16, kPlaces>& runs) { return std::accumulate(runs.begin(), runs.end(), 0); }

TEST(SimulatedMatch, TwoOversWorkedByHandEndInATie) {
  ScriptedDraws draws({
      0.7f,                                      // toss: no exchange
      0.0f, 0.9f, 0.1f, 0.5f, 0.8f, 0.2f, 0.5f,  // A over 0: 0 > 0 fails; 4 runs held to 0 + 1.5 + 1 -> 2
      0.2f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f, 0.0f,  // A over 1: wicket; 2.5 + 1 -> 4, held to 2 + 0 + 1 = 3
      0.5f, 0.5f, 0.5f, 0.5f, 0.9f, 0.1f,        // B over 0: no wicket in over 0; 4.5 - .5 + 1 = 5
      0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.99f,       // B over 1: 1 > 1.8 fails; 0 - 4.95 + 1 -> -4: a maiden
  });
  test::SmallMatch match = evenSides(2, 5, 5);
  MatchContext game = match.context();
  simulateMatch(game, draws.draw());
  EXPECT_EQ(draws.taken(), draws.scripted());

  const MatchState& m = match.fixture.match;
  EXPECT_EQ(m.sideA, 3);
  EXPECT_EQ(m.score[3], 5);
  EXPECT_EQ(m.wickets[3], 1);
  EXPECT_EQ(m.batsmanRuns[3][1], 2);
  EXPECT_EQ(m.batsmanRuns[3][2], 3);  // the batsman out in the over still takes its runs
  EXPECT_EQ(m.howOut[3][1], "not out");
  EXPECT_EQ(m.howOut[3][2], "OUT");
  EXPECT_EQ(m.howOut[3][3], "not out");  // his successor
  EXPECT_EQ(m.bowlerFigures[5][1], (std::array<Int16, 4>{1, 0, 2, 0}));
  EXPECT_EQ(m.bowlerFigures[5][2], (std::array<Int16, 4>{1, 0, 3, 1}));
  EXPECT_EQ(m.oversDone[3], 2);
  EXPECT_EQ(m.ballsDone[3], 0);

  EXPECT_EQ(m.score[5], 5);
  EXPECT_EQ(m.wickets[5], 0);
  EXPECT_EQ(m.bowlerFigures[3][2], (std::array<Int16, 4>{1, 1, 0, 0}));
  EXPECT_EQ(m.oversDone[5], 2);
  EXPECT_EQ(resultLineText("A", "B", m.score[3], m.score[5], m.wickets[5]), "A (1pt) drew with B (1pt)");
}

TEST(SimulatedMatch, ATossBelowOneHalfExchangesTheSides) {
  std::vector<float> draws(1 + 6 * 4, 0.99f);  // one over each, no wicket (0 > 0.99 fails)
  draws[0] = 0.49f;
  ScriptedDraws scripted(draws);
  test::SmallMatch match = evenSides(1, 5, 5);
  MatchContext game = match.context();
  simulateMatch(game, scripted.draw());
  const MatchState& m = match.fixture.match;
  EXPECT_EQ(m.sideA, 5);
  EXPECT_EQ(m.sideB, 3);
}

// Weak batsmen against strong bowlers with every draw 0: a wicket in every over from the second
// on, one run an over until the tenth wicket, which ends the innings in over 10 (counted from 0)
// with no runs.
TEST(SimulatedMatch, ASideBowledOutHasTenOutAndOneNotOut) {
  test::SmallMatch match = evenSides(50, 1, 10);
  MatchContext game = match.context();
  simulateMatch(game, [] { return 0.0f; });
  const MatchState& m = match.fixture.match;
  const int first = m.sideA;
  EXPECT_EQ(m.wickets[at(first)], 10);
  int out = 0;
  int notOut = 0;
  for (int p = 1; p <= kElevenSize; ++p) {
    out += m.howOut[at(first)][at(p)] == "OUT";
    notOut += m.howOut[at(first)][at(p)] == "not out";
  }
  EXPECT_EQ(out, 10);
  EXPECT_EQ(notOut, 1);
  EXPECT_EQ(m.score[at(first)], 10);
  // The tenth wicket fell in over 10 (from 0), of which the draw 0 gives one ball: 10.1 overs,
  // the last bowler's part-over that one ball.
  EXPECT_EQ(m.oversDone[at(first)], 10);
  EXPECT_EQ(m.ballsDone[at(first)], 1);
  EXPECT_EQ(m.overTally[at(first)].overs, 11);
  const int lastBowler = m.partOverBowler[at(first)];
  EXPECT_EQ(lastBowler, 5);  // the eleventh over's, in the order 1, 2, 3, 4, 5, 7, 1 ...
  EXPECT_EQ(m.bowlerFigures[at(m.sideB)][at(lastBowler)][kFigureOvers], 1);
  EXPECT_EQ(battingCardWickets(m.wickets[at(first)]), " a/o");
}

// The game's own teams in a World Cup, their fitness and form drawn and their match ratings
// computed, as the fixture driver has them before it simulates.
class SimulatedWorldCup : public ::testing::Test {
 protected:
  void SetUp() override {
    base = test::tournamentStateFromData({4, 1, 3});
    base.tournamentKind = kKindWorldCup;
    prepareSquads(base.save, base.selection(), base.sides(), seededDraws(99));
  }
  TournamentState fixture(int a, int b) const {
    TournamentState t = base;
    t.match.sideA = static_cast<Int16>(a);
    t.match.sideB = static_cast<Int16>(b);
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    return t;
  }
  TournamentState base;
};

TEST_F(SimulatedWorldCup, EveryMatchKeepsItsBooksAndStopsTheChaseInTheOverThatPassesTheTarget) {
  const int n = base.oversPerInnings();
  ASSERT_GT(n, 0);
  int chasesWon = 0;
  int ties = 0;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    const int a = 2 + static_cast<int>(seed % 7);
    const int b = a == 8 ? 2 : a + 1;
    TournamentState t = fixture(a, b);
    MatchContext game = t.matchContext();
    simulateMatch(game, seededDraws(seed));
    const MatchState& m = t.match;
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int side : {int{m.sideA}, int{m.sideB}}) {
      const int other = side == m.sideA ? m.sideB : m.sideA;
      const auto si = at(side);
      // The total is its batsmen's runs (a simulated match has no extras) and what the other
      // side's bowlers conceded.
      EXPECT_EQ(m.batsmanRuns[si][0], 0);
      EXPECT_EQ(m.score[si], sum(m.batsmanRuns[si]));
      int conceded = 0;
      int bowled = 0;
      int taken = 0;
      for (int slot : kBowlingSlotOrder) {
        conceded += m.bowlerFigures[at(other)][at(slot)][kFigureRuns];
        bowled += m.bowlerFigures[at(other)][at(slot)][kFigureOvers];
        taken += m.bowlerFigures[at(other)][at(slot)][kFigureWickets];
      }
      EXPECT_EQ(conceded, m.score[si]);
      EXPECT_EQ(taken, m.wickets[si]);
      int out = 0;
      for (int p = 1; p <= kElevenSize; ++p) out += m.howOut[si][at(p)] == "OUT";
      EXPECT_EQ(out, m.wickets[si]);
      EXPECT_LE(m.wickets[si], 10);
      // The four lengths of an innings agree: its stated overs and balls, its bowlers' overs
      // with the last one's part-over, and the overs tallied for the charts and overs.csv (the
      // over it ended in counted once it has a ball). One that stopped early was bowled out or
      // passed the target.
      const int balls = 6 * m.oversDone[si] + m.ballsDone[si];
      EXPECT_GE(m.ballsDone[si], 0);
      EXPECT_LE(m.ballsDone[si], 5);
      EXPECT_EQ(6 * bowled + (m.partOverBowler[si] > 0 ? m.ballsDone[si] : 0), balls);
      EXPECT_EQ(m.partOverBowler[si] > 0, m.ballsDone[si] > 0);
      EXPECT_EQ(m.overTally[si].overs, m.oversDone[si] + (m.ballsDone[si] > 0 ? 1 : 0));
      EXPECT_LE(balls, 6 * n);
      if (balls < 6 * n) {
        EXPECT_TRUE(m.wickets[si] == 10 || (side == m.sideB && m.score[si] > m.score[at(m.sideA)]));
      }
    }
    const int scoreA = m.score[at(m.sideA)];
    const int scoreB = m.score[at(m.sideB)];
    if (scoreB > scoreA) {
      ++chasesWon;
      EXPECT_GE(scoreB - scoreA, 1);
      EXPECT_LE(scoreB - scoreA, 4);  // the over that passes the target is held to 1..4 past it
    }
    ties += scoreA == scoreB;
  }
  EXPECT_GT(chasesWon, 0);
  EXPECT_GT(ties, 0);  // the side batting second can finish level; the result is a draw
}

TEST_F(SimulatedWorldCup, NoWicketFallsInTheFirstOver) {
  // With one over an innings, only the first over is ever bowled.
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    TournamentState t = fixture(2, 3);
    t.save.master.oversOfKind[kKindWorldCup] = 1;
    for (int team : {2, 3}) {
      t.batRating[at(team)].fill(1);   // as weak as a batsman gets
      t.bowlRating[at(team)].fill(10);  // as strong as a bowler gets
    }
    MatchContext game = t.matchContext();
    simulateMatch(game, seededDraws(seed));
    ASSERT_EQ(t.match.wickets[2] + t.match.wickets[3], 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kav
