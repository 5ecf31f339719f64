// The career page (holders, the user's records line, all-time records, the captains' table) and
// the averages screen with its two switches.
#include <gtest/gtest.h>

#include <vector>

#include "career_menu/averages_screen.h"
#include "career_menu/career_page.h"
#include "career_menu/rules/high_score.h"
#include "common/harness/exit_codes.h"
#include "tests/support/career_fixture.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace fs = std::filesystem;
using namespace kav;
using namespace kav::test;

namespace {

struct CaptainsCase {
  const char* what;
  std::vector<std::pair<int, CaptainRecord>> records;  // team, record; others all 0
  std::array<int, kTeamCount> order;
};
void PrintTo(const CaptainsCase& c, std::ostream* os) { *os << c.what; }

class CaptainsOrder : public ::testing::TestWithParam<CaptainsCase> {};

TEST_P(CaptainsOrder, ByShareOfWinsThenTrophiesThenIndex) {
  Teams teams{};
  for (const auto& [team, record] : GetParam().records) teams[static_cast<std::size_t>(team)].captainRecord = record;
  EXPECT_EQ(orderCaptains(teams), GetParam().order) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptainsOrder,
    ::testing::Values(
        CaptainsCase{"no matches: index order", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        CaptainsCase{"equal shares by trophies", {{1, {5, 5, 0, 0, 1}}, {6, {10, 10, 0, 0, 3}}, {3, {2, 2, 0, 0, 3}}},
                     {3, 6, 1, 0, 2, 4, 5, 7, 8}},
        CaptainsCase{"no match is a share of 0, level with only losses",
                     {{2, {0, 4, 0, 0, 0}}, {7, {0, 0, 0, 0, 2}}, {5, {1, 0, 0, 0, 0}}},
                     {5, 7, 0, 1, 2, 3, 4, 6, 8}},
        CaptainsCase{"draws count as matches played", {{0, {2, 0, 2, 0, 0}}, {4, {1, 1, 0, 0, 0}}},
                     {0, 4, 1, 2, 3, 5, 6, 7, 8}}));

TEST(HighScoreText, NumberAndNotOut) {
  EXPECT_EQ(highScoreRuns(" 87 not out "), 87);
  EXPECT_TRUE(highScoreNotOut(" 87 not out "));
  EXPECT_EQ(highScoreRuns(" 112 "), 112);
  EXPECT_FALSE(highScoreNotOut(" 112 "));  // five characters: out
  EXPECT_EQ(highScoreRuns(""), 0);
  EXPECT_FALSE(highScoreNotOut(""));
}

TEST(CareerPage, HoldersRecordsAndCaptains) {
  CareerState state = sampleCareer();
  auto s = scriptedServices("");
  EXPECT_EQ(runScreen([&] { showCareerPage(*s, state); }), kav::kExitScriptRanOut);
  ScreenText text = readScreenText(s->page());
  auto line = [&](int row) { return text.lines[static_cast<std::size_t>(row - 1)]; };
  EXPECT_EQ(line(2).substr(14, 13), " CAREER PAGE ");
  EXPECT_EQ(line(3).substr(45, 13), "H O L D E R S");
  // The titles at column 30, "-" at 55, the holders behind it.
  EXPECT_EQ(line(4).substr(29, 42), " WORLD CUP               -       Sri Lanka");
  EXPECT_EQ(line(5).substr(29, 44), " ISLAND SHIELD           -       West Indies");
  EXPECT_EQ(line(9).substr(29, 42), " SUBCONTINENT CUP        -       Pakistan ");
  EXPECT_EQ(line(11).substr(0, 72),
            "    New Zealand's Records under R. Ashcombe from 06-15-1999, Level 3  - ");
  EXPECT_EQ(line(12).substr(9, 56), "HTS -  338 for 4 New Zealand         LTS -  41 for 10 Zi");
  EXPECT_EQ(line(13).substr(9, 62), "HS  -  171 not out Dan Pellow        BB  -  7 for 18 Max Orwin");
  // B. Corrigan 30 of 42 (71.4); C. Alleyne 26 of 40 (65.0); K. van Heerde 27 of 42 (64.3);
  // R. Dhanvar and P. Woolcott and the others below.
  EXPECT_EQ(line(16), "  B. Corrigan   42    30    10     2     71.4         1             5           ");
  EXPECT_EQ(line(17).substr(2, 11), "C. Alleyne ");
  EXPECT_EQ(line(24).substr(2, 11), "T. Mukono  ");
  EXPECT_EQ(text.colours[15].substr(2, 2), "ff");  // even places white, odd yellow
  EXPECT_EQ(text.colours[16].substr(2, 2), "ee");
  const std::array<int, kTeamCount> expected = {0, 7, 5, 2, 3, 4, 1, 6, 8};
  for (int i = 0; i < kTeamCount; ++i)
    EXPECT_EQ(state.position().standingsOrder[static_cast<std::size_t>(i)][0], expected[static_cast<std::size_t>(i)]);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "career_page"));
}

TEST(CareerPage, ANewCareerListsTheCaptainsInIndexOrderAtNothing) {
  CareerState state = sampleCareer();
  for (auto& team : state.save.teams) team.captainRecord = {};
  auto s = scriptedServices("x");
  EXPECT_EQ(runScreen([&] { showCareerPage(*s, state); }), kScreenReturned);
  ScreenText text = readScreenText(s->page());
  for (int i = 0; i < kTeamCount; ++i) {
    const std::string& row = text.lines[static_cast<std::size_t>(15 + i)];
    EXPECT_EQ(row.substr(2).find(kFixtureCaptains[static_cast<std::size_t>(i)]), 0u) << row;
    EXPECT_EQ(row.substr(15, 30), "  0     0     0     0      0.0") << row;
  }
}

class AveragesScreen : public ::testing::Test {
 protected:
  AveragesScreen() : state(sampleCareer()) { dumps = scratchDirectory("averages-screen") / "dumps"; }
  int run(const std::string& script) {
    s = scriptedServices(script, dumps.string());
    return runScreen([&] { showAveragesScreen(*s, state); });
  }
  Dump shot(const std::string& name) const { return parseDump(readFile(dumps / (name + ".txt"))); }
  CareerState state;
  std::unique_ptr<ScreenServices> s;
  fs::path dumps;
};

TEST_F(AveragesScreen, CareerBattingBestAverageFirst) {
  EXPECT_EQ(run("<shot batting> C"), kScreenReturned);
  Dump d = shot("batting");
  EXPECT_NE(d.line(2).find(" NEW ZEALAND'S BATTING AVERAGES : CAREER "), std::string::npos);
  EXPECT_NE(d.line(4).find("Inns   N.O's   Runs   Average   High Scores  Fifties"), std::string::npos);
  // Tom Ashgrove 45.00 with his 118 not out; Dan Pellow 40.00 and 131.
  EXPECT_EQ(d.line(6).substr(0, 13), " Tom Ashgrove");
  EXPECT_EQ(rawRow(*s, 6).substr(13), "\xB3 Wexcombe      30      5    1125    45.00    118 not out      8   ");
  EXPECT_EQ(rawRow(*s, 7).substr(13), "\xB3 Harbury       40      4    1440    40.00    131              9   ");
  EXPECT_EQ(d.colour(6).substr(1, 3), "eee");
  EXPECT_EQ(d.colour(7).substr(1, 3), "fff");
  // 18 rows: the list is full before anyone without an innings is reached.
  EXPECT_NE(d.line(23).find("Pip Carrow"), std::string::npos);
  EXPECT_EQ(d.line(24), std::string(80, ' '));  // 22 have batted, but the list holds 18
  EXPECT_TRUE(matchesGoldenImage(s->page(), "career_averages"));
}

TEST_F(AveragesScreen, SwitchesToBowlingAndToSinceTheLastWorldCup) {
  EXPECT_EQ(run("b <shot bowling> r <shot recentBowling> B <shot recentBatting> x R <shot careerBatting> c"),
            kScreenReturned);
  Dump bowling = shot("bowling");
  EXPECT_NE(bowling.line(2).find("'S BOWLING AVERAGES : CAREER "), std::string::npos);
  EXPECT_NE(bowling.line(4).find("Overs    Runs   Wkts   Average   Best Bowling  5 Wkts"), std::string::npos);
  // Max Orwin 20.00 heads the bowlers; 6 for 22 his best.
  EXPECT_EQ(rawRow(*s, 6).size(), 80u);
  EXPECT_EQ(bowling.line(6).substr(0, 11), " Max Orwin ");
  Dump recentBowling = shot("recentBowling");
  EXPECT_NE(recentBowling.line(2).find("'S BOWLING AVERAGES : SINCE LAST WORLD CUP "), std::string::npos);
  // Since the last World Cup only Max Orwin (16.00) and Ray Tolland (23.75) have bowled.
  EXPECT_NE(recentBowling.line(6).find("Max Orwin"), std::string::npos);
  // From column 25 (byte 27 of the line: the bar at column 14 takes three bytes).
  EXPECT_EQ(recentBowling.line(6).substr(26), "    45       160      10  16.00      5 for 30       1   ");
  EXPECT_NE(recentBowling.line(7).find("Ray Tolland"), std::string::npos);
  EXPECT_EQ(recentBowling.line(8).substr(1, 76), std::string(76, ' '));
  Dump recentBatting = shot("recentBatting");
  EXPECT_NE(recentBatting.line(2).find("'S BATTING AVERAGES : SINCE LAST WORLD CUP "), std::string::npos);
  // Dan Pellow 42.00, Ray Tolland 25.00, Sid Calloway 25.00 (fewer runs), Max Orwin 9.00.
  std::vector<std::string> order = {"Dan Pellow", "Ray Tolland", "Sid Calloway", "Max Orwin"};
  for (std::size_t i = 0; i < order.size(); ++i)
    EXPECT_NE(recentBatting.line(6 + static_cast<int>(i)).find(order[i]), std::string::npos) << order[i];
  EXPECT_NE(recentBatting.line(9).find(" 6 not out "), std::string::npos);
  EXPECT_EQ(recentBatting.line(10).substr(1, 76), std::string(76, ' '));
  Dump careerBatting = shot("careerBatting");
  EXPECT_NE(careerBatting.line(2).find("AVERAGES : CAREER "), std::string::npos);
  EXPECT_EQ(careerBatting.line(2).find("SINCE"), std::string::npos);  // the old heading is wiped
  EXPECT_NE(careerBatting.line(6).find("Tom Ashgrove"), std::string::npos);
}

TEST_F(AveragesScreen, NobodyIsListedBeforeTheFirstMatch) {
  for (int p = 1; p <= kSquadSize; ++p) state.save.squad[static_cast<std::size_t>(p)].playerStats.fill(0);
  EXPECT_EQ(run("<shot batting> B <shot bowling> C"), kScreenReturned);
  for (const char* name : {"batting", "bowling"}) {
    Dump d = shot(name);
    for (int row = 6; row <= 23; ++row) EXPECT_EQ(d.line(row).substr(14), std::string(66, ' ')) << name << " " << row;
  }
}

TEST_F(AveragesScreen, TheListEndsAtTheFirstPlayerWithoutAnInnings) {
  // Since the last World Cup Tom Ashgrove (2) and Art Penrose (22) have batted once each, 0 not
  // out. After the four with an average, everyone stands at 0 with no runs, so the order goes by
  // number: Tom is listed, then Hal Brannock (3), who has not batted, ends the list before Art.
  auto once = [&](int p) {
    state.save.squad[static_cast<std::size_t>(p)].playerStats[kStatsPerBlock * kRecentBlock + 0] = 1;
    state.save.squad[static_cast<std::size_t>(p)].highScoreText[kRecentBlock] = " 0 not out ";
  };
  once(2);
  once(22);
  EXPECT_EQ(run("R <shot recent> C"), kScreenReturned);
  Dump d = shot("recent");
  EXPECT_NE(d.line(9).find("Max Orwin"), std::string::npos);
  EXPECT_NE(d.line(10).find("Tom Ashgrove"), std::string::npos);
  EXPECT_NE(d.line(10).find("  0 not out"), std::string::npos);
  for (int row = 11; row <= 23; ++row) EXPECT_EQ(d.line(row).substr(14), std::string(66, ' ')) << row;
  EXPECT_EQ(state.position().standingsOrder[5][0], 3);  // Hal was chosen, and ended the list
}

}  // namespace
