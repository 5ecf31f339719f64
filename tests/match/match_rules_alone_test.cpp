// The match's rules built and played without the tournament: this test links the match rules
// alone (no tournament library), makes the sides and the fixture itself, hands the simulated
// match its narrow context, and keeps the match's record from the rules of the record. The
// record's books must add up for every seed.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "match/rules/match_context.h"
#include "match/rules/match_record.h"
#include "match/rules/simulated_match.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/small_match.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Two of the nine graded sides (test::gradedSides) and the rest of the run left empty: everything
// a simulated match reads.
constexpr int kOvers = 50;

test::SmallMatch twoGradedSides() {
  test::SmallMatch game = test::gradedSides();
  game.overs = kOvers;
  game.fixture.match.sideA = 2;
  game.fixture.match.sideB = 7;
  return game;
}

RecordSide sideOf(const test::SmallMatch& game, int team) {
  RecordSide side;
  side.teamName = game.teams[at(team)].teamName;
  side.placeNames = game.sides.playerNames[at(team)];
  side.battingOrder = game.sides.battingOrder[at(team)];
  return side;
}

TEST(MatchRulesAlone, ASimulatedMatchKeepsItsRecordsBooks) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    test::SmallMatch game = twoGradedSides();
    MatchContext context = game.context();
    simulateMatch(context, test::seededDraws(seed));
    const MatchState& m = game.fixture.match;
    ASSERT_TRUE((m.sideA == 2 && m.sideB == 7) || (m.sideA == 7 && m.sideB == 2)) << seed;

    MatchRecord record;
    record.kind = MatchKind::Simulated;
    for (int k = 0; k < 2; ++k) {
      InningsState in;
      in.battingSide = k == 0 ? m.sideA : m.sideB;
      in.fieldingSide = k == 0 ? m.sideB : m.sideA;
      const InningsRecord r = recordInnings(m, in, sideOf(game, in.battingSide), sideOf(game, in.fieldingSide),
                                            kOvers, MatchKind::Simulated, true);
      const std::string what = "seed " + std::to_string(seed) + ", innings " + std::to_string(k + 1);
      int batsmen = 0;
      int dismissals = 0;
      for (const BattingLine& line : r.batting) {
        batsmen += line.runs;
        if (!line.howOut.empty() && line.howOut != "not out") ++dismissals;
      }
      int bowlersRuns = 0;
      int bowlersWickets = 0;
      int bowlersBalls = 0;
      for (const BowlingLine& line : r.bowling) {
        bowlersRuns += line.runs;
        bowlersWickets += line.wickets;
        bowlersBalls += ballsOf(line.overs, line.balls);
      }
      EXPECT_EQ(r.total, m.score[at(in.battingSide)]) << what;
      EXPECT_EQ(batsmen + r.extras, r.total) << what;
      EXPECT_EQ(dismissals, r.wickets) << what;
      EXPECT_EQ(bowlersWickets, r.wickets) << what;
      EXPECT_EQ(bowlersRuns + r.extras, r.total) << what;
      // Every ball bowled is its bowler's: an innings that ended early (all out, or the chase
      // past the target) in the middle of an over leaves its bowler that part-over.
      EXPECT_EQ(bowlersBalls, ballsOf(r.overs, r.balls)) << what;
      EXPECT_LE(r.overs, kOvers) << what;
      EXPECT_TRUE(r.overs == kOvers || r.wickets == 10 || k == 1) << what;
      record.innings[at(k)] = r;
    }
    recordResultOf(record, m);
    const int a = m.score[at(m.sideA)];
    const int b = m.score[at(m.sideB)];
    EXPECT_EQ(record.drawn, a == b) << seed;
    if (a != b) {
      EXPECT_EQ(record.winner, a > b ? m.sideA : m.sideB) << seed;
    }
    EXPECT_FALSE(record.resultLine.empty()) << seed;
  }
}

}  // namespace
}  // namespace kav
