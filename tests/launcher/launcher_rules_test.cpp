// The launcher's rules on their own, on the headless services: the command-line number and the
// speed measurement, the squad file name, the disk-error handler and its file operations, the
// team list's highlight and the end of the title animation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"
#include "launcher/disk_error_handler.h"
#include "launcher/launcher_files.h"
#include "launcher/speed_calibration.h"
#include "launcher/squad_file_name.h"
#include "launcher/team_choice.h"
#include "launcher/title_screen.h"
#include "tests/support/game_directory.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace fs = std::filesystem;

namespace {

using kav::test::colourLine;
using kav::test::headlessServices;
using kav::test::screenLine;

// Runs `body` with the current directory in a fresh scratch directory.
class LauncherFiles : public ::testing::Test {
 protected:
  fs::path dir_ = kav::test::scratchDirectory("launcher-rules");

 private:
  kav::test::CurrentDirectory inDir_{dir_};
};

// ---- command line and speed ----

TEST(LauncherSpeed, CommandLineTailGivesTheSpeedOrAMeasurement) {
  // A headless run's clock is virtual: a measurement takes two virtual seconds and counts
  // exactly 1000 blocks; a number on the command line takes no time at all.
  struct Case {
    const char* tail;
    int speed;
    bool measured;
  } cases[] = {
      {"250", 250, false},   {"40000", 30000, false}, {"0.4", 1, false},  {"0", 1000, true},
      {"-5", 1000, true},    {"letters", 1000, true}, {"", 1000, true},   {"  250", 250, false},
      {"250abc", 250, false}, {"2.5", 2, false},      {"3.5", 4, false},  {"1e3", 1000, false},
      {"12 34", 12, false},  {"+7", 7, false},        {".", 1000, true},  {"1e99999", 30000, false},
  };
  for (const Case& c : cases) {
    auto s = headlessServices();
    const std::int64_t before = s->nowMicros();
    EXPECT_EQ(kav::calibrateSpeed(*s, c.tail), c.speed) << "tail [" << c.tail << "]";
    const std::int64_t took = s->nowMicros() - before;
    if (c.measured) {
      EXPECT_GE(took, 2'000'000) << "tail [" << c.tail << "] should have been measured";
    } else {
      EXPECT_EQ(took, 0) << "tail [" << c.tail << "] should not have been measured";
    }
  }
}

TEST(LauncherSpeed, MeasurementCountsBlocksOfAThousandStepsInTheSecondTick) {
  auto s = headlessServices();
  const std::int64_t start = s->nowMicros();
  EXPECT_EQ(kav::measureSpeed(*s), 1000);
  // From the start of the tick to its second beat, and no further.
  EXPECT_EQ(s->nowMicros() - start, 2'000'000);
  // The services' own speed is left as it was: the launcher sets it from the result.
  EXPECT_EQ(s->speedCount(), 1000);
}

TEST(LauncherSpeed, LimitsHoldTheValueInsideOneToThirtyThousand) {
  EXPECT_EQ(kav::limitSpeedCount(0.0), 1);
  EXPECT_EQ(kav::limitSpeedCount(-3.0), 1);
  EXPECT_EQ(kav::limitSpeedCount(0.5), 1);     // rounds to 0 (halves to even), then held at 1
  EXPECT_EQ(kav::limitSpeedCount(1.5), 2);
  EXPECT_EQ(kav::limitSpeedCount(30000.4), 30000);
  EXPECT_EQ(kav::limitSpeedCount(30001.0), 30000);
  EXPECT_EQ(kav::limitSpeedCount(HUGE_VAL), 30000);
}

// ---- squad file name ----

TEST(LauncherSquadFileName, FormedFromTheTeamName) {
  struct Case {
    const char* team;
    const char* file;
  } cases[] = {
      {"West Indies", "kavteams\\westindi.dat"},
      {"India", "kavteams\\india.dat"},            // fewer than 8 letters: used whole
      {"New Zealand", "kavteams\\newzeala.dat"},
      {"Sri Lanka", "kavteams\\srilanka.dat"},     // exactly 8 after the blank goes
      {"  South  Africa ", "kavteams\\southafr.dat"},
      {"Team-2_B", "kavteams\\team-2_b.dat"},
      {"Australia/../../x", "kavteams\\australi.dat"},  // only the first 8 characters count
  };
  for (const Case& c : cases) {
    std::optional<std::string> file = kav::squadFileName(c.team);
    ASSERT_TRUE(file.has_value()) << c.team;
    EXPECT_EQ(*file, c.file) << c.team;
  }
}

TEST(LauncherSquadFileName, ANameLeadingOutsideTheSquadDirectoryNamesNoFile) {
  for (const char* team : {"../kav", "..\\kav", "a/b", "x\\y", "..", ".hidden", "kav.dat", "", "   ",
                           "C\xC3\xB4te", "a:b", "tab\tname"}) {
    EXPECT_FALSE(kav::squadFileName(team).has_value()) << "[" << team << "]";
  }
}

// ---- disk-error handler ----

TEST(LauncherDiskErrors, HandlerAnswersEachCodeAsItsTableSays) {
  // Codes the launcher survives: a probe carries on after anything, 75 is passed over.
  {
    auto s = headlessServices();
    kav::DiskErrorHandler handler(*s);
    handler.tolerant = true;
    for (int code : {53, 70, 62, 76, 57}) {
      handler.errorSeen = false;
      EXPECT_EQ(handler.handleFailure(code), kav::AfterFailure::CarryOn) << code;
      EXPECT_TRUE(handler.errorSeen);
    }
    handler.tolerant = false;
    EXPECT_EQ(handler.handleFailure(75), kav::AfterFailure::CarryOn);
    EXPECT_TRUE(screenLine(*s, 2).find_first_not_of(' ') == std::string::npos);  // nothing shown
  }
  // Codes that end the launcher: the message on a cleared screen, a key, then the end.
  struct Fatal {
    int code;
    std::string fileInUse;
    std::string line2;
  } fatal[] = {
      {53, "kav.dat", "Unable to find file: kav.dat"},
      {76, "kavteams\\westindi.dat", "Unable to find file: kavteams\\westindi.dat"},
      {53, std::string(kav::kUndefinedFile), "Unable to find file: <undefined>"},
      {62, "kavsaves\\user.sav", "Unexpected error code: 62 "},
      {61, "", "Unexpected error code: 61 "},
      {57, "", "Unexpected error code: 57 "},
      {64, "", "Unexpected error code: 64 "},
  };
  for (const Fatal& f : fatal) {
    auto s = headlessServices("x");
    s->setScreenMode(kav::ScreenMode::Graphics);
    s->locate(1, 1);
    s->printText("LEFT OVER");
    kav::DiskErrorHandler handler(*s);
    handler.fileInUse = f.fileInUse;
    const int exitCode = kav::test::runScreen([&] { handler.handleFailure(f.code); });
    EXPECT_EQ(exitCode, kav::kExitNormal) << f.code;
    EXPECT_TRUE(handler.errorSeen);
    EXPECT_EQ(screenLine(*s, 1).find("LEFT OVER"), std::string::npos) << "screen not cleared";
    EXPECT_EQ(screenLine(*s, 2).substr(0, f.line2.size()), f.line2) << f.code;
    EXPECT_EQ(screenLine(*s, 2).substr(f.line2.size()).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(screenLine(*s, 3).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(screenLine(*s, 4).substr(0, 24), "Press any key to exit...");
  }
}

TEST(LauncherDiskErrors, WriteProtectIsWaitedForAndTheStepRepeated) {
  // Two failures with code 70, then the disk is writable: each failure asks for a key.
  auto s = headlessServices("a b");
  s->setScreenMode(kav::ScreenMode::Graphics);
  kav::DiskErrorHandler handler(*s);
  int attempts = 0;
  std::string promptSeen;
  kav::FileError result = handler.runStep([&] {
    ++attempts;
    if (attempts == 2) promptSeen = screenLine(*s, 25);
    if (attempts <= 2) {
      kav::FileError e;
      e.kind = kav::FileErrorKind::Platform;
      e.code = 70;
      return e;
    }
    return kav::FileError{};
  });
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(attempts, 3);
  EXPECT_TRUE(handler.errorSeen);
  // The prompt was replaced by the resuming message before the step was repeated.
  EXPECT_EQ(promptSeen.substr(0, 27), " Resuming Disk Operation...");
  EXPECT_EQ(promptSeen.substr(27).find_first_not_of(' '), std::string::npos);
  // Each failure waited for its own key: with fewer keys in the script the run would have ended.
}

TEST_F(LauncherFiles, ProbesAnswerQuietlyAndMissingFilesAreNamed) {
  auto s = headlessServices("x");
  s->setScreenMode(kav::ScreenMode::Graphics);
  kav::DiskErrorHandler handler(*s);
  kav::test::writeFile(dir_ / "present.dat", "1\r\n");
  EXPECT_TRUE(kav::fileExists(handler, "present.dat"));
  EXPECT_FALSE(kav::fileExists(handler, "absent.dat"));
  EXPECT_FALSE(kav::fileExists(handler, "nodir\\absent.dat"));
  EXPECT_FALSE(handler.tolerant);
  EXPECT_EQ(handler.fileInUse, kav::kUndefinedFile);
  EXPECT_EQ(screenLine(*s, 2).find_first_not_of(' '), std::string::npos);  // nothing shown

  // The save directory is created once; a second time it exists and is passed over.
  kav::createSaveDirectory(handler);
  EXPECT_TRUE(fs::is_directory(dir_ / "kavsaves"));
  handler.errorSeen = false;
  kav::createSaveDirectory(handler);
  EXPECT_TRUE(handler.errorSeen);
  EXPECT_EQ(screenLine(*s, 2).find_first_not_of(' '), std::string::npos);

  // The write test leaves no file behind, and never writes through a name already there: a
  // TEST.DAT linked to a file of the game, or hard-linked to one, leaves that file whole.
  kav::testWriteProtect(handler);
  EXPECT_FALSE(fs::exists(dir_ / "TEST.DAT"));
  kav::test::writeFile(dir_ / "mine.dat", "the player's\r\n");
  fs::create_symlink("mine.dat", dir_ / "TEST.DAT");
  kav::testWriteProtect(handler);
  fs::create_hard_link(dir_ / "mine.dat", dir_ / "TEST.DAT");
  kav::testWriteProtect(handler);
  EXPECT_EQ(kav::test::readFile(dir_ / "mine.dat"), "the player's\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "TEST.DAT"));
  EXPECT_FALSE(fs::is_symlink(dir_ / "TEST.DAT"));

  // A file that must exist and does not is named, with its directory, in the exit message.
  const int exitCode = kav::test::runScreen([&] { kav::checkExists(handler, "kavteams\\westindi.dat"); });
  EXPECT_EQ(exitCode, kav::kExitNormal);
  EXPECT_EQ(screenLine(*s, 2).substr(0, 42), "Unable to find file: kavteams\\westindi.dat");
}

TEST_F(LauncherFiles, AFileThatCouldNotBeOpenedIsNeverReadFrom) {
  // A source that is a directory: opening it fails with 75, which the handler passes over, and
  // copying from it then fails as a read from a file that is not open (52).
  fs::create_directories(dir_ / "kav.dat");
  auto s = headlessServices("x");
  s->setScreenMode(kav::ScreenMode::Graphics);
  kav::DiskErrorHandler handler(*s);
  const int exitCode = kav::test::runScreen([&] { (void)kav::copyFile(handler, "kav.dat", "kavsaves\\kav.sav"); });
  EXPECT_EQ(exitCode, kav::kExitNormal);
  EXPECT_EQ(screenLine(*s, 2).substr(0, 26), "Unexpected error code: 52 ");
}

TEST_F(LauncherFiles, CopyTakesTheSourceLineByLineWithCrLf) {
  kav::test::writeFile(dir_ / "source.dat", "\"a, b\",1\n2\r\nlast");
  auto s = headlessServices();
  kav::DiskErrorHandler handler(*s);
  kav::SaveFile copy = kav::copyFile(handler, "source.dat", "kavsaves\\copy.sav");
  EXPECT_EQ(copy.name, "kavsaves\\copy.sav");
  EXPECT_EQ(copy.bytes, "\"a, b\",1\r\n2\r\nlast\r\n");
  EXPECT_FALSE(copy.remove);
  EXPECT_FALSE(handler.errorSeen);
}

// ---- team list ----

TEST(LauncherTeamChoice, HighlightGoesRoundFromFirstToNinthAndBack) {
  auto s = headlessServices();
  s->setScreenMode(kav::ScreenMode::Text);
  kav::TeamList list;
  for (int i = 0; i < kav::kTeamCount; ++i) list.teamName[i] = "Team " + std::to_string(i);
  kav::installTeamListTraps(*s, list);
  EXPECT_FALSE(s->keyTrapEnabled(kav::TrapKey::Up));
  EXPECT_FALSE(s->keyTrapEnabled(kav::TrapKey::Down));

  kav::moveSelection(*s, list, -1);
  EXPECT_EQ(list.selection, 8);
  EXPECT_EQ(screenLine(*s, 15).substr(9, 6), "Team 8");
  EXPECT_EQ(colourLine(*s, 15).substr(9, 6), "ffff.f");
  EXPECT_EQ(colourLine(*s, 7).substr(9, 6), "eeee.e");
  EXPECT_TRUE(s->keyTrapEnabled(kav::TrapKey::Up));  // enabled again after the move

  kav::moveSelection(*s, list, +1);
  EXPECT_EQ(list.selection, 0);
  EXPECT_EQ(colourLine(*s, 7).substr(9, 6), "ffff.f");
  EXPECT_EQ(colourLine(*s, 15).substr(9, 6), "eeee.e");

  kav::moveSelection(*s, list, +1);
  kav::moveSelection(*s, list, +1);
  EXPECT_EQ(list.selection, 2);
  EXPECT_EQ(s->page().cells[static_cast<std::size_t>(8 * kav::kTextCols + 9)].bg, 4);  // row 9 on red
  EXPECT_EQ(s->page().cells[static_cast<std::size_t>(7 * kav::kTextCols + 9)].bg, 2);
}

// ---- title ----

using kav::test::countColour;

TEST(LauncherTitle, AKeyDuringTheLetteringEndsTheAnimationAfterItsFirstStep) {
  // The one pair of balls of the first step, alone on a page.
  auto alone = headlessServices();
  alone->setScreenMode(kav::ScreenMode::Graphics);
  kav::drawBall(*alone, 0.0f);
  const int onePair = countColour(alone->page(), 4);
  ASSERT_GT(onePair, 10);

  // A person presses a key at the second pause of the lettering (the lettering runs from 1 s to
  // 3 s of the clock); it waits in the keyboard until the animation's first look. A key script
  // cannot do this, as its typist presses keys only when the program looks for one.
  class KeyDuringTheLettering : public kav::HeadlessBackend {
   public:
    void pumpEvents(std::vector<kav::KeyEvent>& keys, bool&) override {
      if (pressed_ || nowMicros() < 1'500'000) return;
      kav::KeyEvent x;
      x.code = kav::KeyCode::Char;
      x.ch = 'x';
      keys.push_back(x);
      pressed_ = true;
    }

   private:
    bool pressed_ = false;
  };
  auto s = std::make_unique<kav::ScreenServices>(std::make_unique<KeyDuringTheLettering>(), kav::HarnessSettings{});
  kav::showTitleScreen(*s);
  EXPECT_EQ(countColour(s->page(), 4), onePair);
  EXPECT_EQ(s->screenMode(), kav::ScreenMode::Graphics);
}

TEST(LauncherTitle, BallsRunRoundTheGroundUntilTheKeyAndStayOutsideIt) {
  // Lettering takes five pauses of 400; each step of the animation a pause of 30.
  auto s = headlessServices("<wait 2600> x");
  kav::showTitleScreen(*s);
  auto one = headlessServices();
  one->setScreenMode(kav::ScreenMode::Graphics);
  kav::drawBall(*one, 0.0f);
  const int onePair = countColour(one->page(), 4);
  const int balls = countColour(s->page(), 4);
  EXPECT_GT(balls, 10 * onePair);
  // Inside the ground only the texts remain: no letter, trophy or ball pixels.
  EXPECT_EQ(countColour(s->page(), 8), 0);
  EXPECT_EQ(countColour(s->page(), 14), 0);
  EXPECT_EQ(screenLine(*s, 6).substr(24, 13), "K A V A L L O");
}

}  // namespace
