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

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Two sides of the nine with graded ratings (the first batsmen best, the last bowlers best) and
// the rest of the run left empty: everything a simulated match reads.
struct RulesOnlyMatch {
  TeamSheets sides;
  FixtureInPlay fixture;
  HighlightList list;
  std::array<TeamRecord, kTeamCount> teams{};
  MatchData data;
  std::array<std::string, kRiskLevelCount> riskLevelNames{};
  RandomDraw random;
  static constexpr int kOvers = 50;

  explicit RulesOnlyMatch(std::uint32_t seed) : random(test::seededDraws(seed)) {
    for (int team = 0; team < kTeamCount; ++team) {
      teams[at(team)].teamName = "Side " + std::to_string(team);
      for (int place = 1; place <= kElevenSize; ++place) {
        sides.playerNames[at(team)][at(place)] = "Player " + std::to_string(team) + "-" + std::to_string(place);
        sides.battingOrder[at(team)][at(place)] = static_cast<Int16>(place);
        sides.batRating[at(team)][at(place)] = static_cast<Int16>(14 - place + team % 3);
      }
      for (int slot : kBowlingSlotOrder) sides.bowlRating[at(team)][at(slot)] = static_cast<Int16>(6 + slot + team % 2);
    }
    fixture.match.sideA = 2;
    fixture.match.sideB = 7;
  }

  MatchContext context() {
    return MatchContext(fixture, sides, list,
                        MatchSetting{teams, data, riskLevelNames, FixtureLabel{}, kOvers, false, 0});
  }

  RecordSide sideOf(int team) const {
    RecordSide side;
    side.teamName = teams[at(team)].teamName;
    side.placeNames = sides.playerNames[at(team)];
    side.battingOrder = sides.battingOrder[at(team)];
    return side;
  }
};

TEST(MatchRulesAlone, ASimulatedMatchKeepsItsRecordsBooks) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RulesOnlyMatch game(seed);
    MatchContext context = game.context();
    simulateMatch(context, game.random);
    const MatchState& m = game.fixture.match;
    ASSERT_TRUE((m.sideA == 2 && m.sideB == 7) || (m.sideA == 7 && m.sideB == 2)) << seed;

    MatchRecord record;
    record.kind = MatchKind::Simulated;
    for (int k = 0; k < 2; ++k) {
      InningsState in;
      in.battingSide = k == 0 ? m.sideA : m.sideB;
      in.fieldingSide = k == 0 ? m.sideB : m.sideA;
      const InningsRecord r = recordInnings(m, in, game.sideOf(in.battingSide), game.sideOf(in.fieldingSide),
                                            RulesOnlyMatch::kOvers, MatchKind::Simulated, true);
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
      EXPECT_LE(r.overs, RulesOnlyMatch::kOvers) << what;
      EXPECT_TRUE(r.overs == RulesOnlyMatch::kOvers || r.wickets == 10 || k == 1) << what;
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
