// The international table: its order with the tie-breaks, its screen, qualification for the
// World Cup, the sack with "user.sav" deleted, and the clearing of the tables at the end of the
// cycle.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "career_menu/end_of_cycle.h"
#include "career_menu/international_table.h"
#include "career_menu/qualification.h"
#include "common/harness/exit_codes.h"
#include "common/files/save_set.h"
#include "common/platform/host/i_files.h"
#include "common/ui/damage_report.h"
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

// An entry of rows gives a team index with its won, lost and drawn matches; a team that is not
// listed keeps an empty row. In order the position is the place and the value is the team, so {5,
// 1, 0, ...} puts team 5 on top and team 1 second.
struct TableCase {
  const char* what;
  std::vector<std::pair<int, InternationalRow>> rows;  // team, (won, lost, drawn); others empty
  std::array<int, kTeamCount> order;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of TableCase; without it a failing case is shown as raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.what; }

class TableOrder : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableOrder, PlacesTeamsByPointsPerMatchThenDifferenceThenIndex) {
  // The empty braces give the unlisted teams their empty rows, so they count as teams without a
  // match.
  Teams teams{};
  for (const auto& [team, row] : GetParam().rows) teams[static_cast<std::size_t>(team)].internationalTable = row;
  EXPECT_EQ(orderInternationalTable(teams), GetParam().order) << GetParam().what;
}

// A win is worth two points and a draw one, and the ratio is points divided by matches. A team
// without a match stands at ratio 0 and difference 0, which is why one loss (0, -1) and two losses
// (0, -2) come after it, in that order. In the lower-index case team 4 leads with 3 points in 2
// matches, 1.5, against 1.0 for teams 2 and 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableOrder,
    ::testing::Values(
        TableCase{"no matches: index order", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        // 3 wins 1 draw: 7 points in 4, ratio 1.75, difference 3; 7 wins 1 loss: 14 in 8, 1.75, 6.
        TableCase{"equal ratio, the better difference first", {{1, {3, 0, 1}}, {5, {7, 1, 0}}},
                  {5, 1, 0, 2, 3, 4, 6, 7, 8}},
        TableCase{"the same with the indexes the other way", {{5, {3, 0, 1}}, {1, {7, 1, 0}}},
                  {1, 5, 0, 2, 3, 4, 6, 7, 8}},
        TableCase{"equal ratio and difference: lower index first", {{6, {2, 2, 0}}, {2, {2, 2, 0}}, {4, {1, 0, 1}}},
                  {4, 2, 6, 0, 1, 3, 5, 7, 8}},
        // Ratio 1.5 both: 1 win 1 draw (difference 1) and 3 wins 1 loss (difference 2).
        TableCase{"a better difference beats a lower index", {{0, {1, 0, 1}}, {8, {3, 1, 0}}},
                  {8, 0, 1, 2, 3, 4, 5, 6, 7}},
        TableCase{"only losses: below the teams without a match", {{0, {0, 2, 0}}, {3, {0, 1, 0}}},
                  {1, 2, 4, 5, 6, 7, 8, 3, 0}},
        TableCase{"draws only beat the teams without a match", {{7, {0, 0, 2}}}, {7, 0, 1, 2, 3, 4, 5, 6, 8}}));

TEST(TableFigures, PointsRatioAndPercentage) {
  // Four wins make 8 points and six matches could give 12, so the percentage is 800 / 12, about
  // 66.7. The ratio divides the same 8 points by the 6 matches played.
  TableFigures f = tableFigures({4, 2, 0});
  EXPECT_EQ(f.matches, 6);
  EXPECT_EQ(f.points, 8);
  EXPECT_EQ(f.difference, 2);
  EXPECT_FLOAT_EQ(f.ratio, 8.0f / 6.0f);
  EXPECT_FLOAT_EQ(f.percentage, 800.0f / 12.0f);
  // With no matches both figures would be 0 / 0. They have to come out as 0, because a NaN
  // compares false with everything and would upset the order of the table.
  TableFigures none = tableFigures({0, 0, 0});
  EXPECT_EQ(none.ratio, 0);
  EXPECT_EQ(none.percentage, 0);
}

// The fixture's table: India (2) and South Africa (5) level on 13 points in 9 with a difference
// of 4, so India first by index; then West Indies, New Zealand (the user's), Australia, England,
// Pakistan, Sri Lanka, Zimbabwe.
constexpr std::array<int, kTeamCount> kFixtureOrder = {2, 5, 7, 3, 0, 1, 4, 6, 8};

TEST(InternationalTableScreen, ShowsTheSortedTableWithTheUsersTeamInWhite) {
  CareerState state = sampleCareer();
  // 17 is outside the team indexes 0 to 8, so the loop below fails unless the screen writes its
  // own order over column 0 of standingsOrder.
  state.position().standingsOrder[0][0] = 17;  // left over from the squad screen's sorting
  auto s = scriptedServices("");
  showInternationalTable(*s, state);
  for (int p = 0; p < kTeamCount; ++p) EXPECT_EQ(state.position().standingsOrder[static_cast<std::size_t>(p)][0], kFixtureOrder[static_cast<std::size_t>(p)]);
  ScreenText text = readScreenText(s->page());
  // The lines count from 0, while cellAt and screenLine count rows from 1. Places stand two rows
  // apart, place p on row 5 + 2p: the first on row 7, the fourth on row 13, which is lines[12],
  // and the ninth on row 23, which is lines[22].
  EXPECT_NE(text.lines[1].find(" INTERNATIONAL END OF YEAR TABLE "), std::string::npos);
  EXPECT_EQ(text.lines[3].substr(2, 8), "Pos.  Te");
  // Row 13: fourth place, New Zealand with 6 matches, 4 2 0, 8 points, 66.7 per cent.
  EXPECT_EQ(text.lines[12], "   4    New Zealand            6       4       2       0        8        66.7   ");
  // Six wins and a draw are 13 points of the 18 that nine matches could give, hence 72.2 per cent.
  EXPECT_EQ(text.lines[6], "   1    India                  9       6       2       1       13        72.2   ");
  EXPECT_NE(text.lines[22].find("Zimbabwe"), std::string::npos);
  // Team names start in column 9, so these checks read the first letter of a name.
  EXPECT_EQ(cellAt(*s, 13, 9).fg, 15);  // the user's team
  EXPECT_EQ(cellAt(*s, 7, 9).fg, 14);
  EXPECT_EQ(cellAt(*s, 7, 9).bg, 2);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "career_table"));
}

TEST(Qualification, TheLastTeamFailsToQualifyAndTheLeaderIsKept) {
  CareerState state = sampleCareer();
  // Neither -1 here nor the true that dismissed starts with is an expected result, so the checks
  // pass only if the screen has set them.
  state.position().nonQualifier = -1;
  state.position().tableLeader = -1;
  auto s = scriptedServices(R"(<when "Have Failed"> x)");
  bool dismissed = true;
  // The code from runScreen tells a screen that came back to its caller from one that ended the
  // program, which gives kExitNormal in the failing-delete test below.
  EXPECT_EQ(runScreen([&] { dismissed = showYearEndTable(*s, state); }), kScreenReturned);
  EXPECT_FALSE(dismissed);
  EXPECT_EQ(state.position().nonQualifier, 8);
  EXPECT_EQ(state.position().tableLeader, 2);
  EXPECT_EQ(screenLine(*s, 25), "   New Zealand Qualify,  But Zimbabwe Have Failed To Qualify For The WORLD CUP  ");
  EXPECT_TRUE(matchesGoldenImage(s->page(), "career_table_qualified"));
}

TEST(Qualification, TwoLongTeamNamesStayOnTheBottomRowWithoutScrollingTheTable) {
  CareerState state = sampleCareer();
  // With these names the message fills the 80 columns exactly, with one leading blank. The three
  // blanks of the New Zealand message would make it 82, and text running over the end of the last
  // row would scroll the page.
  state.save.teams[static_cast<std::size_t>(state.userTeam())].teamName = "South Africa";
  state.save.teams[8].teamName = "West Indies";
  auto s = scriptedServices(R"(<when "Have Failed"> x)");
  EXPECT_EQ(runScreen([&] { showYearEndTable(*s, state); }), kScreenReturned);
  EXPECT_EQ(screenLine(*s, 25), " South Africa Qualify,  But West Indies Have Failed To Qualify For The WORLD CUP");
  // The title must still be on row 2; a scroll by one row would have moved it up to row 1.
  EXPECT_NE(screenLine(*s, 2).find(" INTERNATIONAL END OF YEAR TABLE "), std::string::npos);
}

// Runs the screen with the current directory set to a scratch game directory.
class InGameDirectory : public ::testing::Test {
 protected:
  // dir_ already has its value here, because default member initialisers run before the
  // constructor body. The change of directory comes last, once the four files are in place with a
  // short known text that a test can compare later.
  InGameDirectory() {
    fs::create_directories(dir_ / "kavsaves");
    for (const char* name : {"user.sav", "userteam.dat", "kav.sav", "kav.pos"}) writeFile(dir_ / "kavsaves" / name, "1\r\n");
    inDir_ = std::make_unique<CurrentDirectory>(dir_);
  }
  fs::path dir_ = scratchDirectory("career-table");

 private:
  // A pointer, because the change of directory has to wait for the constructor body. It is
  // declared after dir_ and therefore destroyed before it.
  std::unique_ptr<CurrentDirectory> inDir_;
};

using Dismissal = InGameDirectory;

TEST_F(Dismissal, TheUserInLastPlaceIsSackedAndTheUserFileDeleted) {
  CareerState state = sampleCareer();
  // Nine losses give a ratio of 0 and a difference of -9, which puts the user's team in ninth
  // place.
  state.team(3).internationalTable = {0, 9, 0};  // New Zealand below Zimbabwe
  state.position().nonQualifier = -1;
  fs::path dumps = dir_ / "dumps";
  auto s = scriptedServices(R"(
      <when "Giving You The Sack!"> <shot sacked> x
      <when "BATTING AVERAGES"> <shot averages> C
      <when "CAREER PAGE"> <shot career> x)",
                            dumps.string());
  bool dismissed = false;
  EXPECT_EQ(runScreen([&] { dismissed = showYearEndTable(*s, state); }), kScreenReturned);
  EXPECT_TRUE(dismissed);
  EXPECT_FALSE(fs::exists(dir_ / "kavsaves" / "user.sav"));
  for (const char* kept : {"userteam.dat", "kav.sav", "kav.pos"}) EXPECT_TRUE(fs::exists(dir_ / "kavsaves" / kept)) << kept;
  // When the user is sacked the screen leaves nonQualifier alone, so the -1 set above is still
  // there.
  EXPECT_EQ(state.position().nonQualifier, -1);
  Dump sacked = parseDump(readFile(dumps / "sacked.txt"));
  EXPECT_EQ(sacked.line(25).substr(3), "Your Poor Performance Has Lead To The Cricket Board Giving You The Sack!     ");
  EXPECT_NE(sacked.line(23).find("New Zealand"), std::string::npos);  // last, on row 23
  EXPECT_TRUE(fs::exists(dumps / "averages.png"));
  EXPECT_TRUE(fs::exists(dumps / "career.png"));
}

TEST_F(Dismissal, AUserFileThatIsAlreadyGoneIsIgnored) {
  // A missing file has to count as a finished delete: the sack follows and the call returns true,
  // just as when the file was there.
  fs::remove(dir_ / "kavsaves" / "user.sav");
  CareerState state = sampleCareer();
  state.team(3).internationalTable = {0, 9, 0};
  auto s = scriptedServices(R"(<when "Sack!"> x <when "AVERAGES"> C <when "CAREER PAGE"> x)");
  bool dismissed = false;
  EXPECT_EQ(runScreen([&] { dismissed = showYearEndTable(*s, state); }), kScreenReturned);
  EXPECT_TRUE(dismissed);
}

TEST_F(Dismissal, EachFailingCallOfTheDeleteIsReportedAsAFailedSaveOrTheCareerHasEnded) {
  // The file calls of the dismissal's save, each failing once in turn: either the career has
  // ended on the disk and the sack is shown, or the player is told what the disk holds and the
  // program ends before the sack, so that the next start comes back to it.
  const long long before = host::countedFileCalls();
  // A run without failures shows how many file calls there are to fail. It really deletes
  // user.sav, and ASSERT ends the test if it goes wrong, since the count would then be of no use.
  ASSERT_TRUE(deleteUserRecord().ok());
  const long long calls = host::countedFileCalls() - before;
  int reported = 0;
  for (long long n = 1; n <= calls; ++n) {
    SCOPED_TRACE("file call " + std::to_string(n) + " of " + std::to_string(calls));
    // Puts back what the counting run or the pass before has deleted, so that each pass starts
    // from the same files.
    for (const char* name : {"user.sav", "userteam.dat", "kav.sav", "kav.pos"}) writeFile(dir_ / "kavsaves" / name, "1\r\n");
    CareerState state = sampleCareer();
    state.team(3).internationalTable = {0, 9, 0};
    const fs::path dumps = dir_ / ("dumps" + std::to_string(n));
    // The first shot follows a wait and not a text, because the first page may be the sack or the
    // failed-save notice. The steps after the first x serve the sack; at the notice the program
    // ends before them.
    auto s = scriptedServices(R"(<wait 100> <shot first> x <when "AVERAGES"> C <when "CAREER PAGE"> x)", dumps.string());
    host::failFileCallOnce(n, EIO);
    const int code = runScreen([&] { showYearEndTable(*s, state); });
    const Dump first = parseDump(readFile(dumps / "first.txt"));
    if (first.contains("Sack!")) {
      EXPECT_EQ(code, kScreenReturned);
      EXPECT_FALSE(fs::exists(dir_ / "kavsaves" / "user.sav")) << "the sack is shown once the career has ended";
      continue;
    }
    ++reported;
    EXPECT_EQ(code, kExitNormal);
    EXPECT_TRUE(first.contains(std::string(kNotSavedTitle))) << first.line(2);
    // The notice has two forms. If it says that nothing was saved, user.sav must still hold its
    // old bytes; otherwise it must promise to complete the save at the next start.
    if (first.contains("Nothing has been saved")) {
      EXPECT_EQ(readFile(dir_ / "kavsaves" / "user.sav"), "1\r\n") << "the career stands as it was saved";
    } else {
      EXPECT_TRUE(first.contains("will be completed at the next start")) << first.line(8);
    }
  }
  // Without this check the test would also pass if the loop never ran or if no failure ever
  // reached the player.
  EXPECT_GT(reported, 0) << "some failing call is one the save cannot go past";
}

TEST(EndOfCycle, ShowsTableAndAveragesThenClearsTheCyclesTables) {
  CareerState state = sampleCareer();
  PositionData& position = state.position();
  // An empty table could not show that it gets cleared, so values are planted first. Those in
  // resultLines and squadMark are planted for the opposite reason: they must survive.
  for (auto& team : state.save.teams) team.leagueTable[3] = {2, 1, 0, 600, 480};
  position.yearDraw.fill(4);
  position.standingsOrder[3][6] = 5;
  position.fixtureTable[kKindWorldCup][12] = {3, 7};
  position.fixtureTable[1][30] = {2, 6};
  position.resultLines = {"won the series", "against England"};
  state.save.squad[25].squadMark = kSquadMarkNotChosen;
  // Copied after the planting, so the checks for kept values compare with the lines and the squad
  // mark set above.
  CareerState before = state;
  auto s = scriptedServices(R"(<when "INTERNATIONAL END OF YEAR TABLE"> x <when "BATTING AVERAGES"> C)");
  EXPECT_EQ(runScreen([&] { showEndOfCycle(*s, state); }), kScreenReturned);
  for (int t = 0; t < kTeamCount; ++t) {
    const TeamRecord& team = state.team(t);
    EXPECT_EQ(team.internationalTable, (InternationalRow{0, 0, 0})) << t;
    for (const LeagueRow& row : team.leagueTable) EXPECT_EQ(row, (LeagueRow{0, 0, 0, 0, 0})) << t;
    EXPECT_EQ(team.captainRecord, before.team(t).captainRecord) << t;
  }
  EXPECT_EQ(position.yearDraw, decltype(position.yearDraw){});
  EXPECT_EQ(position.standingsOrder, StandingsOrder{});
  EXPECT_EQ(position.fixtureTable, FixtureTable{});
  EXPECT_EQ(state.save.master.holderName, before.save.master.holderName);
  EXPECT_EQ(position.resultLines, before.position().resultLines);
  // Players are numbered from 1, so index 0 is passed over. The first kStatsPerBlock statistics
  // are cleared and the rest, up to kStatCount, stay; the high-score texts split the same way,
  // recent cleared and career kept.
  for (int p = 1; p <= kSquadSize; ++p) {
    const PlayerRecord& player = state.save.squad[static_cast<std::size_t>(p)];
    const PlayerRecord& was = before.save.squad[static_cast<std::size_t>(p)];
    for (int j = 0; j < kStatsPerBlock; ++j) EXPECT_EQ(player.playerStats[static_cast<std::size_t>(j)], 0) << p;
    for (int j = kStatsPerBlock; j < kStatCount; ++j)
      EXPECT_EQ(player.playerStats[static_cast<std::size_t>(j)], was.playerStats[static_cast<std::size_t>(j)]) << p;
    EXPECT_EQ(player.highScoreText[kRecentBlock], "") << p;
    EXPECT_EQ(player.highScoreText[kCareerBlock], was.highScoreText[kCareerBlock]) << p;
    EXPECT_EQ(player.squadMark, was.squadMark) << p;
  }
}

}  // namespace
