// The career menu program driven through the harness from save sets written into a scratch game
// directory: a new career, resumed positions in years 1 and 2, the returns after the England
// series and after year 2, the menu's keys, the quit that saves and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "career_menu/career_menu_flow.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/screen/screen_services.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::Dump;
using test::parseDump;

// These tests take the career menu from a save set written to a scratch directory to the files it
// leaves behind. A test builds a career in memory, adjusts its year, resume flag, tables or draw,
// writes it out, runs the menu from a key script or until the window closes, then checks screen
// dumps and the files read back. The resume flag steers the path: with 0 the menu closes the saved
// year and moves on, with 1 a year already begun stays as it is. Fixtures or tables a test needs
// are set after the draw, because drawCycle replaces the whole fixture table.
constexpr int kUser = 3;  // New Zealand in the game's team list

// A career as the save set holds it.
using Career = SaveSetContents;

// Jo Bloggs's new career with New Zealand from the game's own data files in the directory, as
// the launcher leaves it for the menu (year 0, resume flag 1).
Career careerFromGameData(const fs::path& dir) {
  // The data files supply everything except the two fields set below. Year 0 makes the menu begin
  // year 1 although the flag is 1; for a later year the same flag holds the year still. A test of
  // a return from the tournament program must therefore set the flag to 0 itself.
  Career c = test::saveSetFromGameData(dir, kUser);
  c.user.year = 0;
  c.user.resumeFlag = 1;
  return c;
}

// A drawn year as the menu program leaves it, made with the game's own draw.
void drawCycle(Career& c, int seed) {
  // A scratch state that knows only the user's team is enough for the draw. The career passed in
  // is not touched until the results are copied over below.
  CareerState state;
  state.save.user.userTeam = kUser;
  // Both steps take their numbers from this one generator, so a seed stands for a whole year's
  // draw and swapping the two calls would give a different career for the same seed.
  const RandomDraw random = test::generatorDraws(seed);
  makeNewYearDraw(state, random);
  chooseGrounds(state, random);
  // Only the draw, the fixtures and the grounds are copied. Standings, result lines and the squad
  // list in the career keep what they held before.
  c.position.yearDraw = state.position().yearDraw;
  c.position.fixtureTable = state.position().fixtureTable;
  c.position.groundOfMatch = state.position().groundOfMatch;
  // -1 means that no team has missed the World Cup and none leads the table yet. Both are decided
  // after year 3, and team 0 is a real team, so 0 could not serve for "none".
  c.position.nonQualifier = -1;
  c.position.tableLeader = -1;
}

// Sets one of the two marks on each player from 1 to kSquadSize, so a second call replaces the
// earlier choice instead of adding to it. Players count from 1 and slot 0 is left alone.
void markSquad(Career& c, const std::set<int>& chosen) {
  for (int p = 1; p <= kSquadSize; ++p) {
    c.squad[static_cast<std::size_t>(p)].squadMark = static_cast<Int16>(chosen.count(p) ? kSquadMarkChosen : kSquadMarkNotChosen);
  }
}

// Sixteen players, the same ones that the expected default lists below hold in batting-card order
// rather than by number. Changing one means changing the other.
const std::set<int> kDefaultSquad = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 23, 24};

// The career in `year` with that year drawn by `seed` and the default squad chosen.
Career drawnCareer(const fs::path& dir, int year, int seed) {
  Career c = careerFromGameData(dir);
  c.user.year = static_cast<Int16>(year);
  drawCycle(c, seed);
  markSquad(c, kDefaultSquad);
  return c;
}

// A <when ...> step holds back the keys after it until its text is on the screen. Callers check
// keysLeft() along with the exit code, because a run that ended early could still exit normally
// with part of its script unused.
test::Run runMenu(const fs::path& dir, const std::string& script) {
  return test::runInGameDirectory(dir, "kavmenu.bin", script);
}

// The draw holds nine entries a year: year 1 is entries 0 to 8, year 2 is 9 to 17, year 3 is 18 to
// 26. Because the result is a set, a team drawn twice makes it smaller, so equality with all nine
// teams proves that each was drawn exactly once.
std::set<int> teamsOfYear(const PositionData& p, int year) {
  std::set<int> teams;
  for (int e = 9 * (year - 1); e < 9 * year; ++e) teams.insert(p.yearDraw[static_cast<std::size_t>(e)]);
  return teams;
}

// A year 1 freshly begun: a full draw with the user in England, the World Cup league with
// team 0 opening every week, the default squad, no qualifier yet.
void expectFreshYearOne(const Career& saved) {
  // Year 4 has no part in this check: the World Cup's teams come from its fixtures and not from
  // the yearly draw.
  const std::set<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int year = 1; year <= 3; ++year) EXPECT_EQ(teamsOfYear(saved.position, year), all) << "year " << year;
  // Entry 1 of year 1 is the visitor to England, and it must be the user whatever the random draw
  // gave.
  EXPECT_TRUE(saved.position.yearDraw[1] == kUser);
  EXPECT_EQ(saved.position.nonQualifier, -1);
  EXPECT_EQ(saved.position.tableLeader, -1);
  const auto& worldCup = saved.position.fixtureTable[kKindWorldCup];
  // Four matches make a week, so 4 * w is the first match of week w, for example match 8 in week
  // 2. Team 0 opens only while there is no table leader; after year 3 the leader takes this place.
  for (int w = 0; w < kWorldCupWeeks; ++w) EXPECT_EQ(worldCup[static_cast<std::size_t>(4 * w)][0], 0);
  for (int p = 1; p <= kSquadSize; ++p) {
    EXPECT_EQ(saved.squad[static_cast<std::size_t>(p)].squadMark, kDefaultSquad.count(p) ? kSquadMarkChosen : kSquadMarkNotChosen)
        << "player " << p;
  }
  // Slot 0 is unused and stays 0. The order is not that of the player numbers: four batsmen,
  // all-rounder 11 and keeper 23 come first, and 5, 12, 18, 6 and 24 close the list.
  const std::array<Int16, kSquadListSize + 1> defaultList = {0, 1, 2, 3, 4, 11, 23, 9, 10, 16, 17, 15, 5, 12, 18, 6, 24};
  EXPECT_EQ(saved.position.squadList, defaultList);
}

// Year 0 must become year 1 with everything drawn afresh, while the name, the start date and the
// level chosen in the launcher are carried through.
TEST(CareerMenuEndToEnd, ANewCareerEntersYearOne) {
  fs::path dir = test::makeGameDirectory("career-new");
  Career c = careerFromGameData(dir);
  // The data must start with a record other than zero, or the later check that the menu cleared it
  // would pass without proving anything.
  ASSERT_NE(c.teams[kUser].captainRecord, (CaptainRecord{})) << "the master file gives the captain a record";
  // An old position file from an earlier career is ignored.
  Career old = c;
  // Values that could not pass for a fresh draw: with every entry 2, teamsOfYear would return just
  // {2}, so any use of the old file fails expectFreshYearOne.
  old.position.nonQualifier = 5;
  old.position.yearDraw.fill(2);
  test::writeSaveSet(dir, old, true);

  test::Run run = runMenu(dir, R"K(<when "MAIN MENU"> <shot menu> q <when "QUIT(Y/N)?"> <shot quit> y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump menu = parseDump(run.readDump("menu.txt"));
  EXPECT_EQ(menu.line(5).substr(24, 13), "K A V A L L O");
  EXPECT_EQ(menu.line(8).substr(59, 7), "YEAR 1 ");
  EXPECT_EQ(menu.line(14).substr(19, 50), "5. New Zealand's Batting And Bowling Averages     ");
  EXPECT_EQ(parseDump(run.readDump("quit.txt")).line(25).substr(69, 10), "QUIT(Y/N)?");

  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 1);
  EXPECT_EQ(saved.user.resumeFlag, 0);
  EXPECT_EQ(saved.user.level, 3);
  EXPECT_EQ(saved.user.userName, "Jo Bloggs");
  EXPECT_EQ(saved.user.startDate, "06-15-1999");
  expectFreshYearOne(saved);
  EXPECT_EQ(saved.teams[kUser].captainRecord, (CaptainRecord{})) << "a new career starts the user's record at 0";
  // The clearing is for the user's captain alone; another team's captain keeps his record.
  EXPECT_EQ(saved.teams[0].captainRecord, c.teams[0].captainRecord);
  for (Int16 g : saved.position.groundOfMatch) EXPECT_TRUE(g >= 1 && g <= 4);
  // The whole file is compared with the starting career written out again, so any changed figure
  // in it would show, not only the fields named here.
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "kav.sav"), writeMasterStats(c.master, c.teams)) << "kav.sav untouched";
}

// Resuming in year 1 differs from resuming later: the draw, the squad and the qualifiers are made
// anew, yet the year and the international table stay.
TEST(CareerMenuEndToEnd, AResumeInYearOneIsDrawnAgainWithTheDefaultSquad) {
  fs::path dir = test::makeGameDirectory("career-resume1");
  Career c = careerFromGameData(dir);
  c.user.year = 1;
  drawCycle(c, 77);
  // A draw that does not put the user in England: the resumed year must be drawn again.
  for (int e = 0; e < kYearDrawSize; ++e) c.position.yearDraw[static_cast<std::size_t>(e)] = static_cast<Int16>((e + 7) % 9);
  c.position.nonQualifier = 4;
  markSquad(c, {1, 2, 3, 4, 5, 7, 9, 10, 11, 13, 15, 16, 17, 19, 23, 25});
  c.teams[2].internationalTable = {3, 1, 0};
  test::writeSaveSet(dir, c, true);

  test::Run run = runMenu(dir, R"K(<when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 1 ");
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 1) << "a resumed position does not advance";
  expectFreshYearOne(saved);
  EXPECT_EQ(saved.teams[2].internationalTable, (InternationalRow{3, 1, 0})) << "the table stays as it was";
}

// From year 2 on a resumed position is kept as saved. The squad here is deliberately not the
// default one, so a menu that chose the default again would be noticed.
TEST(CareerMenuEndToEnd, AResumeInYearTwoChangesNothingAndTheMenuItemsReturn) {
  fs::path dir = test::makeGameDirectory("career-resume2");
  Career c = careerFromGameData(dir);
  c.user.year = 2;
  drawCycle(c, 91);
  const std::set<int> squad = {1, 2, 3, 4, 5, 7, 9, 10, 11, 13, 15, 16, 17, 19, 23, 25};
  markSquad(c, squad);
  c.teams[2].internationalTable = {3, 1, 0};
  c.teams[kUser].internationalTable = {2, 1, 0};
  c.position.resultLines = {"New Zealand Win The ALBION TROPHY ", "Against England"};
  test::writeSaveSet(dir, c, true);

  // Each screen is left with one key, and the next step waits for the menu again. This shows that
  // items 3 and 4 come back to it, and that visiting them leaves the saved career unchanged.
  test::Run run = runMenu(dir, R"K(
      <when "MAIN MENU"> <shot menu>
      3 <when "FIXTURE LIST: YEAR 2"> <shot fixtures> x
      <when "MAIN MENU"> 4 <when "INTERNATIONAL END OF YEAR TABLE"> <shot table> x
      <when "MAIN MENU"> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 2 ");
  Dump fixtures = parseDump(run.readDump("fixtures.txt"));
  EXPECT_TRUE(fixtures.contains("  India / Pakistan"));
  EXPECT_TRUE(fixtures.contains("(40 Overs)"));
  // Entry 15 is the seventh of year 2 (9 + 6), the first of the last three teams drawn. The name
  // is looked up through the draw because it depends on the seed.
  EXPECT_TRUE(fixtures.contains("    League With " + c.teams[c.position.yearDraw[15]].teamName + ", "));

  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 2);
  EXPECT_EQ(saved.user.resumeFlag, 0);
  EXPECT_EQ(saved.position.yearDraw, c.position.yearDraw);
  EXPECT_EQ(saved.position.fixtureTable[kKindWorldCup], c.position.fixtureTable[kKindWorldCup]);
  EXPECT_EQ(saved.position.resultLines, c.position.resultLines);
  for (int p = 1; p <= kSquadSize; ++p) EXPECT_EQ(saved.squad[static_cast<std::size_t>(p)].squadMark, c.squad[static_cast<std::size_t>(p)].squadMark);
  // The list follows the marks: batsmen 1 2 3 4, all-rounder 11, keeper 23, ...
  const std::array<Int16, kSquadListSize + 1> list = {0, 1, 2, 3, 4, 11, 23, 9, 10, 16, 17, 15, 5, 13, 19, 7, 25};
  EXPECT_EQ(saved.position.squadList, list);
  for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(saved.teams[static_cast<std::size_t>(t)].internationalTable, c.teams[static_cast<std::size_t>(t)].internationalTable);
}

// Only the England series was played by the user. The menu itself must decide South Africa and
// Australia when the year is closed, so the checks below hold for any outcome of the random
// results.
TEST(CareerMenuEndToEnd, AfterTheEnglandSeriesYearOneIsDecidedAndShown) {
  fs::path dir = test::makeGameDirectory("career-england");
  Career c = drawnCareer(dir, 1, 5);
  c.user.resumeFlag = 0;  // the menu saved it before the series; the tournament program left it
  const int host = c.position.yearDraw[0];
  // The two rows describe the same series from both sides: the user won two and lost one, the host
  // the reverse. They are the base from which the menu's own results are counted later.
  c.teams[static_cast<std::size_t>(host)].internationalTable = {1, 2, 0};
  c.teams[kUser].internationalTable = {2, 1, 0};
  c.position.resultLines = {"New Zealand Win The ALBION TROPHY ", "Against England"};
  test::writeSaveSet(dir, c, true);

  test::Run run = runMenu(dir, R"K(
      <when "INTERNATIONAL TOURNAMENT RESULTS : YEAR 1"> <shot results> x
      <when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump results = parseDump(run.readDump("results.txt"));
  EXPECT_EQ(results.line(6).substr(9, 49), "New Zealand Win The ALBION TROPHY Against England");
  EXPECT_EQ(results.line(10).substr(9, 16), "Semi-Finals :   ");
  EXPECT_EQ(results.line(18).substr(9, 13), "League Table:");
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 2 ");

  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 2);
  EXPECT_EQ(saved.user.resumeFlag, 0);
  const auto& d = c.position.yearDraw;
  // South Africa: the champion printed is the holder saved, one of the four semi-finalists.
  const std::string southAfricaHolder = saved.master.holderName[kKindSouthAfrica];
  // The 8 added to the name's length is for " win the" with its leading space, so the comparison
  // fits whichever team won.
  EXPECT_EQ(results.line(15).substr(19, southAfricaHolder.size() + 8), southAfricaHolder + " win the");
  bool semiFinalist = false;
  // Entries 2 to 5 of the draw are South Africa's four semi-finalists. The holder is saved as a
  // name and not as a team number, so the match has to be made by name.
  for (int e = 2; e <= 5; ++e) semiFinalist |= c.teams[static_cast<std::size_t>(d[static_cast<std::size_t>(e)])].teamName == southAfricaHolder;
  EXPECT_TRUE(semiFinalist) << southAfricaHolder;
  // Australia: the standings are the three drawn teams, the champion one of the top two.
  std::set<int> australia, expectedAustralia = {d[6], d[7], d[8]};
  for (int p = 0; p < 3; ++p) australia.insert(saved.position.standingsOrder[static_cast<std::size_t>(p)][kKindAustralia]);
  EXPECT_EQ(australia, expectedAustralia);
  // The first place in the saved standings, the holder's name and the champion on the screen must
  // all be the same team.
  const int ausChampion = saved.position.standingsOrder[0][kKindAustralia];
  EXPECT_EQ(saved.master.holderName[kKindAustralia], c.teams[static_cast<std::size_t>(ausChampion)].teamName);
  EXPECT_EQ(results.line(25).substr(19, saved.master.holderName[kKindAustralia].size() + 8),
            saved.master.holderName[kKindAustralia] + " win the");
  // Ten matches decided: ten wins and ten losses on top of the series; six of them in the league.
  int wins = 0, losses = 0, leagueWins = 0, trophiesGained = 0;
  // South Africa has two semi-finals and a final, Australia six league matches and a final: 3 + 7
  // = 10. Each match gives one team a win and another a loss, so the sums over all teams are known
  // although the winners are not.
  for (int t = 0; t < kTeamCount; ++t) {
    const auto& before = c.teams[static_cast<std::size_t>(t)];
    const auto& after = saved.teams[static_cast<std::size_t>(t)];
    wins += after.internationalTable[0] - before.internationalTable[0];
    losses += after.internationalTable[1] - before.internationalTable[1];
    // The third column must not move, so each of the matches decided here has a winner.
    EXPECT_EQ(after.internationalTable[2], before.internationalTable[2]);
    // This is the figure as it stands, not a difference. The total must be 6 and not 7: the
    // Australian final counts in the international table but not in the league row.
    leagueWins += after.leagueTable[kKindAustralia][0];
    trophiesGained += after.captainRecord[4] - before.captainRecord[4];
  }
  EXPECT_EQ(wins, 10);
  EXPECT_EQ(losses, 10);
  EXPECT_EQ(leagueWins, 6);
  EXPECT_EQ(trophiesGained, 2);
  EXPECT_EQ(saved.teams[kUser].internationalTable, (InternationalRow{2, 1, 0})) << "the user played none of it";
  EXPECT_EQ(saved.position.yearDraw, c.position.yearDraw);
}

// In year 2 the results come from the tournament program, so the menu must show what it finds and
// decide nothing. The values are set by hand to give fixed text on the screen.
TEST(CareerMenuEndToEnd, AfterYearTwoItsResultsAreShown) {
  fs::path dir = test::makeGameDirectory("career-year2");
  Career c = drawnCareer(dir, 2, 8);
  c.user.resumeFlag = 0;
  // As the tournament program leaves year 2: groups, knock-outs, the Australia league.
  auto& st = c.position.standingsOrder;
  // The first index is the place and the second the tournament or group, so each column lists the
  // teams from first to third. Teams 2 and 4 lead one group, 7 and 8 the other.
  st[0][4] = 2; st[1][4] = 4; st[2][4] = 6;
  st[0][6] = 7; st[1][6] = 8; st[2][6] = 1;
  st[0][3] = 0; st[1][3] = 5; st[2][3] = 3;
  c.teams[2].leagueTable[4] = {2, 0, 0, 600, 480};
  // The screen shows this row as 4, 3, 0, 1 and 7: four matches are 3 + 0 + 1, and seven points
  // are two for each win and one for the third column.
  c.teams[0].leagueTable[3] = {3, 0, 1, 1200, 990};
  // Matches 28 and 29 are the semi-finals, each a group's first against the other group's second,
  // and 30 is the final. The winner stands first in a pair: {7, 2} is shown as West Indies beating
  // India.
  c.position.fixtureTable[kKindIndiaPakistan][28] = {2, 8};
  c.position.fixtureTable[kKindIndiaPakistan][29] = {7, 4};
  c.position.fixtureTable[kKindIndiaPakistan][30] = {7, 2};
  c.position.fixtureTable[kKindAustralia][30] = {5, 0};
  test::writeSaveSet(dir, c, true);

  test::Run run = runMenu(dir, R"K(
      <when "INTERNATIONAL TOURNAMENT RESULTS : YEAR 2"> <shot results> x
      <when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump results = parseDump(run.readDump("results.txt"));
  EXPECT_EQ(results.line(6).substr(9, 30), "India        4  2  0  0  4    ");
  EXPECT_EQ(results.line(12).substr(9, 30), "Final:       West Indies beat ");
  EXPECT_EQ(results.line(18).substr(25, 45), "Australia        4     3     0     1     7   ");
  EXPECT_EQ(results.line(24).substr(19, 36), "South Africa Win The SOUTHERN CROSS ");
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 3 ");
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 3);
  EXPECT_EQ(saved.position.standingsOrder[0][4], 2);
  EXPECT_EQ(saved.teams[0].leagueTable[3], (LeagueRow{3, 0, 1, 1200, 990})) << "carried unchanged";
}

// The program starts at level 3 with the sound on. Waiting for the new text after each key ties
// every step to its own press, so a skipped or doubled change would stop the script.
TEST(CareerMenuEndToEnd, TheMenuKeys) {
  fs::path dir = test::makeGameDirectory("career-keys");
  Career c = drawnCareer(dir, 2, 13);
  test::writeSaveSet(dir, c, true);

  // Five presses of L from level 3 show 4, 5, 1, 2, 3; upper and lower case alike.
  test::Run run = runMenu(dir, R"K(
      <when "MAIN MENU">
      L <when "- Now 4 (5 is the hardest)"> l <when "- Now 5 (5 is the hardest)">
      L <when "- Now 1 (5 is the hardest)"> l <when "- Now 2 (5 is the hardest)">
      L <when "- Now 3 (5 is the hardest)"> l <when "- Now 4 (5 is the hardest)">
      s <when "- Now Off"> S <when "- Now On "> s <when "- Now Off">
      7 8 9 0 x <Up> <shot ignored>
      Q <when "QUIT(Y/N)?"> <shot asked> <Enter> <wait 100> <shot cancelled>
      q <when "QUIT(Y/N)?"> n <wait 100>
      q <when "QUIT(Y/N)?"> Y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump ignored = parseDump(run.readDump("ignored.txt"));
  EXPECT_EQ(ignored.line(8).substr(14, 9), "MAIN MENU") << "the keys 7, 8, 9, 0 and others do nothing";
  EXPECT_EQ(ignored.line(17).substr(43, 26), "- Now 4 (5 is the hardest)");
  EXPECT_EQ(ignored.line(18).substr(35, 9), "- Now Off");
  EXPECT_EQ(parseDump(run.readDump("asked.txt")).line(25).substr(69, 10), "QUIT(Y/N)?");
  Dump cancelled = parseDump(run.readDump("cancelled.txt"));
  EXPECT_EQ(cancelled.line(25).substr(69, 10), std::string(10, ' ')) << "Enter cancels and erases the question";
  EXPECT_EQ(cancelled.line(8).substr(14, 9), "MAIN MENU");

  // Three presses of S leave the sound off. Both settings reach the file through the final quit,
  // which is answered with a capital Y.
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.level, 4);
  EXPECT_EQ(saved.user.soundOn, 0);
  EXPECT_EQ(saved.user.year, 2);
  EXPECT_EQ(saved.user.resumeFlag, 0);
}

TEST(CareerMenuEndToEnd, BeginningTheTournamentSavesAndHandsOver) {
  fs::path dir = test::makeGameDirectory("career-handover", test::tournamentStandIn());
  Career c = careerFromGameData(dir);
  c.user.year = 2;
  c.user.level = 5;
  drawCycle(c, 21);
  markSquad(c, kDefaultSquad);
  test::writeSaveSet(dir, c, true);

  // Starting from 5, one press of L wraps to 1. That unsaved change is what proves the files were
  // written at the hand-over and not left from before the run.
  test::Run run = runMenu(dir, R"K(<when "MAIN MENU"> L 1 <when "TOURNAMENT STARTED"> <shot tournament> x)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("tournament.txt")).line(3).substr(9, 18), "TOURNAMENT STARTED");
  ASSERT_TRUE(fs::exists(dir / "kavsaves" / "kav.pos"));
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 2);
  EXPECT_EQ(saved.user.resumeFlag, 0);
  // Had the menu handed over without saving, this would still be 5 and the resume flag still 1.
  EXPECT_EQ(saved.user.level, 1) << "the level changed before the hand-over is saved";
  for (Int16 g : saved.position.groundOfMatch) EXPECT_TRUE(g >= 1 && g <= 4);
  const std::array<Int16, kSquadListSize + 1> defaultList = {0, 1, 2, 3, 4, 11, 23, 9, 10, 16, 17, 15, 5, 12, 18, 6, 24};
  EXPECT_EQ(saved.position.squadList, defaultList);
}

// A set that cannot be read must end in a report and a normal exit, with the remaining files left
// byte for byte as they were, so that they are not replaced by defaults.
TEST(CareerMenuEndToEnd, AMissingSaveFileIsReportedAndNothingIsWrittenOverTheSet) {
  fs::path dir = test::makeGameDirectory("career-missing");
  Career c = careerFromGameData(dir);
  c.user.year = 3;
  test::writeSaveSet(dir, c, false);  // no position file
  // Two files are now absent, the position and the squad; the report is expected to name the squad
  // file.
  fs::remove(dir / "kavsaves" / "userteam.dat");
  const std::string userBefore = test::readFile(dir / "kavsaves" / "user.sav");
  const std::string statsBefore = test::readFile(dir / "kavsaves" / "kav.sav");

  test::Run run = runMenu(dir, R"K(<when "Press Any Key To Continue..."> <shot report> x)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump report = parseDump(run.readDump("report.txt"));
  EXPECT_EQ(report.line(4).substr(1, 37), "kavsaves\\userteam.dat: file not found");
  EXPECT_EQ(report.line(8).substr(1, 20), "The file is missing.");
  EXPECT_EQ(report.line(10).substr(1, 67), "Nothing has been saved. Start the game again to begin a new career.");
  // Nothing was written over the set it could not read: no position file of defaults.
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "kav.pos"));
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "user.sav"), userBefore);
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "kav.sav"), statsBefore);
}

// A position as the tournament program leaves it after year 3.
Career afterYearThree(const fs::path& dir, const std::array<InternationalRow, kTeamCount>& table) {
  // The draw comes first because it replaces the fixture table, and the South African knock-outs
  // below must survive. The caller's table alone decides who qualifies, who leads and who is
  // sacked.
  Career c = drawnCareer(dir, 3, 17);
  c.user.resumeFlag = 0;
  for (int t = 0; t < kTeamCount; ++t) c.teams[static_cast<std::size_t>(t)].internationalTable = table[static_cast<std::size_t>(t)];
  const std::array<Int16, 5> westIndies = {0, 7, 3, 1, 4};
  for (std::size_t p = 0; p < 5; ++p) c.position.standingsOrder[p][0] = westIndies[p];
  c.teams[0].leagueTable[0] = {4, 0, 0, 0, 0};
  c.position.fixtureTable[kKindSouthAfrica][28] = {5, 6};
  // Winners stand first again: South Africa (5) and India (2) win their semi-finals, then 5 beats
  // 2 in match 30.
  c.position.fixtureTable[kKindSouthAfrica][29] = {2, 8};
  c.position.fixtureTable[kKindSouthAfrica][30] = {5, 2};
  return c;
}

// Eight of the nine teams go to the World Cup, and its league, drawn long before, has to be fitted
// to the team left out and to the new leader.
TEST(CareerMenuEndToEnd, AfterYearThreeTheUserQualifiesAndTheWorldCupIsFitted) {
  fs::path dir = test::makeGameDirectory("career-qualify");
  std::array<InternationalRow, kTeamCount> table{};
  // Equal rows for everyone else put the two rows set next clearly at the top and the bottom, so
  // no tie affects who qualifies.
  for (auto& row : table) row = {5, 5, 0};
  table[kUser] = {8, 2, 0};  // first
  table[6] = {1, 9, 0};      // last: Sri Lanka misses the World Cup
  test::writeSaveSet(dir, afterYearThree(dir, table), true);

  test::Run run = runMenu(dir, R"K(
      <when "INTERNATIONAL TOURNAMENT RESULTS : YEAR 3"> <shot results> x
      <when "Have Failed To Qualify"> <shot qualified> x
      <when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump results = parseDump(run.readDump("results.txt"));
  EXPECT_EQ(results.line(8).substr(25, 9), "Australia");
  EXPECT_EQ(results.line(23).substr(19, 34), "South Africa Win The HIGHVELD TROP");
  EXPECT_TRUE(parseDump(run.readDump("qualified.txt"))
                  .contains("New Zealand Qualify,  But Sri Lanka Have Failed To Qualify For The WORLD CUP"));
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 4 ");

  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 4);
  EXPECT_EQ(saved.position.nonQualifier, 6);
  EXPECT_EQ(saved.position.tableLeader, kUser);
  const auto& worldCup = saved.position.fixtureTable[kKindWorldCup];
  std::array<int, kTeamCount> played{};
  // The league has 28 matches: eight teams, each playing the seven others once, make 8 * 7 / 2.
  // The missing team must appear in none of them.
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (Int16 side : worldCup[static_cast<std::size_t>(m)]) ++played[static_cast<std::size_t>(side)];
  }
  for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(played[static_cast<std::size_t>(t)], t == 6 ? 0 : 7) << "team " << t;
  for (int w = 0; w < kWorldCupWeeks; ++w) EXPECT_EQ(worldCup[static_cast<std::size_t>(4 * w)][0], kUser) << "week " << w;
}

// The user's last place ends the career after the results: averages and the career page follow
// instead of the menu, and the last key ends the program.
TEST(CareerMenuEndToEnd, AfterYearThreeTheUserInLastPlaceIsSacked) {
  fs::path dir = test::makeGameDirectory("career-sacked");
  std::array<InternationalRow, kTeamCount> table{};
  for (auto& row : table) row = {5, 5, 0};
  table[kUser] = {1, 9, 0};
  Career c = afterYearThree(dir, table);
  test::writeSaveSet(dir, c, true);
  // Kept as raw bytes, because here the new year must not be saved, unlike a normal close of the
  // year, which saves before its results are shown.
  const std::string positionBefore = test::readFile(dir / "kavsaves" / "kav.pos");

  test::Run run = runMenu(dir, R"K(
      <when "INTERNATIONAL TOURNAMENT RESULTS : YEAR 3"> x
      <when "Giving You The Sack!"> <shot sacked> x
      <when "BATTING AVERAGES"> C <when "CAREER PAGE"> <shot career> x)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_TRUE(parseDump(run.readDump("sacked.txt"))
                  .contains("Your Poor Performance Has Lead To The Cricket Board Giving You The Sack!"));
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "user.sav")) << "the career is over";
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "kav.pos"), positionBefore) << "nothing else is written";
}

// The end of year 4 starts a new cycle at year 1. Tables, qualifiers, squad and recent figures are
// cleared, while the players' career figures must survive.
TEST(CareerMenuEndToEnd, AfterTheWorldCupTheCycleIsClosedAndYearOneDrawn) {
  fs::path dir = test::makeGameDirectory("career-cycle");
  Career c = careerFromGameData(dir);
  c.user.year = 4;
  c.user.resumeFlag = 0;
  drawCycle(c, 23);
  markSquad(c, {1, 2, 3, 4, 5, 7, 9, 10, 11, 13, 15, 16, 17, 19, 23, 25});
  // Every row is different from zero, even team 0's {0, 3, 1}, so a team missed in the clearing is
  // caught.
  for (int t = 0; t < kTeamCount; ++t) c.teams[static_cast<std::size_t>(t)].internationalTable = {static_cast<Int16>(t), 3, 1};
  c.position.nonQualifier = 8;
  c.position.tableLeader = 2;
  c.squad[1].playerStats[0] = 12;  // recent innings of the cycle just ended
  c.squad[1].highScoreText[kRecentBlock] = " 64 ";
  const Real careerRuns = c.squad[1].playerStats[22];
  test::writeSaveSet(dir, c, true);

  test::Run run = runMenu(dir, R"K(
      <when "INTERNATIONAL END OF YEAR TABLE"> <shot table> x
      <when "BATTING AVERAGES"> C
      <when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 1 ");
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 1);
  expectFreshYearOne(saved);
  for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(saved.teams[static_cast<std::size_t>(t)].internationalTable, (InternationalRow{}));
  EXPECT_EQ(saved.squad[1].playerStats[0], 0.0f);
  EXPECT_EQ(saved.squad[1].highScoreText[kRecentBlock], "");
  // The squad is also read straight from its own file, so the check of the career figures does not
  // depend on what readUserAndPosition gathers.
  RecordReader squad("userteam.dat", test::readFile(dir / "kavsaves" / "userteam.dat"));
  Squad careerBlock{};
  EXPECT_TRUE(readSquad(squad, careerBlock).ok());
  EXPECT_EQ(careerBlock[1].playerStats[22], careerRuns) << "career figures stay";
}

// Runs the menu program in this process, in the game directory, until the window closes.
int runUntilClosed(const fs::path& dir, int looksBeforeClose) {
  HarnessSettings settings;
  settings.seed = 3;
  int code = -1;
  // The callback counts the backend's looks and closes the window on the one that brings the
  // counter to 0: with 20, nineteen looks pass and the twentieth closes. The argument must be at
  // least 1, as a counter that starts at 0 goes straight to -1. The lambda is mutable because it
  // keeps its own count.
  test::inDirectory(dir, [&] { code = test::runFlow(runCareerMenu, settings, std::make_unique<test::ClosingWindowBackend>([looksLeft = looksBeforeClose]() mutable { return --looksLeft == 0; })); });
  return code;
}

TEST(CareerMenuEndToEnd, ClosingTheWindowAtTheMenuSavesLikeQuitWithY) {
  fs::path dir = test::makeGameDirectory("career-close-menu");
  Career c = drawnCareer(dir, 2, 31);
  test::writeSaveSet(dir, c, true);
  // No keys are given, so 200 looks only have to be enough for the menu to be up. The flag
  // changing from 1 to 0 shows that closing there saved the position.
  ASSERT_EQ(runUntilClosed(dir, 200), 0);
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.resumeFlag, 0) << "the position was saved by the menu";
  EXPECT_EQ(saved.user.year, 2);
}

// A close on the results screen must neither lose the decided year nor decide it again. The save
// made before the screen therefore carries flag 1, where a quit from the menu leaves 0.
TEST(CareerMenuEndToEnd, ClosingTheWindowOnTheResultsKeepsTheNewYearAndItsResults) {
  fs::path dir = test::makeGameDirectory("career-close-results");
  Career c = drawnCareer(dir, 1, 32);
  c.user.resumeFlag = 0;
  test::writeSaveSet(dir, c, true);
  // The results of year 1 wait for a key; the window closes there. The year has moved on and
  // the quick results of South Africa and Australia are booked, saved before the screen.
  ASSERT_EQ(runUntilClosed(dir, 20), 0);
  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.year, 2);
  EXPECT_EQ(saved.user.resumeFlag, 1) << "the year stands: the next start does not move it on";
  int matches = 0;
  // Wins and losses are added over all teams, so one match counts twice and ten matches give 20.
  for (const TeamRecord& team : saved.teams) matches += team.internationalTable[0] + team.internationalTable[1];
  EXPECT_EQ(matches, 2 * 10) << "South Africa 3 matches, Australia 6 and its final, each a win and a loss";

  // The next start goes straight to the menu of year 2, and books nothing twice.
  test::Run run = runMenu(dir, R"K(<when "MAIN MENU"> <shot menu> q y)K");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(8).substr(59, 7), "YEAR 2 ");
  Career again = test::readUserAndPosition(dir);
  EXPECT_EQ(again.user.year, 2);
  for (int t = 0; t < kTeamCount; ++t) {
    EXPECT_EQ(again.teams[static_cast<std::size_t>(t)].internationalTable, saved.teams[static_cast<std::size_t>(t)].internationalTable) << t;
  }
  // Equal fixtures show that the second start also drew nothing again.
  EXPECT_EQ(again.position.fixtureTable, saved.position.fixtureTable);
}

// Selections made on the squad screen count only once the screen is completed. Closing it half
// way, with more batsmen than allowed, must save the marks that were there on entry.
TEST(CareerMenuEndToEnd, ClosingTheWindowHalfWayThroughTheSquadSavesTheSquadAsItWas) {
  fs::path dir = test::makeGameDirectory("career-close-squad");
  Career c = drawnCareer(dir, 2, 33);
  test::writeSaveSet(dir, c, true);

  // Into squad selection, where all eight batsmen are selected, two more than the quota; the
  // window closes with the batsmen still on the screen.
  std::string script = R"K(<when "MAIN MENU"> 2 <when "SPECIALIST BATSMEN">)K";
  for (int i = 0; i < 8; ++i) script += " S <Down>";
  // Empty until the flow starts. The callback holds it by reference, so it sees the services that
  // the flow stores here after the callback has already been made.
  const ScreenServices* watched = nullptr;
  auto sevenBatsmenChosen = [&watched] {
    // The backend may look before the flow has started or while the screen is not in text mode;
    // neither can be the squad page, so the window stays open.
    if (!watched || watched->screenMode() != ScreenMode::Text) return false;
    const Page& page = watched->page();
    const std::string_view title = "SPECIALIST BATSMEN";
    for (std::size_t i = 0; i < title.size(); ++i) {
      // Cell indexes count from 0: 3 * kTextCols + 5 is the fourth row, sixth column. Checking the
      // title keeps a similar colour pattern on another page from closing the window.
      if (page.cells[3 * kTextCols + 5 + i].ch != static_cast<std::uint8_t>(title[i])) return false;
    }
    int white = 0;
    // The mark's value is also the colour the player is shown in, so it can be compared with the
    // cell directly. Rows count from 1 here, hence row - 1.
    for (int row = 11; row <= 18; ++row) white += page.cells[static_cast<std::size_t>((row - 1) * kTextCols + 3)].fg == kSquadMarkChosen;
    // The window closes only when all eight rows are white, so the script's last selection has
    // taken effect and the overfull choice is really on the screen.
    return white == 8;
  };

  HarnessSettings settings;
  settings.seed = 3;
  settings.scriptText = script;
  int code = -1;
  test::inDirectory(dir, [&] {
    code = test::runFlow(
        [&watched](ScreenServices& s) {
          // This must come before runCareerMenu, which does not return until the program is over;
          // set later, the callback would never see a page.
          watched = &s;
          runCareerMenu(s);
        },
        settings, std::make_unique<test::ClosingWindowBackend>(sevenBatsmenChosen));
  });
  ASSERT_EQ(code, kav::kExitNormal) << "the window was closed on the squad screen";

  Career saved = test::readUserAndPosition(dir);
  EXPECT_EQ(saved.user.resumeFlag, 0) << "the position was saved";
  for (int p = 1; p <= kSquadSize; ++p) {
    EXPECT_EQ(saved.squad[static_cast<std::size_t>(p)].squadMark, kDefaultSquad.count(p) ? kSquadMarkChosen : kSquadMarkNotChosen)
        << "player " << p << " keeps the mark he had when the screen was entered";
  }
  // The list must follow the restored marks as well, not the eight batsmen chosen when the window
  // closed.
  const std::array<Int16, kSquadListSize + 1> defaultList = {0, 1, 2, 3, 4, 11, 23, 9, 10, 16, 17, 15, 5, 12, 18, 6, 24};
  EXPECT_EQ(saved.position.squadList, defaultList);
}

}  // namespace
}  // namespace kav
