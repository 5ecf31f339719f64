// The practice innings through the real program, `kavstart --nets [OVERS]`: the coach's lines
// after a ball into the field and the summary at the end look as their golden images, the
// help says what the mode is, nothing of a saved career is touched, and overs it cannot play
// are refused before any window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"
#include "match/rules/running_coach.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// The arguments come by value because the mode's own switch is put in front of them here: {"2"}
// reaches the program as --nets 2, and an empty list would be --nets alone.
test::Run nets(const fs::path& dir, std::vector<std::string> args, const std::string& script) {
  args.insert(args.begin(), "--nets");
  return test::runInGameDirectory(dir, "kavstart", script, "4", args);
}

// Every wait of the innings answered by its own text until `until` shows, R pressed once at
// each shot.
std::string answersUntil(const std::string& until) {
  return test::practiceAnswers(until, 200000, "  <on \"Catch It!\"> R\n");
}

TEST(PracticeInnings, TheCoachAndTheSummaryLookAsTheirGoldenImagesAndNoSaveIsTouched) {
  const fs::path dir = test::makeGameDirectory("nets-screens");
  test::writeSaveSet(dir, test::saveSetFromGameData(dir, 3));
  // Read after the save set is written and before the program runs, so that the comparison at the
  // end sees only what the practice itself changed.
  const auto savesBefore = test::filesUnder(dir / "kavsaves");
  // Two stretches of play in one script. The first stops at the coach's lines, where F1 brings up
  // the help and x follows its shot; the second plays on to the summary. The last C matters:
  // without it the script would run out before the program ended, and the exit code would not be
  // the normal one.
  const std::string script = answersUntil("Coach:") + "<shot nets_coach> <F1> <shot coach_help> x\n" +
                             answersUntil("Press 'C' to continue...") + "<shot nets_summary> C\n";
  const test::Run run = nets(dir, {"2"}, script);
  ASSERT_EQ(run.exitCode, kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_TRUE(test::pngMatchesGoldenImage(run.dumpDir / "nets_coach.png", "nets_coach"));
  EXPECT_TRUE(test::pngMatchesGoldenImage(run.dumpDir / "nets_summary.png", "nets_summary"));

  const test::Dump coach = test::parseDump(run.readDump("nets_coach.txt"));
  // Offsets count from 0, so the text starts at the 24th character of its row, and the blank after
  // the colon is compared too. On a row shorter than 23 characters substr throws, which also fails
  // the test.
  EXPECT_EQ(coach.line(20).substr(23, 7), "Coach: ") << run.readDump("nets_coach.txt");
  EXPECT_EQ(coach.line(21).substr(23, 16), "A run takes 12. ");
  EXPECT_NE(coach.line(2).find("  (2 overs) at "), std::string::npos) << "the overs as a number of their own";
  const test::Dump help = test::parseDump(run.readDump("coach_help.txt"));
  EXPECT_TRUE(help.contains(std::string(helpPageOf(HelpScreen::Coach).title))) << run.readDump("coach_help.txt");
  EXPECT_TRUE(help.contains(std::string(kNetsHelpLine))) << "the page says what the mode is";

  const test::Dump summary = test::parseDump(run.readDump("nets_summary.txt"));
  EXPECT_TRUE(summary.contains("THE PRACTICE INNINGS: WHAT THE COACH SAW")) << run.readDump("nets_summary.txt");
  // Only the labels are looked for here; how they stand on the screen is left to the golden image.
  for (const char* label : {"Runs by running", "Balls into the field", "Runs that were there", "Run-outs", "Close calls",
                            "The one thing to do differently:"}) {
    EXPECT_TRUE(summary.contains(label)) << label;
  }
  EXPECT_EQ(test::filesUnder(dir / "kavsaves"), savesBefore) << "no save file is written";
  EXPECT_FALSE(fs::exists(dir / "scorebook")) << "a practice keeps no scorecard";
}

// The script stops at the first coach's lines with the innings unfinished, so running out of keys
// is the expected end here, unlike the test above.
TEST(PracticeInnings, OfOneOverSaysOneOver) {
  const fs::path dir = test::makeGameDirectory("nets-one-over");
  const test::Run run = nets(dir, {"1"}, answersUntil("Coach:") + "<shot one_over>\n");
  ASSERT_EQ(run.exitCode, kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
  EXPECT_NE(test::parseDump(run.readDump("one_over.txt")).line(2).find("  (1 over) at "), std::string::npos)
      << run.readDump("one_over.txt");
}

TEST(PracticeInnings, OversItCannotPlayAreRefusedBeforeAnyWindow) {
  const fs::path dir = test::makeGameDirectory("nets-refused");
  // 0 and 51 lie just outside the two ends of the range, "five" is no number, and the last case
  // gives one argument too many, which has a message of its own.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"0"}, "1 to 50"}, {{"51"}, "1 to 50"}, {{"five"}, "1 to 50"}, {{"5", "6"}, "--nets takes at most the overs"},
  };
  for (const Case& c : cases) {
    // The script is empty, so a run that went on to wait for a key would end as a script that ran
    // out, not with the failure code.
    const test::Run run = nets(dir, c.args, "");
    EXPECT_EQ(run.exitCode, kExitFailure) << c.says;
    EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("--nets [OVERS]"), std::string::npos);
  }
}

}  // namespace
}  // namespace kav
