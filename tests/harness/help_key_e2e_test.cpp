// F1 on the screens of the three programs that wait for keys, from a new career through the
// launcher, the career menu and the tournament to the first match: each shows its own help over
// the page, and the key that ends it leaves the page as it was (the dumps before and after are
// the same, text and picture).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/screen_types.h"
#include "common/ui/help_pages.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

struct ProgramScreen {
  const char* name;
  const char* shows;      // the text the screen shows when it waits
  HelpScreen screen;
  bool tournament;        // the tournament program's pages add the F9 line
  bool animated;          // the screen draws on while it waits: only the box's area is compared
  const char* next;       // the keys that leave the screen for the next case
};

const std::vector<ProgramScreen> kScreens = {
    {"name", "Enter Your Name", HelpScreen::NameEntry, false, false, "\"Kit Marlowe\" <Enter>"},
    {"teams", "Select The Team", HelpScreen::TeamChoice, false, false, "<Down> <Space>"},
    {"main_menu", "MAIN MENU", HelpScreen::CareerMainMenu, false, true, "Q"},
    // The menu's own quit question has the career's page, not the menu's nor a tournament's.
    {"career_quit", "QUIT(Y/N)?", HelpScreen::CareerQuit, false, false, "n <when \"MAIN MENU\"> 5"},
    {"averages", "C - Continue", HelpScreen::CareerAverages, false, false, "C <when \"MAIN MENU\"> 6"},
    {"career_page", "CAPTAIN", HelpScreen::CareerPage, false, false, "x <when \"MAIN MENU\"> 3"},
    {"tournaments", "FIXTURE LIST", HelpScreen::Tables, false, false, "x <when \"MAIN MENU\"> 4"},
    {"table", "INTERNATIONAL", HelpScreen::Tables, false, false, "x <when \"MAIN MENU\"> 2"},
    {"squad", "SELECT YOUR SQUAD", HelpScreen::SquadSelection, false, false, "C C C C <when \"MAIN MENU\"> 1"},
    {"champions", "HISTORY", HelpScreen::AnyKey, true, false, "x"},
    {"tournament_menu", "Begin Next Match", HelpScreen::TournamentMenu, true, false, "2"},
    {"team_selection", "Team Selection", HelpScreen::TeamSelection, true, false, "E"},
};

std::vector<std::uint32_t> boxPixels(const fs::path& png) {
  RgbPage rgb;
  int w = 0;
  int h = 0;
  if (!test::readPng(png.string(), rgb, w, h) || w != kPageWidth || h != kPageHeight) return {};
  std::vector<std::uint32_t> box;
  for (int y = (kHelpTopRow - 1) * kCellHeight; y < kHelpBottomRow * kCellHeight; ++y) {
    for (int x = (kHelpLeftColumn - 1) * kCellWidth; x < kHelpRightColumn * kCellWidth; ++x) box.push_back(rgb[y * w + x]);
  }
  return box;
}

TEST(HelpKeyEndToEnd, EveryWaitingScreenOfTheProgramsShowsItsHelpAndComesBackAsItWas) {
  fs::path dir = test::makeGameDirectory("help-key");
  std::string script = "<wait 100> x\n";
  for (const ProgramScreen& p : kScreens) {
    const std::string n = p.name;
    script += std::string("<when \"") + p.shows + "\"> <shot " + n + "-before> <F1> <shot " + n + "-help> x <shot " + n +
              "-after> " + p.next + "\n";
  }
  test::RunOptions options;
  options.gameDir = dir;
  options.seed = "5";
  test::Run run = test::runHeadless((dir / "kavstart").string(), script, options);
  ASSERT_EQ(run.exitCode, kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");

  for (const ProgramScreen& p : kScreens) {
    const std::string n = p.name;
    SCOPED_TRACE(n);
    const test::Dump help = test::parseDump(run.readDump(n + "-help.txt"));
    const HelpPage& page = helpPageOf(p.screen);
    EXPECT_TRUE(help.contains(std::string(page.title))) << run.readDump(n + "-help.txt");
    EXPECT_TRUE(help.contains(std::string(page.rows[0].line)));
    EXPECT_TRUE(help.contains(std::string(kHelpFooter)));
    EXPECT_EQ(help.contains(std::string(kHelpQuitLine)), p.tournament);
    if (p.animated) {
      EXPECT_EQ(boxPixels(run.dumpDir / (n + "-after.png")), boxPixels(run.dumpDir / (n + "-before.png")));
    } else {
      EXPECT_EQ(run.readDump(n + "-after.txt"), run.readDump(n + "-before.txt"));
      EXPECT_EQ(run.readDump(n + "-after.png"), run.readDump(n + "-before.png"));
    }
    EXPECT_NE(run.readDump(n + "-help.png"), run.readDump(n + "-before.png"));
  }
}

}  // namespace
}  // namespace kav
