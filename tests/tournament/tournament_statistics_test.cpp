// The World Cup statistics screen: the ranking of its batting and bowling lists (average, the
// tie on runs, the batsmen never out and the bowlers without a wicket, the lists of the user's
// team that end early) and the screen in both modes with its records.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/help_pages.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/grounds_map.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/statistics_ranking.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/statistics_screen.h"

using namespace kav;
using namespace kav::test;

namespace {

constexpr int kInnings = 0;
constexpr int kOut = 1;
constexpr int kRuns = 2;
constexpr int kOvers = 4;
constexpr int kConceded = 5;
constexpr int kWickets = 6;
constexpr int kBestWickets = 8;
constexpr int kBestRuns = 9;

using Entry = std::pair<int, int>;  // team, player

// A World Cup run with no figures yet for anybody; England (team 1) is the user's team.
TournamentState worldCupState() {
  TournamentState t = makeTournamentState({4, 1, 3});
  buildConstantTables(t.riskLevelNames, t.recordLabels);
  prepareSquads(t.save, t.selection(), t.sides(), [] { return 0.5f; });
  for (auto& player : t.save.squad) {
    for (int j = 0; j < kStatsPerBlock; ++j) player.playerStats[static_cast<std::size_t>(kStatsPerBlock + j)] = 0;
    player.highScoreText[kTournamentBlock].clear();
  }
  return t;
}

// The figures of a player of any team: the tournament block of a squad player of the user's
// team, or the other team's figures at that place.
void setFigures(TournamentState& t, int team, int player, std::vector<std::pair<int, Real>> figures, const std::string& highScore = "") {
  for (const auto& [j, value] : figures) {
    if (team == t.userTeam) {
      t.save.squad[static_cast<std::size_t>(player)].playerStats[static_cast<std::size_t>(kStatsPerBlock + j)] = value;
    } else {
      t.otherTeamFigures[static_cast<std::size_t>(team)][static_cast<std::size_t>(player)].stats[static_cast<std::size_t>(j)] = value;
    }
  }
  if (highScore.empty()) return;
  if (team == t.userTeam) t.save.squad[static_cast<std::size_t>(player)].highScoreText[kTournamentBlock] = highScore;
  else t.otherTeamFigures[static_cast<std::size_t>(team)][static_cast<std::size_t>(player)].highScoreText = highScore;
}

std::vector<Entry> ranked(TournamentState& t, StatisticsList list, bool allTeams) {
  const int count = rankStatisticsList(t.save.position.standingsOrder, t.save.squad, t.otherTeamFigures, t.userTeam,
                                       list, allTeams);
  std::vector<Entry> out;
  for (int p = 0; p < count; ++p) {
    const auto& row = t.save.position.standingsOrder[static_cast<std::size_t>(p)];
    out.emplace_back(row[1], row[0]);
  }
  return out;
}

// Figures for the ranking cases; the user's team is 1.
void battingFigures(TournamentState& t) {
  setFigures(t, 0, 4, {{kInnings, 2}, {kOut, 1}, {kRuns, 50}});    // 50.0 on 50 runs
  setFigures(t, 2, 3, {{kInnings, 3}, {kOut, 2}, {kRuns, 100}});   // 50.0 on 100 runs: first
  setFigures(t, 3, 1, {{kInnings, 1}, {kOut, 1}, {kRuns, 30}});    // 30.0 twice, same runs:
  setFigures(t, 5, 2, {{kInnings, 1}, {kOut, 1}, {kRuns, 30}});    //   the earlier team first
  setFigures(t, 7, 2, {{kInnings, 1}, {kOut, 1}, {kRuns, 10}});    // 10.0
  setFigures(t, 4, 6, {{kInnings, 2}, {kOut, 0}, {kRuns, 120}});   // never out: below every
  setFigures(t, 6, 1, {{kInnings, 1}, {kOut, 0}, {kRuns, 40}});    //   average, then on runs
  setFigures(t, 1, 9, {{kInnings, 2}, {kOut, 1}, {kRuns, 24}});    // the user's: 24.0
  setFigures(t, 1, 3, {{kInnings, 1}, {kOut, 0}, {kRuns, 12}});    // the user's, never out
}

void bowlingFigures(TournamentState& t) {
  setFigures(t, 0, 9, {{kOvers, 10}, {kConceded, 60}, {kWickets, 3}});   // 20.0 for 60
  setFigures(t, 5, 10, {{kOvers, 8}, {kConceded, 40}, {kWickets, 2}});   // 20.0 for 40: before
  setFigures(t, 1, 16, {{kOvers, 9}, {kConceded, 45}, {kWickets, 3}});   // the user's: 15.0
  setFigures(t, 2, 11, {{kOvers, 4}, {kConceded, 30}});                  // bowled, no wicket
  setFigures(t, 3, 8, {{kOvers, 2}, {kConceded, 10}});                   //   fewer runs first
  setFigures(t, 1, 18, {{kOvers, 3}, {kConceded, 25}});                  // the user's, no wicket
}

TEST(StatisticsRanking, ListsInOrderOfTheirRules) {
  struct Case {
    const char* what;
    StatisticsList list;
    bool allTeams;
    std::vector<Entry> expected;
  };
  const std::vector<Case> cases = {
      {"batting, all teams", StatisticsList::Batting, true,
       // By average; equal averages on runs, then candidate order; the batsmen never out after
       // every average, by runs; then the rest in candidate order (team 0's places 1, 2, 3, 5).
       {{2, 3}, {0, 4}, {3, 1}, {5, 2}, {1, 9}, {7, 2}, {4, 6}, {6, 1}, {1, 3}, {0, 1}, {0, 2}, {0, 3}}},
      {"batting, the user's team", StatisticsList::Batting, false,
       // Ends at the first player without an innings.
       {{1, 9}, {1, 3}}},
      {"bowling, all teams", StatisticsList::Bowling, true,
       // By average, equal averages on fewer runs conceded; then those who bowled without a
       // wicket on runs conceded; then those who did not bowl, in candidate order.
       {{1, 16}, {5, 10}, {0, 9}, {3, 8}, {1, 18}, {2, 11}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}},
      {"bowling, the user's team", StatisticsList::Bowling, false, {{1, 16}, {1, 18}}},
  };
  for (const Case& c : cases) {
    TournamentState t = worldCupState();
    battingFigures(t);
    bowlingFigures(t);
    EXPECT_EQ(ranked(t, c.list, c.allTeams), c.expected) << c.what;
  }
}

TEST(StatisticsRanking, RankValues) {
  TournamentState t = worldCupState();
  battingFigures(t);
  bowlingFigures(t);
  EXPECT_FLOAT_EQ(battingRankValue(worldCupFigures(t.save.squad, t.otherTeamFigures, t.userTeam, 2, 3)), 50.0f);
  EXPECT_FLOAT_EQ(battingRankValue(worldCupFigures(t.save.squad, t.otherTeamFigures, t.userTeam, 4, 6)), -1.0f);
  EXPECT_FLOAT_EQ(bowlingRankValue(worldCupFigures(t.save.squad, t.otherTeamFigures, t.userTeam, 1, 16)), 15.0f);
  EXPECT_FLOAT_EQ(bowlingRankValue(worldCupFigures(t.save.squad, t.otherTeamFigures, t.userTeam, 2, 11)), 9997.0f);
  EXPECT_FLOAT_EQ(bowlingRankValue(worldCupFigures(t.save.squad, t.otherTeamFigures, t.userTeam, 0, 1)), 9998.0f);
  EXPECT_FLOAT_EQ(leadingTextValue(" 87 not out "), 87.0f);
  EXPECT_FLOAT_EQ(leadingTextValue(""), 0.0f);
  EXPECT_FLOAT_EQ(leadingTextValue(" for 23 X"), 0.0f);
}

// ---------------------------------------------------------------------------------------------
// The screen

class StatisticsScreen : public ::testing::Test {
 protected:
  StatisticsScreen() : t(worldCupState()) {
    battingFigures(t);
    bowlingFigures(t);
    setFigures(t, 2, 3, {{kBestWickets, 0}}, " 71 not out ");
    setFigures(t, 0, 4, {}, " 33 ");
    setFigures(t, 1, 16, {{kBestWickets, 2}, {kBestRuns, 17}});
    setFigures(t, 5, 10, {{kBestWickets, 2}, {kBestRuns, 19}});
    t.recordsTable[kTournamentRecords][kKindWorldCup] = {" 312 for 5 Australia", " 97 for 10 Zimbabwe", " 134 not out R. Menon",
                                                         " 5", " for 21 L. Nkosi"};
    t.recordsTable[kRecentRecords][kKindWorldCup] = {" 266 for 8 England", " 181 for 9 England", " 71  T. Ackroyd", "", ""};
  }
  int run(const std::string& script) {
    s = makeScriptedServices(script + " <wait 1>");
    s->setScreenMode(ScreenMode::Graphics);
    drawMenuFrame(*s);
    return runScreen([this] { showStatistics(*s, t.userTeam, t.stage(), t.sides(), t.save, t.otherTeamFigures, t.recordLabels); });
  }
  TournamentState t;
  std::unique_ptr<ScreenServices> s;
};

TEST_F(StatisticsScreen, AllTeams) {
  EXPECT_EQ(run(""), 3);
  EXPECT_EQ(screenLine(*s, 3).substr(24, 24), " WORLD CUP STATISTICS : ");
  EXPECT_EQ(screenLine(*s, 3).substr(48, 9), "All Teams");
  EXPECT_EQ(screenLine(*s, 8).substr(8, 23 + 7), "R - Toggle All Teams / England");
  EXPECT_EQ(screenLine(*s, 5).substr(4, 26), "HTS -  312 for 5 Australia");
  EXPECT_EQ(screenLine(*s, 5).substr(42, 25), "LTS -  97 for 10 Zimbabwe");
  EXPECT_EQ(screenLine(*s, 6).substr(4, 27), "HS  -  134 not out R. Menon");
  EXPECT_EQ(screenLine(*s, 6).substr(42, 24), "BB  -  5 for 21 L. Nkosi");
  EXPECT_EQ(screenLine(*s, 10).substr(12, 13), "B A T T I N G");
  EXPECT_EQ(screenLine(*s, 11).substr(3, 33), "Name       Inns  Runs   Av.    HS");
  // The top batsman: 3 innings, 100 runs, average 50.0, high score 71 not out.
  const std::string top = t.playerNames[2][3];
  EXPECT_EQ(screenLine(*s, 12).substr(3, top.size()), top);
  EXPECT_EQ(screenLine(*s, 12).substr(14, 24), "  3    100   50.0   71no");
  EXPECT_EQ(colourAt(*s, 12, 4), 'c');
  EXPECT_EQ(colourAt(*s, 12, 17), 'a');
  EXPECT_EQ(colourAt(*s, 13, 4), '4');
  EXPECT_EQ(colourAt(*s, 13, 17), '2');
  EXPECT_EQ(screenLine(*s, 13).substr(14, 24), "  2     50   50.0   33  ");
  // Never out: no average.
  EXPECT_EQ(screenLine(*s, 18).substr(14, 24), "  2    120           0  ");
  // The bowlers: the user's player at the top with his best bowling.
  const std::string& bowler = t.save.squad[16].name;
  EXPECT_EQ(screenLine(*s, 12).substr(41, bowler.size()), bowler);
  EXPECT_EQ(screenLine(*s, 12).substr(53, 25), "  45    3   15.00  2 / 17");
  EXPECT_EQ(colourAt(*s, 12, 42), 'b');
  EXPECT_EQ(colourAt(*s, 13, 42), '3');
  // Without a wicket no average.
  EXPECT_EQ(screenLine(*s, 15).substr(53, 25), "  10    0          0 /  0");
  // Twelve of each over all teams.
  EXPECT_NE(screenLine(*s, 23).substr(3, 10), std::string(10, ' '));
  EXPECT_NE(screenLine(*s, 23).substr(41, 10), std::string(10, ' '));
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_statistics_all_teams"));
}

TEST_F(StatisticsScreen, TheUsersTeamAndBack) {
  EXPECT_EQ(run("R"), 3);
  EXPECT_EQ(screenLine(*s, 3).substr(48, 17), "England          ");
  // The recent block's records; no best bowling yet, so no text behind the label.
  EXPECT_EQ(screenLine(*s, 5).substr(4, 24), "HTS -  266 for 8 England");
  EXPECT_EQ(screenLine(*s, 6).substr(42, 20), "BB  - " + std::string(14, ' '));
  // Two batsmen with innings, two bowlers with overs; the lists end there.
  EXPECT_EQ(screenLine(*s, 12).substr(3, t.save.squad[9].name.size()), t.save.squad[9].name);
  EXPECT_EQ(screenLine(*s, 13).substr(3, t.save.squad[3].name.size()), t.save.squad[3].name);
  EXPECT_EQ(screenLine(*s, 14).substr(2, 36), std::string(36, ' '));
  EXPECT_EQ(screenLine(*s, 13).substr(41, t.save.squad[18].name.size()), t.save.squad[18].name);
  EXPECT_EQ(screenLine(*s, 14).substr(40, 38), std::string(38, ' '));
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_statistics_users_team"));

  // R twice shows the first view again, in the same order.
  EXPECT_EQ(run(""), 3);
  const std::string first = screenText(*s);
  EXPECT_EQ(run("R R"), 3);
  EXPECT_EQ(screenText(*s), first);
}

TEST_F(StatisticsScreen, F1ShowsItsKeysAndAnyKeyPutsThePageBack) {
  // The x is typed only once the help's last line shows; the help is the statistics screen's.
  s = makeScriptedServices("<F1> <when \"" + std::string(kHelpFooter) + "\"> x <wait 1>");
  s->setScreenMode(ScreenMode::Graphics);
  drawMenuFrame(*s);
  int screen = -1;
  std::unique_ptr<Page> under;
  std::unique_ptr<Page> after;
  s->setKeyTrap(TrapKey::F1, [&] {
    screen = s->helpScreen();
    under = std::make_unique<Page>(static_cast<const ScreenServices&>(*s).page());
    showHelp(*s, static_cast<HelpScreen>(screen), true);
    after = std::make_unique<Page>(static_cast<const ScreenServices&>(*s).page());
  });
  s->enableKeyTrap(TrapKey::F1, true);
  EXPECT_EQ(runScreen([this] { showStatistics(*s, t.userTeam, t.stage(), t.sides(), t.save, t.otherTeamFigures, t.recordLabels); }), 3);
  ASSERT_TRUE(under && after);
  EXPECT_EQ(screen, static_cast<int>(HelpScreen::WorldCupStatistics));
  EXPECT_TRUE(after->pixels == under->pixels);
  EXPECT_TRUE(after->cells == under->cells);
  // After the statistics the screen named is the one before it again.
  EXPECT_EQ(s->helpScreen(), static_cast<int>(HelpScreen::AnyKey));
}

TEST_F(StatisticsScreen, OnlyCLeaves) {
  EXPECT_EQ(run("x <Enter> 5 c"), -1);
  EXPECT_EQ(run("x <Enter> 5"), 3);
}

}  // namespace
