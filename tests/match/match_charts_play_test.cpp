// The charts of matches played: at the result of a user's match played whole, G shows the worm
// and the next G the Manhattan of that match, and C puts the result back exactly as it was; the
// charts of a simulated World Cup match drawn from its record. Golden images of both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/screen/screen_services.h"
#include "tournament/fixture_record.h"
#include "match/match_charts.h"
#include "tournament/play_fixture.h"
#include "match/rules/simulated_match.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/match_fixture.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_data.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

TEST(ChartsOfAUsersMatch, GThenGThenCShowsBothChartsAndPutsTheResultBack) {
  const std::filesystem::path dumps = test::scratchDirectory("user_match_charts");
  TournamentState t = test::makeTournamentState({1, 1, 3});
  test::AnswerPolicy policy;
  policy.toss = 'f';
  policy.until = "Press 'C' to continue";
  HarnessSettings settings;
  settings.dumpDirectory = dumps.string();
  settings.scriptText = test::standingAnswers(policy) +
                        "<shot result> G <when \"G - The Manhattan\"> <shot worm> G\n"
                        "<when \"G - The Worm\"> <shot manhattan> C\n"
                        "<when \"Press 'C' to continue\"> <shot back> C\n";
  settings.seed = 3;  // the toss goes the user's way
  ScreenServices s(std::make_unique<HeadlessBackend>(), settings);
  s.setScreenMode(ScreenMode::Graphics);
  const RandomDraw random = test::prepareUserMatch(t, s);
  ASSERT_EQ(test::runScreen([&] { playFixture(s, t, random, 12); }), test::kScreenReturned);
  ASSERT_EQ(t.playedMatches.size(), 1u);
  const MatchRecord& r = t.playedMatches[0];

  // The result as it was before G, pixel for pixel and text for text.
  EXPECT_EQ(test::readFile(dumps / "back.png"), test::readFile(dumps / "result.png"));
  EXPECT_EQ(test::readFile(dumps / "back.txt"), test::readFile(dumps / "result.txt"));
  EXPECT_NE(test::readFile(dumps / "result.txt").find(r.resultLine), std::string::npos);

  // The charts shown are those of the match just played.
  for (const char* shot : {"worm", "manhattan"}) {
    const std::string text = test::readFile(dumps / (std::string(shot) + ".txt"));
    for (const InningsRecord& in : r.innings) {
      const std::string figures = std::to_string(in.total) + (in.wickets == 10 ? " a/o" : " for " + std::to_string(in.wickets));
      EXPECT_NE(text.find(in.teamName + "  " + figures), std::string::npos) << shot << ": " << in.teamName << " " << figures;
    }
  }
  EXPECT_TRUE(test::pngMatchesGoldenImage(dumps / "worm.png", "chart_worm_user_match"));
  EXPECT_TRUE(test::pngMatchesGoldenImage(dumps / "manhattan.png", "chart_manhattan_user_match"));
  // The user's side (England, fielding first) in cyan, the other in red.
  const ChartInput input = chartInputOf(r, t.oversPerInnings());
  EXPECT_EQ(r.innings[1].team, t.userTeam);
  EXPECT_EQ(input.innings[0].colour, kChartRed);
  EXPECT_EQ(input.innings[1].colour, kChartCyan);
  EXPECT_EQ(input.oversOfKind, t.oversPerInnings());
}

TEST(ChartsOfASimulatedMatch, AreDrawnFromItsRecord) {
  TournamentState t = test::tournamentStateFromData({4, 1, 3});
  t.tournamentKind = kKindWorldCup;
  t.year = 4;
  prepareSquads(t.save, t.selection(), t.sides(), test::seededDraws(99));
  t.currentMatch = 5;
  t.match.sideA = 3;
  t.match.sideB = 6;
  beginFixtureRecord(t.record, t.run(), t.save, MatchKind::Simulated);
  computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
  MatchContext game = t.matchContext();
  simulateMatch(game, test::seededDraws(17));
  fileFixtureRecord(game, t.playedMatches);
  ASSERT_EQ(t.playedMatches.size(), 1u);
  const MatchRecord& r = t.playedMatches[0];
  ASSERT_TRUE(recordHasCharts(r));
  const ChartInput input = chartInputOf(r, t.oversPerInnings());
  EXPECT_EQ(input.innings[0].name, t.teamName(r.sideA));
  EXPECT_EQ(input.innings[1].name, t.teamName(r.sideB));
  EXPECT_EQ(input.innings[0].colour, kChartCyan);  // no user's side: the side batting first
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(tallyRuns(input.innings[at(k)].tally), r.innings[at(k)].total);
    EXPECT_EQ(tallyWickets(input.innings[at(k)].tally), r.innings[at(k)].wickets);
  }
  EXPECT_TRUE(test::matchesGoldenImage(*chartPage(input, ChartKind::Worm), "chart_worm_simulated_match"));
  EXPECT_TRUE(test::matchesGoldenImage(*chartPage(input, ChartKind::Manhattan), "chart_manhattan_simulated_match"));

  MatchRecord quick;
  quick.kind = MatchKind::Quick;
  EXPECT_FALSE(recordHasCharts(quick));
}

}  // namespace
}  // namespace kav
