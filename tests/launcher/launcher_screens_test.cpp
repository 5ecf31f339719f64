// The launcher's screens as the player sees them, compared with the golden images: the title
// while the balls run, the title after the key with its texts and the name prompt, and the
// choice of team.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/harness/exit_codes.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

void expectGoldenShot(const kav::test::Run& run, const std::string& name) {
  EXPECT_TRUE(kav::test::pngMatchesGoldenImage(run.dumpDir / (name + ".png"), name));
}

TEST(LauncherScreens, TitleAndTeamChoiceLookAsTheGoldenImages) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-screens");
  kav::test::RunOptions options;
  options.gameDir = dir;
  // The speed measurement takes two seconds and the lettering five pauses of 400; 600 ms later
  // the trails are some way round the ground.
  kav::test::Run run = kav::test::runHeadless((dir / "kavstart").string(), R"(
      <wait 4600> <shot launcher_title_mid> x <shot launcher_title_after>
      "Fred" <Enter>
      <when "Select The Team"> <Down> <Down> <shot launcher_team_choice> <Space>
      <when "MENU STARTED"> x)",
                                               options);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  expectGoldenShot(run, "launcher_title_mid");
  expectGoldenShot(run, "launcher_title_after");
  expectGoldenShot(run, "launcher_team_choice");

  // The texts of the title after the key, where and in which colour they stand.
  kav::test::Dump after = kav::test::parseDump(run.readDump("launcher_title_after.txt"));
  struct Text {
    int row;
    int column;
    const char* text;
    char colour;
  } texts[] = {
      {6, 25, "K A V A L L O", 'f'},
      {10, 6, "Enter Your Name (Maximum 13 Characters):", 'e'},
      {14, 6, "NOTE: Entering Your Name Will Reset All The Statistics.", 'a'},
      {16, 12, "This cricket simulation aims to bring you the excitement of", 'b'},
      {17, 12, "one day cricket at the highest level. You put yourself in", 'b'},
      {18, 12, "charge of a team of your choice and aim to win the WORLD CUP.", 'b'},
  };
  for (const Text& t : texts) {
    const std::string text = t.text;
    EXPECT_EQ(after.line(t.row).substr(static_cast<std::size_t>(t.column - 1), text.size()), text);
    EXPECT_EQ(after.colour(t.row)[static_cast<std::size_t>(t.column - 1)], t.colour) << text;
  }
}

}  // namespace
