// The launcher end to end through the harness: kavstart runs headless in a scratch game
// directory with a key script, and a small stand-in takes the place of the career menu so that
// the hand-over can be seen.
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/record_io.h"
#include "common/version.h"
#include "common/files/safe_save.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/screen/screen_services.h"
#include "launcher/launcher_flow.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_services.h"

namespace fs = std::filesystem;
using kav::test::Dump;
using kav::test::parseDump;
using kav::test::readFile;
using LauncherRun = kav::test::Run;
using kav::test::writeFile;

namespace {

// The version as the launcher writes it into user.sav: the build's own.
std::string versionField() { return "\"" + std::string(kav::kVersionText) + "\""; }

// Title ended by the first key, a name, and a team picked from the list (Up twice from the first
// team reaches West Indies, the eighth).
constexpr const char* kTitleKey = "x ";

LauncherRun runLauncher(const fs::path& dir, const std::string& script, std::vector<std::string> args = {}) {
  kav::test::RunOptions options;
  options.gameDir = dir;
  options.args = std::move(args);
  return kav::test::runHeadless((dir / "kavstart").string(), script, options);
}

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// An old career: year 3, level 5, sound off, an older version, and save files that differ from
// the game's data files.
struct OldCareer {
  std::string user = "3\r\n0,555,2,5,0,\"2.61\"\r\n\"01-01-1990\"\r\n\"Old Name\"\r\n";
  std::string squad = "\"old squad\"\r\n";
  std::string stats = "\"old stats\"\r\n";
  std::string position = "\"old position\"\r\n";
  void writeInto(const fs::path& dir) const {
    writeFile(dir / "kavsaves" / "user.sav", user);
    writeFile(dir / "kavsaves" / "userteam.dat", squad);
    writeFile(dir / "kavsaves" / "kav.sav", stats);
    writeFile(dir / "kavsaves" / "kav.pos", position);
  }
};

// Nothing of an unfinished save, and no write-test file, is left in the game directory.
void expectNoLeftovers(const fs::path& dir) {
  EXPECT_FALSE(fs::exists(dir / "TEST.DAT"));
  if (!fs::exists(dir / "kavsaves")) return;
  for (const auto& entry : fs::directory_iterator(dir / "kavsaves")) {
    std::string name = entry.path().filename().string();
    EXPECT_NE(name, "commit.kav");
    EXPECT_EQ(name.find(".new"), std::string::npos) << name;
  }
}

void expectExitMessage(const LauncherRun& run, const std::string& shot, const std::string& message) {
  EXPECT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump dump = parseDump(run.readDump(shot + ".txt"));
  EXPECT_EQ(dump.line(1).find_first_not_of(' '), std::string::npos) << "the screen is cleared";
  EXPECT_EQ(dump.line(2).substr(0, message.size()), message);
  EXPECT_EQ(dump.line(2).substr(message.size()).find_first_not_of(' '), std::string::npos) << dump.line(2);
  EXPECT_EQ(dump.line(3).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(dump.line(4).substr(0, 25), "Press any key to exit... ");
  // The launcher ended there: the career menu was never started.
  EXPECT_FALSE(parseDump(run.readDump("last.txt")).contains("MENU STARTED"));
}

TEST(LauncherEndToEnd, NewCareerWritesTheSaveSetAndHandsOverToTheMenu) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-new");
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> "Fred Ames" <Enter>
      <when "Select The Team"> <Up> <Up> <Space>
      <when "MENU STARTED"> <shot menu> x)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(parseDump(run.readDump("menu.txt")).line(1).substr(0, 12), "MENU STARTED");

  std::vector<std::string> user = linesOf(readFile(dir / "kavsaves" / "user.sav"));
  ASSERT_EQ(user.size(), 4u);
  EXPECT_EQ(user[0], "0");                          // year: the menu has not entered the career
  EXPECT_EQ(user[1], "1,1000,7,3,-1," + versionField());     // resumeFlag, speedCount, team, level, sound, version
  EXPECT_EQ(user[2], "\"06-15-1999\"");             // startDate: today
  EXPECT_EQ(user[3], "\"Fred Ames\"");
  EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), readFile(dir / "kavteams" / "westindi.dat"));
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), readFile(dir / "kav.dat"));
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "kav.pos"));  // the launcher never writes it
  expectNoLeftovers(dir);
}

TEST(LauncherEndToEnd, NewCareerOverAnOldOneKeepsLevelSoundAndVersion) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-over-old");
  OldCareer old;
  old.writeInto(dir);
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name Or Nothing To Restore Saved Position: "> "Newbie" <Enter>
      <when "Select The Team"> <Down> <Space>
      <when "MENU STARTED"> x)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav"),
            "0\r\n1,1000,1,5,0,\"2.61\"\r\n\"06-15-1999\"\r\n\"Newbie\"\r\n");
  EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), readFile(dir / "kavteams" / "england.dat"));
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), readFile(dir / "kav.dat"));
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.pos"), old.position);
  expectNoLeftovers(dir);
}

TEST(LauncherEndToEnd, EmptyNameResumesTheSavedCareerWithTheNewSpeed) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-resume");
  OldCareer old;
  old.writeInto(dir);
  // No space bar in the script: a team list, if it were shown, would never end and the run
  // would stall instead of reaching the menu.
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name Or Nothing To Restore Saved Position: "> <Enter>
      <when "MENU STARTED"> x)",
                        {"250"});
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav"),
            "3\r\n1,250,2,5,0,\"2.61\"\r\n\"01-01-1990\"\r\n\"Old Name\"\r\n");
  EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), old.squad);
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), old.stats);
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.pos"), old.position);
  expectNoLeftovers(dir);
}

// An empty name is asked for again; the entry takes thirteen characters and no more, so a long
// name typed on stops at its thirteenth letter and Enter keeps it.
TEST(LauncherEndToEnd, NameEntryTakesOneToThirteenCharacters) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-names");
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> <Enter> <shot empty>
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ" <shot typed> <Backspace> "MZ" <shot mended> <Enter>
      <when "Select The Team"> <Space>
      <when "MENU STARTED"> x)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  const std::string prompt = "     Enter Your Name (Maximum 13 Characters):";
  Dump empty = parseDump(run.readDump("empty.txt"));
  // The prompt again, alone on its cleared row, with the cursor behind it.
  EXPECT_EQ(empty.line(10).substr(0, prompt.size()), prompt);
  EXPECT_EQ(empty.line(10).substr(prompt.size()).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(empty.colour(10).substr(5, 5), "eeeee");
  for (const char* shot : {"typed.txt", "mended.txt"}) {
    Dump dump = parseDump(run.readDump(shot));
    EXPECT_EQ(dump.line(10).substr(prompt.size()), "ABCDEFGHIJKLM" + std::string(80 - prompt.size() - 13, ' '))
        << shot;
  }
  std::vector<std::string> user = linesOf(readFile(dir / "kavsaves" / "user.sav"));
  ASSERT_EQ(user.size(), 4u);
  EXPECT_EQ(user[1], "1,1000,0,3,-1," + versionField());
  EXPECT_EQ(user[3], "\"ABCDEFGHIJKLM\"");
}

TEST(LauncherEndToEnd, TeamListGoesRoundAndOnlyTheSpaceBarConfirms) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-list");
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> "Jo" <Enter>
      <when "Select The Team"> <shot first>
      <Up> <shot ninth> <Down> <shot back>
      <Down> <KP2> <Enter> a Z 5 <Esc> <shot still>
      <KP8> <Space>
      <when "MENU STARTED"> x)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  auto highlighted = [&](const std::string& shot) {
    Dump dump = parseDump(run.readDump(shot + ".txt"));
    int row = -1;
    for (int r = 7; r <= 15; ++r) {
      if (dump.colour(r)[9] == 'f') {
        EXPECT_EQ(row, -1) << shot << ": two highlighted teams";
        row = r;
      } else {
        EXPECT_EQ(dump.colour(r)[9], 'e') << shot << " row " << r;
      }
    }
    EXPECT_EQ(dump.line(2).substr(19, 42), " Select The Team That You Wish To Captain ") << shot;
    return row - 7;
  };
  EXPECT_EQ(highlighted("first"), 0);
  EXPECT_EQ(highlighted("ninth"), 8);  // Up on the first team
  EXPECT_EQ(highlighted("back"), 0);   // Down on the ninth
  EXPECT_EQ(highlighted("still"), 2);  // keypad 2 moved it; Enter, letters and Esc did nothing
  Dump first = parseDump(run.readDump("first.txt"));
  EXPECT_EQ(first.line(7).substr(9, 9), "Australia");
  EXPECT_EQ(first.line(15).substr(9, 8), "Zimbabwe");
  const std::string help = "Use 'Up' and 'Down' Keys To Change The Selected Team And Then Press Space";
  EXPECT_EQ(first.line(21).substr(3, help.size()), help);
  EXPECT_EQ(first.colour(21)[3], 'b');
  std::vector<std::string> user = linesOf(readFile(dir / "kavsaves" / "user.sav"));
  ASSERT_EQ(user.size(), 4u);
  EXPECT_EQ(user[1], "1,1000,1,3,-1," + versionField());  // keypad 8 went back up to England
  EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), readFile(dir / "kavteams" / "england.dat"));
}

TEST(LauncherEndToEnd, NameWithACommaAndAQuoteSurvivesTheSaveSet) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-quote");
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> "Ng, " <Quote> J o <Quote> <Enter>
      <when "Select The Team"> <Space>
      <when "MENU STARTED"> x)");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  std::string bytes = readFile(dir / "kavsaves" / "user.sav");
  EXPECT_EQ(linesOf(bytes).at(3), "\"Ng, 'Jo'\"");
  // What the menu program will read: the comma kept inside the quotes, the quotes as apostrophes.
  kav::RecordReader in("kavsaves\\user.sav", bytes);
  kav::UserRecord user;
  EXPECT_TRUE(kav::readUserRecord(in, user).ok());
  EXPECT_EQ(user.userName, "Ng, 'Jo'");
  EXPECT_EQ(user.startDate, "06-15-1999");
}

TEST(LauncherEndToEnd, WithNoCareerToResumeAnEmptyNameIsRefused) {
  // A save set without a user record (no career, or a dismissal) or with a new career the menu
  // has not entered (year 0, no position file yet) is probed without a word; a complete one with
  // year 0 is read (its level, sound and version carry over) but holds nothing to resume. A file
  // missing beside a career the menu has entered is damage: it is reported first, and with no
  // save before to go back to a new career begins.
  struct Case {
    const char* name;
    const char* removed;
    const char* userBefore;
    const char* userAfter;
    bool reported;
  } cases[] = {
      {"no user record", "user.sav", "", "0\r\n1,1000,0,3,-1,\"2.62\"\r\n\"06-15-1999\"\r\n\"Kim\"\r\n", false},
      {"year 0 without a position", "kav.pos", "0\r\n1,555,2,5,0,\"2.61\"\r\n\"01-01-1990\"\r\n\"Old Name\"\r\n",
       "0\r\n1,1000,0,3,-1,\"2.62\"\r\n\"06-15-1999\"\r\n\"Kim\"\r\n", false},
      {"year 3 without a position", "kav.pos", "3\r\n0,555,2,5,0,\"2.61\"\r\n\"01-01-1990\"\r\n\"Old Name\"\r\n",
       "0\r\n1,1000,0,3,-1,\"2.62\"\r\n\"06-15-1999\"\r\n\"Kim\"\r\n", true},
      {"year 0", nullptr, "0\r\n1,555,2,5,0,\"2.61\"\r\n\"01-01-1990\"\r\n\"Old Name\"\r\n",
       "0\r\n1,1000,0,5,0,\"2.61\"\r\n\"06-15-1999\"\r\n\"Kim\"\r\n", false},
  };
  for (const Case& c : cases) {
    fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-nothing-to-resume");
    OldCareer old;
    old.user = c.userBefore;
    old.writeInto(dir);
    if (c.removed) fs::remove(dir / "kavsaves" / c.removed);
    const std::string report = R"(<when "Press Any Key To Continue..."> <shot report> x )";
    LauncherRun run = runLauncher(dir, (c.reported ? report : std::string()) + kTitleKey + R"(
        <when "Enter Your Name (Maximum 13 Characters):"> <shot prompt> <Enter> <shot again> "Kim" <Enter>
        <when "Select The Team"> <Space>
        <when "MENU STARTED"> x)");
    ASSERT_EQ(run.exitCode, kav::kExitNormal) << c.name << ": " << run.stderrText;
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
    Dump prompt = parseDump(run.readDump("prompt.txt"));
    EXPECT_FALSE(prompt.contains("Unable")) << c.name;
    EXPECT_FALSE(prompt.contains("error")) << c.name;
    Dump again = parseDump(run.readDump("again.txt"));
    EXPECT_EQ(again.line(10).substr(5, 40), "Enter Your Name (Maximum 13 Characters):") << c.name;
    EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav"), c.userAfter) << c.name;
    if (c.reported) {
      EXPECT_EQ(parseDump(run.readDump("report.txt")).line(4).substr(1, 32), "kavsaves\\kav.pos: file not found") << c.name;
    }
  }
}

TEST(LauncherEndToEnd, MissingMasterStatisticsEndsTheLauncherByName) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-no-kavdat");
  fs::remove(dir / "kav.dat");
  LauncherRun run = runLauncher(dir, R"(<when "Press any key to exit..."> <shot error> x)");
  expectExitMessage(run, "error", "Unable to find file: kav.dat");
  EXPECT_FALSE(fs::exists(dir / "kavsaves"));  // nothing was done before the check
}

TEST(LauncherEndToEnd, MissingSquadFileIsNamedWithItsDirectoryAndTheOldCareerStays) {
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-no-squad");
  fs::remove(dir / "kavteams" / "westindi.dat");
  OldCareer old;
  old.writeInto(dir);
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name Or Nothing To Restore Saved Position: "> "Pat" <Enter>
      <when "Select The Team"> <Up> <Up> <Space>
      <when "Press any key to exit..."> <shot error> x)");
  expectExitMessage(run, "error", "Unable to find file: kavteams\\westindi.dat");
  // The master statistics had been read for the copy already, but nothing was written.
  EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav"), old.user);
  EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), old.stats);
  EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), old.squad);
  expectNoLeftovers(dir);
}

TEST(LauncherEndToEnd, ADamagedUserRecordIsNamedSetAsideAndANewCareerBegins) {
  // A user record that ends too early, one whose year is outside 0..4 (no year within it can
  // stand for it), a FIFO and a link to a device: each is named on the report, kept beside the save
  // set as user.sav.bad, and the launcher goes on to a new career instead of ending every start.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    const char* what;
  };
  const std::vector<Case> cases = {
      {"short", [](const fs::path& f) { writeFile(f, "2\r\n1,1000,3\r\n"); }, "kavsaves\\user.sav, line 3, level: the file ends"},
      {"year out of range", [](const fs::path& f) { writeFile(f, "7\r\n0,1000,3,3,-1,\"2.62\"\r\n\"01-01-1999\"\r\n\"Al\"\r\n"); },
       "kavsaves\\user.sav, line 1, year: value 7 is outside 0..4"},
      {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "kavsaves\\user.sav: not a regular file"},
      {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "kavsaves\\user.sav: not a regular file"},
  };
  for (const Case& c : cases) {
    fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-damaged-user");
    OldCareer old;
    old.writeInto(dir);
    fs::remove(dir / "kavsaves" / "user.sav");
    c.spoil(dir / "kavsaves" / "user.sav");
    const std::string damaged = fs::is_regular_file(dir / "kavsaves" / "user.sav") ? readFile(dir / "kavsaves" / "user.sav") : "";
    LauncherRun run = runLauncher(dir, R"(<when "Press Any Key To Continue..."> <shot report> x )" + std::string(kTitleKey) + R"(
        <when "Enter Your Name (Maximum 13 Characters):"> "Lee" <Enter>
        <when "Select The Team"> <Space> <when "MENU STARTED"> x)");
    EXPECT_EQ(run.exitCode, kav::kExitNormal) << c.name << ": " << run.stderrText;
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
    Dump report = parseDump(run.readDump("report.txt"));
    EXPECT_NE(report.line(2).find("THE SAVED CAREER IS DAMAGED"), std::string::npos) << c.name;
    EXPECT_EQ(report.line(4).substr(1, std::string(c.what).size()), c.what) << c.name;
    EXPECT_NE(report.line(8).find("The damaged file is kept as kavsaves\\user.sav.bad"), std::string::npos) << c.name;
    EXPECT_NE(report.line(10).find("a new career begins"), std::string::npos) << c.name;
    // The damaged file is kept as it was; the new career is written beside it.
    const fs::path kept = dir / "kavsaves" / "user.sav.bad";
    if (!damaged.empty()) {
      EXPECT_EQ(readFile(kept), damaged) << c.name;
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << c.name;
    EXPECT_EQ(linesOf(readFile(dir / "kavsaves" / "user.sav")).at(3), "\"Lee\"") << c.name;
    EXPECT_EQ(readFile(dir / "kavsaves" / "kav.pos"), old.position) << c.name;
  }
}

TEST(LauncherEndToEnd, ADamagedUserRecordThatCannotBeSetAsideIsNeverWrittenOver) {
  // Every name for a damaged copy is taken by earlier ones: the file stays where it is, the
  // launcher says so and ends, and nothing is written.
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-damaged-stuck");
  OldCareer old;
  old.user = "2\r\n1,1000,3\r\n";
  old.writeInto(dir);
  writeFile(dir / "kavsaves" / "user.sav.bad", "first");
  for (int n = 2; n <= 99; ++n) writeFile(dir / "kavsaves" / ("user.sav.bad" + std::to_string(n)), "earlier");
  LauncherRun run = runLauncher(dir, R"(<when "Press Any Key To Continue..."> <shot report> x)");
  EXPECT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  Dump report = parseDump(run.readDump("report.txt"));
  EXPECT_EQ(report.line(8).substr(1, 35), "The damaged file stays where it is:");
  EXPECT_NE(report.line(9).find("too many damaged copies are kept beside it already"), std::string::npos) << report.line(9);
  EXPECT_EQ(report.line(10).substr(1, 78), "Nothing has been saved, and the game cannot go on until the file is set aside.");
  EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav"), old.user);
  EXPECT_EQ(readFile(dir / "kavsaves" / "user.sav.bad"), "first");
  EXPECT_FALSE(parseDump(run.readDump("last.txt")).contains("MENU STARTED"));
}

TEST(LauncherEndToEnd, ASaveThatCouldNotBeWrittenEndsTheLauncherInsteadOfStartingTheMenu) {
  // A directory where the squad copy should go: replacing it fails with 75, which the handler
  // passes over, so the user record is never written and the launcher must not hand over.
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-save-blocked");
  fs::create_directories(dir / "kavsaves" / "userteam.dat");
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> "Lee" <Enter>
      <when "Select The Team"> <Space>
      <when "Press any key to exit..."> <shot error> x)");
  expectExitMessage(run, "error", "Unexpected error code: 52 ");
  // Below the exit message: the file that failed and how, and what the disk holds.
  Dump shown = parseDump(run.readDump("error.txt"));
  EXPECT_EQ(shown.line(6).substr(0, 22), "kavsaves\\userteam.dat:") << shown.line(6);
  EXPECT_NE(shown.line(6).find("(code 75)"), std::string::npos) << shown.line(6);
  EXPECT_EQ(shown.line(7).substr(0, 23), "Nothing has been saved.");
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "user.sav"));
}

TEST(LauncherEndToEnd, ATeamNameThatLeadsOutOfTheSquadDirectoryOpensNothing) {
  // "..\kav" would make "kavteams\..\kav.dat": the master statistics, not a squad.
  fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-bad-team");
  std::string teams = "\"..\\kav\"\r\n";
  for (const char* name : {"England", "India", "New Zealand", "Pakistan", "South Africa", "Sri Lanka",
                           "West Indies", "Zimbabwe"}) {
    teams += "\"" + std::string(name) + "\"\r\n";
  }
  writeFile(dir / "kavteams.dat", teams);
  LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
      <when "Enter Your Name (Maximum 13 Characters):"> "Lee" <Enter>
      <when "Select The Team"> <Space>
      <when "Press any key to exit..."> <shot error> x)");
  expectExitMessage(run, "error", "Unexpected error code: 64 ");
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "userteam.dat"));
  EXPECT_FALSE(fs::exists(dir / "kavsaves" / "user.sav"));
  expectNoLeftovers(dir);
}

TEST(LauncherEndToEnd, CommandLineNumberReplacesOrLeadsToTheMeasurement) {
  // A headless run's clock is virtual, so a measurement there gives exactly 1000.
  struct Case {
    std::vector<std::string> args;
    const char* speed;
  } cases[] = {
      {{"250"}, "250"}, {{"40000"}, "30000"}, {{"0.4"}, "1"},    {{"0"}, "1000"},
      {{"-5"}, "1000"}, {{"letters"}, "1000"}, {{}, "1000"},     {{"  77", "x"}, "77"},
  };
  for (const Case& c : cases) {
    fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-speed");
    LauncherRun run = runLauncher(dir, std::string(kTitleKey) + R"(
        <when "Enter Your Name"> "Sam" <Enter> <when "Select The Team"> <Space>
        <when "MENU STARTED"> x)",
                          c.args);
    ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText;
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
    std::vector<std::string> user = linesOf(readFile(dir / "kavsaves" / "user.sav"));
    ASSERT_EQ(user.size(), 4u);
    EXPECT_EQ(user[1], "1," + std::string(c.speed) + ",0,3,-1," + versionField())
        << (c.args.empty() ? std::string("no tail") : c.args[0]);
  }
}

// Runs kavstart in `dir` with the given argument and no display at all; returns its standard
// output.
std::string runWithoutWindowIn(const fs::path& dir, const std::string& arg, int& exitCode) {
  std::string command = "cd '" + dir.string() + "' && env -u KAV_VIDEO -u DISPLAY -u WAYLAND_DISPLAY ./kavstart " +
                        arg + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  int status = pipe ? ::pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string runWithoutWindow(const std::string& arg, int& exitCode) {
  return runWithoutWindowIn(kav::test::makeGameDirectoryWithMenuStandIn("launcher-cli"), arg, exitCode);
}

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The calibration table: the simulated World Cup matches played from the game directory's data
// with no window, the same table for the same seed, another for another seed, nothing written.
TEST(LauncherEndToEnd, SimulatePrintsTheCalibrationTableAndWritesNothing) {
  const fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-simulate");
  const std::vector<std::string> before = filesIn(dir);
  int code = -1;
  const std::string table = runWithoutWindowIn(dir, "--simulate 300 --seed 7", code);
  EXPECT_EQ(code, kav::kExitNormal) << table;
  EXPECT_EQ(table.rfind("KAVALLO calibration: 300 simulated World Cup matches of 50 overs a side, seed 7\n", 0), 0u)
      << table;
  for (const char* label : {"first-innings total (mean)", "first-innings wickets (mean)", "run rate, overs 1-10",
                            "run rate, overs 11-40", "run rate, overs 41-50", "ties", "won by the better-rated side"}) {
    EXPECT_NE(table.find(label), std::string::npos) << label << "\n" << table;
  }
  EXPECT_EQ(table.find(" of 300 matches played"), std::string::npos) << "no progress line off a terminal";
  EXPECT_EQ(runWithoutWindowIn(dir, "--simulate 300 --seed 7", code), table);
  EXPECT_NE(runWithoutWindowIn(dir, "--simulate 300 --seed 8", code), table);
  EXPECT_EQ(filesIn(dir), before);
}

TEST(LauncherEndToEnd, HelpAndVersionAnswerWithoutAWindow) {
  int code = -1;
  EXPECT_EQ(runWithoutWindow("--version", code), std::string(kav::kVersionText) + "\n");
  EXPECT_EQ(code, kav::kExitNormal);
  std::string usage = runWithoutWindow("--help", code);
  EXPECT_EQ(code, kav::kExitNormal);
  EXPECT_EQ(usage.rfind("Usage: kavstart [SPEED]", 0), 0u) << usage;
  EXPECT_NE(usage.find("--version"), std::string::npos);
  // The keys the game's own screens do not name.
  EXPECT_NE(usage.find("F1 shows the keys of the screen"), std::string::npos) << usage;
  EXPECT_NE(usage.find("F11 switches the window to a readable palette"), std::string::npos);
  EXPECT_NE(usage.find("--nets [OVERS]"), std::string::npos) << "the practice innings, where a newcomer looks first";
}

// An option the launcher does not know, or one given the wrong number of words, is refused with
// its usage and a failure before any window opens; a number, even a negative one, is the speed.
TEST(LauncherEndToEnd, AnUnknownOptionIsRefusedWithTheUsage) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--bogus", "kavstart: there is no option --bogus"},
      {"-x 250", "kavstart: there is no option -x"},
      {"--help me", "kavstart: --help takes nothing more"},
      {"--friendly England", "kavstart: --friendly takes two teams"},
      {"--simulate", "kavstart: --simulate takes the number of matches"},
      {"--simulate 0", "kavstart: --simulate: the number of matches is 1 to 1000000"},
      {"--simulate 10 --seed", "kavstart: --simulate: give the number of matches"},
      {"--simulate 10 --seat 4", "kavstart: --simulate: give the number of matches and, if you like, --seed"},
      {"--simulate 10 --seed -4", "kavstart: --simulate: the seed is a whole number"},
  };
  for (const Case& c : cases) {
    int code = -1;
    const std::string out = runWithoutWindow(c.args, code);
    EXPECT_EQ(code, kav::kExitFailure) << c.args;
    EXPECT_EQ(out.rfind(c.says, 0), 0u) << out;
    EXPECT_NE(out.find("Usage: kavstart [SPEED]"), std::string::npos) << out;
  }
}

// ---- an interrupted start ----

// Runs the launcher in a child process in `dir` and ends that process at the save step whose
// description starts with `stopAt`; returns the child's exit status.
int runLauncherUntilSaveStep(const fs::path& dir, const std::string& script, const std::string& stopAt) {
  return kav::test::exitCodeInChild(dir, [&] {
    kav::setSaveStepHook([stopAt](int, std::string_view done) {
      if (done.substr(0, stopAt.size()) == stopAt) ::_exit(42);
    });
    kav::HarnessSettings settings;
    settings.scriptText = script;
    settings.date = "06-15-1999";
    try {
      kav::test::runFlow([](kav::ScreenServices& s) { kav::runLauncher(s, {}); }, settings);
    } catch (...) {
    }
    return 121;  // the launcher went past the save without stopping
  });
}

TEST(LauncherEndToEnd, AStartInterruptedDuringItsSaveLeavesTheWholeOldOrTheWholeNewCareer) {
  const std::string script = std::string(kTitleKey) + R"(
      <when "Enter Your Name Or Nothing To Restore Saved Position: "> "Vic" <Enter>
      <when "Select The Team"> <Down> <Space>)";
  struct Case {
    const char* stopAt;
    bool newCareerSaved;
  } cases[] = {
      {"wrote kavsaves/user.sav", false},  // every new file written, none committed
      {"committed", true},                 // the commit marker is on the disk
      {"replaced kavsaves/kav.sav", true},  // half of the files renamed into place
  };
  for (const Case& c : cases) {
    fs::path dir = kav::test::makeGameDirectoryWithMenuStandIn("launcher-interrupted");
    OldCareer old;
    old.writeInto(dir);
    ASSERT_EQ(runLauncherUntilSaveStep(dir, script, c.stopAt), 42) << c.stopAt;

    // The next start of any program recovers the save set before it looks at it.
    kav::FileError recovered;
    kav::test::inDirectory(dir, [&] { recovered = kav::recoverSaveSet(); });
    ASSERT_TRUE(recovered.ok()) << recovered.message();
    std::vector<std::string> user = linesOf(readFile(dir / "kavsaves" / "user.sav"));
    ASSERT_EQ(user.size(), 4u);
    if (c.newCareerSaved) {
      EXPECT_EQ(user[3], "\"Vic\"") << c.stopAt;
      EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), readFile(dir / "kav.dat")) << c.stopAt;
      EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), readFile(dir / "kavteams" / "england.dat"));
    } else {
      EXPECT_EQ(user[3], "\"Old Name\"") << c.stopAt;
      EXPECT_EQ(readFile(dir / "kavsaves" / "kav.sav"), old.stats) << c.stopAt;
      EXPECT_EQ(readFile(dir / "kavsaves" / "userteam.dat"), old.squad) << c.stopAt;
      // And the old career can be resumed as ever.
      LauncherRun resumed = runLauncher(dir, std::string(kTitleKey) + R"(
          <when "Enter Your Name Or Nothing To Restore Saved Position: "> <Enter>
          <when "MENU STARTED"> x)");
      EXPECT_EQ(resumed.exitCode, kav::kExitNormal) << resumed.stderrText;
      EXPECT_EQ(resumed.keysLeft(), 0) << "the run ended where its script ends";
      EXPECT_EQ(linesOf(readFile(dir / "kavsaves" / "user.sav")).at(3), "\"Old Name\"");
    }
    EXPECT_EQ(readFile(dir / "kavsaves" / "kav.pos"), old.position);
    expectNoLeftovers(dir);
  }
}

}  // namespace
