// Drives the small test programs through the harness: key scripts, dumps, exit codes and the
// hand-over of the script position to a second program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/harness/exit_codes.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;

namespace {

std::string demo() { return kav::test::testProgram("harness_demo"); }
std::string second() { return kav::test::testProgram("harness_second"); }

// The first random draw that harness_second shows, for a run with the given seed.
std::string firstDraw(const std::string& program, const std::string& script, const std::string& seed) {
  kav::test::RunOptions options;
  options.seed = seed;
  kav::test::Run run = kav::test::runHeadless(program, script, options);
  EXPECT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  return kav::test::parseDump(run.readDump("last.txt")).line(8).substr(9, 20);
}

}  // namespace

TEST(HarnessEndToEnd, ScriptDrivesTheDemoAndDumpsShowTextAndColours) {
  kav::test::Run run = kav::test::runHeadless(demo(), R"(
      <when "Press a key"> <shot before> x
      "Jo, Smith  " <Backspace> <Backspace> <Enter>
      <when "Waiting"> <Up> <wait 100> <shot trapped> q)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  std::string before = run.readDump("before.txt");
  kav::test::Dump dump = kav::test::parseDump(before);
  EXPECT_EQ(dump.line(2).substr(4, 12), "HARNESS DEMO");
  EXPECT_EQ(dump.colour(2).substr(4, 12), "eeeeeee.eeee");  // a blank cell shows no colour
  EXPECT_EQ(dump.colour(2).substr(0, 4), "....");
  kav::test::Dump trapped = kav::test::parseDump(run.readDump("trapped.txt"));
  EXPECT_NE(trapped.line(5).find("Key: x"), std::string::npos);
  EXPECT_NE(trapped.line(7).find("Your name? Jo, Smith"), std::string::npos);
  EXPECT_NE(trapped.line(8).find("Hello, [Jo, Smith]"), std::string::npos);  // outer blanks stripped
  EXPECT_NE(trapped.line(10).find("Up trapped 1"), std::string::npos);
  EXPECT_EQ(trapped.line(11).find("Up reached pollKey"), std::string::npos);  // the trap took it
  EXPECT_TRUE(fs::exists(run.dumpDir / "trapped.png"));
  EXPECT_TRUE(fs::exists(run.dumpDir / "last.txt"));  // exit 0 with KAV_DUMP writes "last"
}

TEST(HarnessEndToEnd, RunningOutOfScriptEndsWithCodeThreeAndLastDump) {
  kav::test::Run run = kav::test::runHeadless(demo(), "x");
  EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut) << run.stderrText;
  kav::test::Dump last = kav::test::parseDump(run.readDump("last.txt"));
  EXPECT_NE(last.line(5).find("Key: x"), std::string::npos);
}

TEST(HarnessEndToEnd, AScriptWithNoTokensEndsWithCodeThreeAtTheFirstLook) {
  for (const char* script : {"", "# nothing but a comment\n"}) {
    kav::test::Run run = kav::test::runHeadless(demo(), script);
    EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut) << "script [" << script << "] " << run.stderrText;
    kav::test::Dump last = kav::test::parseDump(run.readDump("last.txt"));
    EXPECT_NE(last.line(4).find("Press a key"), std::string::npos);
  }
}

TEST(HarnessEndToEnd, EveryProgramStartSeedsItsGeneratorFromKavSeed) {
  std::string five = firstDraw(second(), "a b", "5");
  EXPECT_NE(five.find("Draw ."), std::string::npos) << five;
  EXPECT_EQ(firstDraw(second(), "a b", "5"), five);
  EXPECT_NE(firstDraw(second(), "a b", "6"), five);
  // Started by the hand-over, the second program seeds afresh rather than going on with the
  // generator of the first.
  EXPECT_EQ(firstDraw(demo(), R"(x "me" <Enter> <when "Waiting"> s a b)", "5"), five);
}

TEST(HarnessEndToEnd, AWhenThatNeverComesIsAStall) {
  kav::test::Run run = kav::test::runHeadless(demo(), R"(<when "NEVER SHOWN"> x)");
  EXPECT_EQ(run.exitCode, kav::kExitStall) << run.stderrText;
  EXPECT_TRUE(fs::exists(run.dumpDir / "last.png"));
}

TEST(HarnessEndToEnd, ABadScriptIsReportedOnStandardError) {
  kav::test::Run run = kav::test::runHeadless(demo(), "<Nonsense>");
  EXPECT_EQ(run.exitCode, kav::kExitBadScript);
  EXPECT_NE(run.stderrText.find("line 1"), std::string::npos) << run.stderrText;
}

TEST(HarnessEndToEnd, AKeyScriptThatCannotBeReadIsABadScript) {
  // A directory opens like a file but gives nothing to read: it is refused, not run as a script
  // with no keys.
  const fs::path dir = kav::test::scratchDirectory("unreadable_script");
  for (const fs::path& keys : {dir / "missing.keys", dir}) {
    kav::test::RunOptions options;
    options.env["KAV_KEYS"] = keys.string();
    kav::test::Run run = kav::test::runHeadless(demo(), "x", options);
    EXPECT_EQ(run.exitCode, kav::kExitBadScript) << keys;
    EXPECT_NE(run.stderrText.find("cannot read the key script " + keys.string()), std::string::npos)
        << run.stderrText;
  }
}

TEST(HarnessEndToEnd, TheScriptGoesOnInTheProgramStartedByTheHandOver) {
  kav::test::Run run = kav::test::runHeadless(demo(), R"(
      x "me" <Enter> <when "Waiting"> s
      <when "SECOND PROGRAM"> a b)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  kav::test::Dump second = kav::test::parseDump(run.readDump("last.txt"));
  EXPECT_EQ(second.line(3).substr(9, 14), "SECOND PROGRAM");  // started without arguments
  EXPECT_EQ(second.line(5).substr(9, 5), "Got a");
  EXPECT_EQ(second.line(6).substr(9, 5), "Got b");
  EXPECT_EQ(second.colour(3).substr(9, 14), "eeeeee.eeeeeee");
  EXPECT_EQ(run.keysLeft(), 0) << "the count goes on over the hand-over: " << run.stderrText;
}

TEST(HarnessEndToEnd, ANormalEndSaysHowManyKeysOfTheScriptWereLeft) {
  // The demo ends at q: what follows it is left. Each key, each character of a text and each
  // key of a monkey counts; waits, conditions and dumps are no keys.
  struct Case {
    const char* after;
    long left;
  };
  for (const Case& c : {Case{"", 0}, Case{"a b", 2}, Case{"\"abc\" <Enter>", 4}, Case{"<wait 10> <shot x> <when \"Q\">", 0},
                        Case{"<monkey 3 5> z", 6}}) {
    kav::test::Run run = kav::test::runHeadless(demo(), std::string("x \"me\" <Enter> <when \"Waiting\"> q ") + c.after);
    ASSERT_EQ(run.exitCode, kav::kExitNormal) << c.after << ": " << run.stderrText;
    EXPECT_EQ(run.keysLeft(), c.left) << c.after << ": " << run.stderrText;
  }
  // A run that ends otherwise says nothing of it.
  EXPECT_EQ(kav::test::runHeadless(demo(), "x").keysLeft(), -1);
}
