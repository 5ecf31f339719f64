// The record of a match: after a user's match played whole it equals the cards the screen showed
// at the end of each innings, row by row, and its figures add up; after simulated matches its
// figures add up, agree with the match's tables and are those of the result box on the screen;
// its over tally sums to each innings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"
#include "match/rules/card_figures.h"
#include "tournament/fixture_record.h"
#include "tournament/play_fixture.h"
#include "match/rules/simulated_match.h"
#include "match/scorecards.h"
#include "scorebook/scorecard_text.h"
#include "tests/support/match_fixture.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The rows of a card as the screen shows them: columns 24..80, blanks at the end cut off, and
// the match screen's frame where it shows in column 80 beside the card.
std::vector<std::string> screenRows(const ScreenServices& s, int first, int last) {
  const std::string frame = "\u2502";
  std::vector<std::string> rows;
  for (int row = first; row <= last; ++row) {
    std::string part = test::screenLine(s, row).substr(kCardFirstColumn - 1);
    part.erase(part.find_last_not_of(' ') + 1);
    if (part.size() >= frame.size() && part.compare(part.size() - frame.size(), frame.size(), frame) == 0) {
      part.erase(part.size() - frame.size());
    }
    part.erase(part.find_last_not_of(' ') + 1);
    rows.push_back(part);
  }
  return rows;
}

// Keeps the batting card and the bowling card of each innings as the screen shows them when the
// innings' end waits for its keys.
class CardWatcher : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  const TournamentState* state = nullptr;
  std::array<std::vector<std::string>, 2> batting;
  std::array<std::vector<std::string>, 2> bowling;

  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services == nullptr || state == nullptr) return;
    const std::size_t k = state->innings.battingSide == state->match.sideA ? 0 : 1;
    const std::string prompt = test::screenLine(*services, 22);
    if (batting[k].empty() && prompt.find("End Of Innings.  Press 'B'") != std::string::npos) {
      batting[k] = screenRows(*services, kBattingCardFirstRow, kBattingCardLastRow);
    }
    const bool bowlingShown = test::screenLine(*services, 15).find("Fall of Wickets") != std::string::npos;
    if (bowling[k].empty() && bowlingShown && prompt.find("Press 'C'") != std::string::npos) {
      bowling[k] = screenRows(*services, kBowlingCardFirstRow, kBowlingCardLastRow);
    }
  }
};

// The figures of one innings add up: runs are the batsmen's and the extras, wickets the
// dismissals, the bowlers' runs and the extras the total, their wickets and the run-outs the
// wickets; the over tally sums to the total and the wickets over the overs begun. A ball-by-ball
// innings also has as many balls faced as the bowlers bowled and a fall of wickets that never
// goes down.
void expectInningsAddsUp(const InningsRecord& in, MatchKind kind, int oversPerInnings) {
  SCOPED_TRACE(in.teamName);
  int batsmen = 0;
  int dismissals = 0;
  int runOuts = 0;
  int balls = 0;
  for (const BattingLine& line : in.batting) {
    batsmen += line.runs;
    balls += line.balls;
    const bool out = !line.bowledBy.empty() || line.howOut == "run out" || line.howOut == "OUT";
    dismissals += out ? 1 : 0;
    runOuts += line.howOut == "run out" ? 1 : 0;
    if (line.runs > 0 || out) {
      EXPECT_TRUE(line.figuresShown) << line.name;
    }
  }
  EXPECT_EQ(in.total, batsmen + in.extras);
  EXPECT_EQ(in.wickets, dismissals);
  int bowlerRuns = 0;
  int bowlerWickets = 0;
  int bowlerBalls = 0;
  for (const BowlingLine& line : in.bowling) {
    bowlerRuns += line.runs;
    bowlerWickets += line.wickets;
    bowlerBalls += ballsOf(line.overs, line.balls);
  }
  EXPECT_EQ(bowlerRuns + in.extras, in.total);
  EXPECT_EQ(bowlerWickets + runOuts, in.wickets);
  // Every ball is its bowler's, the part-over of the last one's included, and the over the
  // innings ended in is tallied once it has a ball: the stated length, the bowlers' overs and
  // the charts' overs agree, in either kind of match.
  EXPECT_EQ(bowlerBalls, ballsOf(in.overs, in.balls));
  EXPECT_EQ(in.tally.overs, in.overs + (in.balls > 0 ? 1 : 0));
  EXPECT_LE(ballsOf(in.overs, in.balls), 6 * oversPerInnings);
  if (kind == MatchKind::BallByBall) {
    EXPECT_EQ(balls, 6 * in.overs + in.balls);
    for (int w = 1; w < in.wickets; ++w) EXPECT_LE(in.fallOfWickets[at(w - 1)], in.fallOfWickets[at(w)]);
    if (in.wickets > 0) {
      EXPECT_LE(in.fallOfWickets[at(in.wickets - 1)], in.total);
    }
  }
  const auto overs = static_cast<std::ptrdiff_t>(in.tally.overs);
  EXPECT_EQ(std::accumulate(in.tally.runs.begin(), in.tally.runs.begin() + overs, 0), in.total);
  EXPECT_EQ(std::accumulate(in.tally.wickets.begin(), in.tally.wickets.begin() + overs, 0), in.wickets);
  EXPECT_EQ(std::accumulate(in.tally.runs.begin() + overs, in.tally.runs.end(), 0), 0);
}

// The record's innings against the match's own tables, place by place.
void expectInningsOfMatch(const InningsRecord& in, const MatchState& m, int team) {
  const auto ti = at(team);
  EXPECT_EQ(in.team, team);
  EXPECT_EQ(in.total, m.score[ti]);
  EXPECT_EQ(in.wickets, m.wickets[ti]);
  EXPECT_EQ(in.extras, m.batsmanRuns[ti][0]);
  EXPECT_EQ(in.overs, m.oversDone[ti]);
  EXPECT_EQ(in.balls, m.ballsDone[ti]);
  for (const BattingLine& line : in.batting) {
    ASSERT_GE(line.place, 1);
    EXPECT_EQ(line.runs, m.batsmanRuns[ti][at(line.place)]);
    EXPECT_EQ(line.howOut, m.howOut[ti][at(line.place)]);
  }
}

struct UserMatchCase {
  const char* name;
  char toss;
  const char* running;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const UserMatchCase& c, std::ostream* out) { *out << c.name; }

class UserMatchRecord : public ::testing::TestWithParam<UserMatchCase> {};

TEST_P(UserMatchRecord, EqualsTheCardsShownAndAddsUp) {
  TournamentState t = test::makeTournamentState({1, 1, 3});
  auto owned = std::make_unique<CardWatcher>();
  CardWatcher* watcher = owned.get();
  test::AnswerPolicy policy;
  policy.toss = GetParam().toss;
  policy.running = GetParam().running;
  HarnessSettings settings;
  settings.scriptText = test::standingAnswers(policy);
  settings.seed = 3;  // the toss goes the user's way
  ScreenServices s(std::move(owned), settings);
  s.setScreenMode(ScreenMode::Graphics);
  watcher->services = &s;
  watcher->state = &t;
  const RandomDraw random = test::prepareUserMatch(t, s);
  ASSERT_EQ(test::runScreen([&] { playFixture(s, t, random, 12); }), -1) << test::screenText(s);

  ASSERT_EQ(t.playedMatches.size(), 1u);
  const MatchRecord& r = t.playedMatches[0];
  EXPECT_EQ(r.kind, MatchKind::BallByBall);
  EXPECT_EQ(r.year, 1);
  EXPECT_EQ(r.tournamentKind, kKindEngland);
  EXPECT_EQ(r.stage, "Series");
  EXPECT_EQ(r.fixture, 0);
  EXPECT_FALSE(r.ground.empty());
  EXPECT_EQ(r.sideA, t.match.sideA);
  EXPECT_EQ(r.tossWinner, t.userTeam);
  EXPECT_EQ(r.tossChoice, GetParam().toss == 'b' ? "bat" : "field");
  EXPECT_EQ(r.sideA == t.userTeam, GetParam().toss == 'b');
  EXPECT_NE(test::screenText(s).find(r.resultLine), std::string::npos) << r.resultLine;
  EXPECT_EQ(r.winner, t.match.winner);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("innings " + std::to_string(k + 1));
    const InningsRecord& in = r.innings[at(k)];
    ASSERT_FALSE(watcher->batting[at(k)].empty());
    ASSERT_FALSE(watcher->bowling[at(k)].empty());
    EXPECT_EQ(battingCardRows(in), watcher->batting[at(k)]);
    EXPECT_EQ(bowlingCardRows(in), watcher->bowling[at(k)]);
    expectInningsOfMatch(in, t.match, k == 0 ? t.match.sideA : t.match.sideB);
    expectInningsAddsUp(in, r.kind, t.oversPerInnings());
  }
  // The text scorecard holds both cards of both innings as the screen showed them.
  const std::string text = scorecardText(r);
  for (int k = 0; k < 2; ++k) {
    for (const auto* rows : {&watcher->batting[at(k)], &watcher->bowling[at(k)]}) {
      for (const std::string& row : *rows) {
        if (!row.empty()) {
          EXPECT_NE(text.find("\n  " + row + "\n"), std::string::npos) << row;
        }
      }
    }
  }
  EXPECT_NE(text.find("\n" + r.resultLine + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserMatchRecord,
                         ::testing::Values(UserMatchCase{"BattingFirst", 'b', "R"},
                                           UserMatchCase{"FieldingFirstRunningGreedily", 'f', "RRRR"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SimulatedMatchRecord, AddsUpAndAgreesWithTheTablesOverManyMatches) {
  TournamentState base = test::tournamentStateFromData({4, 1, 3});
  base.tournamentKind = kKindWorldCup;
  base.year = 4;
  prepareSquads(base.save, base.selection(), base.sides(), test::seededDraws(99));
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TournamentState t = base;
    t.currentMatch = static_cast<int>(seed % 28);
    t.match.sideA = static_cast<Int16>(2 + seed % 7);
    t.match.sideB = static_cast<Int16>(t.match.sideA == 8 ? 2 : t.match.sideA + 1);
    beginFixtureRecord(t.record, t.run(), t.save, MatchKind::Simulated);
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    MatchContext game = t.matchContext();
    simulateMatch(game, test::seededDraws(seed));
    fileFixtureRecord(game, t.playedMatches);
    ASSERT_EQ(t.playedMatches.size(), 1u);
    const MatchRecord& r = t.playedMatches[0];
    EXPECT_EQ(r.stage, "League");
    EXPECT_EQ(r.sideA, t.match.sideA);
    for (int k = 0; k < 2; ++k) {
      expectInningsOfMatch(r.innings[at(k)], t.match, k == 0 ? t.match.sideA : t.match.sideB);
      expectInningsAddsUp(r.innings[at(k)], r.kind, t.oversPerInnings());
      EXPECT_FALSE(r.innings[at(k)].fallKept);
    }
    const int a = t.match.score[at(t.match.sideA)];
    const int b = t.match.score[at(t.match.sideB)];
    EXPECT_EQ(r.drawn, a == b);
    EXPECT_EQ(r.margin.empty(), a == b);
    if (a != b) {
      EXPECT_EQ(r.winner, a > b ? t.match.sideA : t.match.sideB);
    }
  }
}

// A text cell range of the screen without the blanks at either end.
std::string trimmedAt(const ScreenServices& s, int row, int column, std::size_t length) {
  std::string text = test::textAt(s, row, column, length);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The record of a simulated World Cup match against its result box on the other-results
// screen: each side's name, total and wickets, its overs, and the batsmen and bowlers the box
// names with their figures are the record's, the first batsman the side's top scorer and the
// first bowler the one with most wickets.
TEST(SimulatedMatchRecord, EqualsItsResultBox) {
  TournamentState base = test::makeTournamentState({4, 1, 3});
  base.tournamentKind = kKindWorldCup;
  prepareSquads(base.save, base.selection(), base.sides(), test::seededDraws(5));
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TournamentState t = base;
    t.currentMatch = 1;
    t.match.sideA = t.fixtures()[1][0];
    t.match.sideB = t.fixtures()[1][1];
    ASSERT_NE(t.match.sideA, t.userTeam);
    beginFixtureRecord(t.record, t.run(), t.save, MatchKind::Simulated);
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    MatchContext game = t.matchContext();
    simulateMatch(game, test::seededDraws(seed));
    fileFixtureRecord(game, t.playedMatches);
    auto s = test::makeScriptedServices("");
    showResultBox(*s, t.matchContext(), 12);
    const MatchRecord& r = t.playedMatches.at(0);
    for (int k = 0; k < 2; ++k) {
      const InningsRecord& in = r.innings[at(k)];
      const int f = k == 0 ? 0 : 38;
      EXPECT_EQ(trimmedAt(*s, 12, f + 5, 13), in.teamName);
      EXPECT_EQ(test::textAt(*s, 12, f + 18, 10).substr(0, 3), formatUsing("###", {double(in.total)}));
      EXPECT_NE(test::textAt(*s, 12, f + 21, 8).find(in.wickets >= 10 ? "a/o" : "for " + std::to_string(in.wickets)),
                std::string::npos);
      EXPECT_EQ(trimmedAt(*s, 12, f + 28, 3), "(" + std::to_string(in.overs));
      if (in.balls > 0) {
        EXPECT_EQ(test::textAt(*s, 12, f + 31, 2), "." + std::to_string(in.balls));
      }
      int topScore = 0;
      int mostWickets = 0;
      for (const BattingLine& line : in.batting) topScore = std::max<int>(topScore, line.runs);
      for (const BowlingLine& line : in.bowling) {
        if (line.overs > 0) mostWickets = std::max<int>(mostWickets, line.wickets);
      }
      for (int line = 0; line < 2; ++line) {
        const int row = 13 + line;
        const std::string batsman = trimmedAt(*s, row, f + 6, 11);
        const auto b = std::find_if(in.batting.begin(), in.batting.end(),
                                    [&](const BattingLine& l) { return l.name.substr(0, 11) == batsman; });
        ASSERT_NE(b, in.batting.end()) << batsman;
        EXPECT_EQ(test::textAt(*s, row, f + 17, b->howOut == "not out" ? 5 : 3), resultBoxRuns(b->runs, b->howOut == "not out"));
        if (line == 0) {
          EXPECT_EQ(b->runs, topScore);
        }
        const std::string bowler = trimmedAt(*s, row, f + 23, 12);
        if (bowler.empty()) continue;
        const auto w = std::find_if(in.bowling.begin(), in.bowling.end(),
                                    [&](const BowlingLine& l) { return l.name.substr(0, 12) == bowler; });
        ASSERT_NE(w, in.bowling.end()) << bowler;
        EXPECT_EQ(test::textAt(*s, row, f + 35, 4), formatUsing("#/##", {double(w->wickets), double(w->runs)}));
        if (line == 0) {
          EXPECT_EQ(w->wickets, mostWickets);
        }
      }
    }
    EXPECT_NE(test::screenLine(*s, 16).find(r.resultLine), std::string::npos) << r.resultLine;
  }
}

}  // namespace
}  // namespace kav
