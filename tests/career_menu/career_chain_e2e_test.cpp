// One scripted run through the real programs: the launcher starts a new career and hands over
// to the career menu, which begins the tournament by handing over to a stand-in for the
// tournament program; the key script goes on across both hand-overs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

TEST(CareerChainEndToEnd, ANewCareerReachesTheMenuAndTheTournamentInOneScript) {
  fs::path dir = test::makeGameDirectory("career-chain", test::tournamentStandIn());
  test::Run run = test::runHeadless((dir / "kavstart").string(), R"(
      <wait 100> x
      <when "Enter Your Name"> "Ann, O" <Quote> "Hara" <Enter>
      <when "Select The Team"> <Down> <Down> <Space>
      <when "MAIN MENU"> <shot menu> 1
      <when "TOURNAMENT STARTED"> x)",
                                    test::RunOptions{dir, {}, {}, "5", "03-01-2026"});
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  test::Dump menu = test::parseDump(run.readDump("menu.txt"));
  EXPECT_TRUE(menu.contains("YEAR 1 ")) << run.readDump("menu.txt");
  EXPECT_TRUE(menu.contains("5. India's Batting And Bowling Averages"));
  EXPECT_TRUE(test::parseDump(run.readDump("last.txt")).contains("TOURNAMENT STARTED"));

  // The menu saved before the hand-over: year 1, written by the menu, the user's name made safe.
  UserRecord user;
  test::inDirectory(dir, [&] { EXPECT_TRUE(loadUserRecord(user).ok()); });
  EXPECT_EQ(user.year, 1);
  EXPECT_EQ(user.resumeFlag, 0);
  EXPECT_EQ(user.userTeam, 2);
  EXPECT_EQ(user.startDate, "03-01-2026");
  EXPECT_EQ(user.userName, "Ann, O'Hara");
  EXPECT_TRUE(fs::exists(dir / "kavsaves" / "kav.pos"));
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "userteam.dat"), test::readFile(dir / "kavteams" / "india.dat"));
}

}  // namespace
}  // namespace kav
