// A whole career through the three real programs by one key script: a new name at the
// launcher, the years of the cycle with every tournament played by the tournament program, to
// the career menu of the next cycle's first year or to the career's end when the user's team
// finishes last before the World Cup; the same seed and script give the same save set twice.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "common/harness/exit_codes.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// Every prompt of the career menu's screens and the tournament program answered until the
// career menu's main menu shows again.
std::string toTheNextMainMenu() {
  return test::wholeRunAnswers("MAIN MENU", 3000000, "<Space>", "  <on \"C - Continue\"> C\n");
}

// The career menu of each year begins its tournament; after the World Cup come the table, the
// averages and the end of the cycle, then the new draw's menu, where the user quits. A user's
// team last in the table after year 3 is dismissed and the game ends there.
std::string wholeCareer() {
  std::string script = "<wait 100> x\n"
                       "<when \"Enter Your Name\"> \"Kit Marlowe\" <Enter>\n"
                       "<when \"Select The Team\"> <Down> <Space>\n"
                       "<when \"MAIN MENU\"> <shot year1> 1\n";
  for (int year = 2; year <= 4; ++year) script += toTheNextMainMenu() + "<shot year" + std::to_string(year) + "> 1\n";
  script += toTheNextMainMenu() + "<shot next-cycle> q <when \"QUIT(Y/N)?\"> y\n";
  return script;
}

struct CareerRun {
  test::Run run;
  std::array<std::string, 4> files;
};

CareerRun runCareer(const std::string& hint) {
  CareerRun c;
  fs::path dir = test::makeGameDirectory(hint);
  test::RunOptions options;
  options.gameDir = dir;
  options.seed = "5";
  options.date = "04-02-2026";
  c.run = test::runHeadless((dir / "kavstart").string(), wholeCareer(), options);
  const std::array<const char*, 4> names = {"user.sav", "userteam.dat", "kav.sav", "kav.pos"};
  for (std::size_t i = 0; i < names.size(); ++i) c.files[i] = test::readFile(dir / "kavsaves" / names[i]);
  return c;
}

TEST(TournamentCareerEndToEnd, ANewNameThroughTheCycleTwiceAlike) {
  CareerRun first = runCareer("tourn-career");
  ASSERT_EQ(first.run.exitCode, kav::kExitNormal) << first.run.stderrText << first.run.readDump("last.txt");
  for (int year = 1; year <= 3; ++year) {
    const std::string name = "year" + std::to_string(year) + ".txt";
    test::Dump menu = test::parseDump(first.run.readDump(name));
    EXPECT_TRUE(menu.contains("MAIN MENU")) << first.run.readDump(name);
    EXPECT_TRUE(menu.contains("YEAR " + std::to_string(year) + " ")) << first.run.readDump(name);
  }
  // Years 1 to 3 went through the tournament program and back: its save carries the year's
  // results, and the user's name lives in user.sav only.
  EXPECT_EQ(first.files[2].find("Kit Marlowe"), std::string::npos);
  if (first.files[0].empty()) {
    // Dismissed after year 3: the career page is the last screen and user.sav is gone.
    EXPECT_TRUE(test::parseDump(first.run.readDump("last.txt")).contains("CAREER PAGE")) << first.run.readDump("last.txt");
  } else {
    // Today's seed: the whole cycle, the World Cup included, to the new draw's menu.
    EXPECT_TRUE(test::parseDump(first.run.readDump("year4.txt")).contains("YEAR 4 "));
    test::Dump next = test::parseDump(first.run.readDump("next-cycle.txt"));
    EXPECT_TRUE(next.contains("YEAR 1 ")) << first.run.readDump("next-cycle.txt");
    EXPECT_EQ(first.files[0].substr(0, 3), "1\r\n");
    EXPECT_NE(first.files[0].find("Kit Marlowe"), std::string::npos);
  }

  CareerRun second = runCareer("tourn-career");
  ASSERT_EQ(second.run.exitCode, kav::kExitNormal) << second.run.stderrText;
  for (std::size_t i = 0; i < first.files.size(); ++i) EXPECT_EQ(first.files[i], second.files[i]) << "file " << i;
  EXPECT_FALSE(first.files[3].empty());
}

}  // namespace
}  // namespace kav
