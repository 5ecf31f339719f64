// A career that nothing can lose or roll back, end to end through the harness: damaged, missing
// and special save files, a start-up stopped on its screens or killed at every step of its save,
// and the sack. Each case sets up the save set as the programs leave it, runs the game, checks
// the files byte for byte and shows what the next start of the game does.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "career_menu/career_menu_flow.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/safe_save.h"
#include "common/files/save_set.h"
#include "common/files/squad_marks.h"
#include "common/harness/exit_codes.h"
#include "tests/support/career_saves.h"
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
using test::readFile;
using test::writeFile;

constexpr int kUser = test::kSafetyUser;
using test::kNewCareerPrompt;
using test::kResumePrompt;
using test::kTitleKey;
using test::copySet;
using test::filesOf;
using test::menuSaveBeforeTournament;
using test::menuYear;
using test::savesOf;
using test::tournamentSave;

fs::path saves(const fs::path& dir) { return savesOf(dir); }

test::Run run(const fs::path& dir, const std::string& program, const std::string& script) {
  return test::runInGameDirectory(dir, program, script);
}

// A resume through the launcher; `afterName` are the keys once the name prompt is answered.
test::Run resume(const fs::path& dir, const std::string& afterName) { return test::resumeThroughLauncher(dir, afterName); }

UserRecord userOnDisk(const fs::path& dir) {
  RecordReader in("user.sav", readFile(saves(dir) / "user.sav"));
  UserRecord user;
  EXPECT_TRUE(readUserRecord(in, user).ok()) << in.error().message();
  return user;
}

struct OnDisk {
  Teams teams{};
  Squad squad{};
  MasterStats master;
  PositionData position;
};

OnDisk positionOnDisk(const fs::path& dir) {
  OnDisk d;
  RecordReader in("kav.pos", readFile(saves(dir) / "kav.pos"));
  EXPECT_TRUE(readPosition(in, d.position, d.teams, d.squad, d.master).ok()) << in.error().message();
  return d;
}

std::array<InternationalRow, kTeamCount> tableOf(const OnDisk& d) {
  std::array<InternationalRow, kTeamCount> table{};
  for (int t = 0; t < kTeamCount; ++t) table[static_cast<std::size_t>(t)] = d.teams[static_cast<std::size_t>(t)].internationalTable;
  return table;
}

// The file with its line `n` (from 1) written twice: every field after it shifted by a line.
void duplicateLine(const fs::path& file, std::size_t n) {
  const std::string bytes = readFile(file);
  std::size_t start = 0;
  for (std::size_t k = 1; k < n; ++k) start = bytes.find("\r\n", start) + 2;
  const std::size_t end = bytes.find("\r\n", start) + 2;
  writeFile(file, bytes.substr(0, end) + bytes.substr(start, end - start) + bytes.substr(end));
}

// ---- 1 and 6: a damaged or missing file is named, kept, and never written over ----

TEST(CareerSafety, ADamagedSaveFileIsKeptAndTheCareerGoesOnFromTheSaveBefore) {
  // After the England series the tournament program has saved; then one file is damaged. The
  // next start names the file and field, keeps the file as "<name>.bad", and goes on from the
  // save before the last one: the menu's save before the series, year 1, resumed.
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> spoil;
    const char* reported;  // the start of the report's row 4
  };
  const std::vector<Case> cases = {
      {"kav.pos", [](const fs::path& f) { writeFile(f, readFile(f).substr(0, readFile(f).size() / 2)); },
       "kavsaves\\kav.pos, line "},
      {"kav.pos", [](const fs::path& f) { fs::remove(f); }, "kavsaves\\kav.pos: file not found"},
      {"user.sav", [](const fs::path& f) { writeFile(f, "1\r\n2,1000,3\r\n"); }, "kavsaves\\user.sav, line 3, level"},
      // A line written twice shifts every field after it: a number where a text goes, or a file
      // that goes on after its last field, is damage, never values held in range.
      {"user.sav", [](const fs::path& f) { duplicateLine(f, 2); }, "kavsaves\\user.sav, line 3, startDate"},
      {"userteam.dat", [](const fs::path& f) { duplicateLine(f, 231); },
       "kavsaves\\userteam.dat, line 239, player 16 description"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.reported);
    fs::path dir = test::makeGameDirectory("safety-damaged");
    menuSaveBeforeTournament(dir, 1);
    const std::map<std::string, std::string> beforeTournament = filesOf(dir);
    tournamentSave(dir, [](SaveSetContents& set) { set.teams[kUser].internationalTable = {3, 0, 0}; });
    const fs::path damaged = saves(dir) / c.file;
    c.spoil(damaged);
    const bool present = fs::exists(damaged);
    const std::string damagedBytes = present ? readFile(damaged) : "";

    // The launcher reads user.sav and reports before the name; the menu, which reads all four,
    // finds kav.pos after the resume.
    const std::string reportKeys = R"(<when "Press Any Key To Continue..."> <shot report> x )";
    const std::string name = std::string("<when \"") + kResumePrompt + "\"> <Enter> ";
    // The launcher also finds a file missing beside the user record of a career in the menu.
    const bool launcherReports = std::string(c.file) == "user.sav" || !present;
    test::Run r = run(dir, "kavstart",
                      (launcherReports ? reportKeys + kTitleKey + name : kTitleKey + name + reportKeys) +
                          R"(<when "MAIN MENU"> <shot menu> q y)");
    ASSERT_EQ(r.exitCode, kav::kExitNormal) << r.stderrText;
    EXPECT_EQ(r.keysLeft(), 0) << "the run ended where its script ends";
    Dump report = parseDump(r.readDump("report.txt"));
    EXPECT_EQ(report.line(4).substr(1, std::string(c.reported).size()), c.reported);
    if (present) {
      EXPECT_NE(report.line(8).find(std::string("The damaged file is kept as kavsaves\\") + c.file + ".bad"), std::string::npos);
    } else {
      EXPECT_EQ(report.line(8).substr(1, 20), "The file is missing.");
    }
    EXPECT_NE(report.line(10).find("goes on from the save before the last one"), std::string::npos);
    EXPECT_EQ(menuYear(r, "menu"), "YEAR 1 ") << "the save before the series, resumed";

    // The damaged file is kept byte for byte beside the set.
    if (present) {
      EXPECT_EQ(readFile(saves(dir) / (std::string(c.file) + ".bad")), damagedBytes);
    }
    // The set went back to the menu's save before the series (then the menu saved at the quit).
    const std::map<std::string, std::string> now = filesOf(dir);
    EXPECT_EQ(now.at("userteam.dat"), beforeTournament.at("userteam.dat"));
    EXPECT_EQ(now.at("kav.sav"), beforeTournament.at("kav.sav"));
    EXPECT_EQ(userOnDisk(dir).year, 1);
    EXPECT_EQ(userOnDisk(dir).userName, "Jo Bloggs");
    EXPECT_EQ(positionOnDisk(dir).teams[kUser].internationalTable, (InternationalRow{0, 0, 0}));
  }
}

TEST(CareerSafety, WithNoSaveToGoBackToTheMenuWritesNothingAndTheNextStartBeginsANewCareer) {
  // The menu started by the tournament program, user.sav unreadable and no previous generation:
  // the menu must not take year 0 as a new career and write a nameless user.sav over it.
  fs::path dir = test::makeGameDirectory("safety-no-previous");
  menuSaveBeforeTournament(dir, 2);
  tournamentSave(dir, [](SaveSetContents&) {});
  for (const char* name : {"user.sav.prev", "userteam.dat.prev", "kav.sav.prev", "kav.pos.prev"}) fs::remove(saves(dir) / name);
  writeFile(saves(dir) / "user.sav", "2\r\n");
  const std::map<std::string, std::string> before = filesOf(dir);

  test::Run r = run(dir, "kavmenu.bin", R"(<when "Press Any Key To Continue..."> <shot report> x)");
  ASSERT_EQ(r.exitCode, kav::kExitNormal) << r.stderrText;
  EXPECT_EQ(r.keysLeft(), 0) << "the run ended where its script ends";
  Dump report = parseDump(r.readDump("report.txt"));
  EXPECT_EQ(report.line(4).substr(1, 51), "kavsaves\\user.sav, line 2, resumeFlag: the file end");
  EXPECT_NE(report.line(10).find("Nothing has been saved"), std::string::npos);
  std::map<std::string, std::string> after = filesOf(dir);
  EXPECT_EQ(after.at("user.sav.bad"), before.at("user.sav"));
  after.erase("user.sav.bad");
  std::map<std::string, std::string> untouched = before;
  untouched.erase("user.sav");
  EXPECT_EQ(after, untouched) << "nothing else was written or removed";

  // The next start can only begin a new career, without anything deleted by hand.
  test::Run next = run(dir, "kavstart", std::string(kTitleKey) + "<when \"" + kNewCareerPrompt + "\"> <shot prompt>");
  EXPECT_EQ(next.exitCode, kav::kExitScriptRanOut);
  EXPECT_TRUE(parseDump(next.readDump("prompt.txt")).contains(kNewCareerPrompt));
}

// ---- 2: the year's advance is saved before anything can stop the menu ----

TEST(CareerSafety, AMenuStoppedOnTheResultsShowsTheNewYearAtTheNextStartWithItsResultsBookedOnce) {
  fs::path dir = test::makeGameDirectory("safety-results-stop");
  menuSaveBeforeTournament(dir, 1);
  tournamentSave(dir, [](SaveSetContents& set) { set.teams[kUser].internationalTable = {3, 0, 0}; });
  EXPECT_EQ(userOnDisk(dir).resumeFlag, kResumeAfterTournament);

  // The player resumes through the launcher and stops on the results of year 1.
  test::Run stopped = resume(dir, R"(<when "INTERNATIONAL TOURNAMENT RESULTS : YEAR 1"> <shot results>)");
  ASSERT_EQ(stopped.exitCode, kav::kExitScriptRanOut) << stopped.stderrText;
  EXPECT_EQ(userOnDisk(dir).year, 2);
  EXPECT_EQ(userOnDisk(dir).resumeFlag, kResumeYearStands);
  const auto booked = tableOf(positionOnDisk(dir));
  int matches = 0;
  for (const InternationalRow& row : booked) matches += row[0] + row[1];
  EXPECT_EQ(matches, 3 + 20) << "the user's series and the quick results of year 1, once";

  // The next start shows year 2 and books nothing again.
  test::Run next = resume(dir, R"(<when "MAIN MENU"> <shot menu> q y)");
  ASSERT_EQ(next.exitCode, kav::kExitNormal) << next.stderrText;
  EXPECT_EQ(next.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(menuYear(next, "menu"), "YEAR 2 ");
  EXPECT_EQ(tableOf(positionOnDisk(dir)), booked);
}

TEST(CareerSafety, QualificationAndTheEndOfTheCycleAreSavedBeforeTheirScreens) {
  struct Case {
    int year;            // the year of the tournament just played
    const char* stopAt;  // the screen the player stops on
    int nextYear;
    std::function<void(const OnDisk&)> check;
  };
  const std::vector<Case> cases = {
      {3, R"(<when "RESULTS : YEAR 3"> x <when "Have Failed To Qualify">)", 4,
       [](const OnDisk& d) {
         EXPECT_EQ(d.position.nonQualifier, 6) << "Sri Lanka, last";
         EXPECT_EQ(d.position.tableLeader, kUser);
       }},
      {4, R"(<when "INTERNATIONAL END OF YEAR TABLE">)", 1,
       [](const OnDisk& d) {
         for (const TeamRecord& team : d.teams) EXPECT_EQ(team.internationalTable, (InternationalRow{0, 0, 0}));
         EXPECT_EQ(d.position.nonQualifier, -1);
         EXPECT_EQ(d.position.yearDraw[1], kUser) << "the new draw puts the user in England";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    fs::path dir = test::makeGameDirectory("safety-cycle-stop");
    menuSaveBeforeTournament(dir, c.year);
    tournamentSave(dir, [](SaveSetContents& set) {
      for (TeamRecord& team : set.teams) team.internationalTable = {5, 5, 0};
      set.teams[kUser].internationalTable = {9, 1, 0};
      set.teams[6].internationalTable = {1, 9, 0};
    });
    test::Run stopped = run(dir, "kavmenu.bin", c.stopAt);
    ASSERT_EQ(stopped.exitCode, kav::kExitScriptRanOut) << stopped.stderrText;
    EXPECT_EQ(userOnDisk(dir).year, c.nextYear);
    EXPECT_EQ(userOnDisk(dir).resumeFlag, kResumeYearStands);
    c.check(positionOnDisk(dir));
    test::Run next = resume(dir, R"(<when "MAIN MENU"> <shot menu> q y)");
    ASSERT_EQ(next.exitCode, kav::kExitNormal) << next.stderrText;
    EXPECT_EQ(next.keysLeft(), 0) << "the run ended where its script ends";
    EXPECT_EQ(menuYear(next, "menu"), "YEAR " + std::to_string(c.nextYear) + " ");
  }
}

// ---- 3: the sack cannot be dodged ----

// After year 3, the user's team last in the table.
void sackedCareer(const fs::path& dir) {
  menuSaveBeforeTournament(dir, 3);
  tournamentSave(dir, [](SaveSetContents& set) {
    for (TeamRecord& team : set.teams) team.internationalTable = {5, 5, 0};
    set.teams[kUser].internationalTable = {0, 10, 0};
  });
}

const char* kSackScreens = R"(<when "RESULTS : YEAR 3"> x <when "Giving You The Sack!"> x <when "AVERAGES"> C <when "CAREER PAGE"> x)";

TEST(CareerSafety, AProgramStoppedOnTheSackHasEndedTheCareer) {
  fs::path dir = test::makeGameDirectory("safety-sack");
  sackedCareer(dir);
  std::map<std::string, std::string> before = filesOf(dir);

  test::Run stopped = resume(dir, R"(<when "RESULTS : YEAR 3"> x <when "Giving You The Sack!"> <shot sack>)");
  ASSERT_EQ(stopped.exitCode, kav::kExitScriptRanOut) << stopped.stderrText;
  EXPECT_TRUE(parseDump(stopped.readDump("sack.txt")).contains("Giving You The Sack!"));
  // user.sav and the previous generation are gone; the rest stays byte for byte.
  std::map<std::string, std::string> after = filesOf(dir);
  EXPECT_FALSE(after.count("user.sav"));
  for (const char* name : {"userteam.dat", "kav.sav", "kav.pos"}) EXPECT_EQ(after.at(name), before.at(name)) << name;
  for (const char* name : {"user.sav.prev", "userteam.dat.prev", "kav.sav.prev", "kav.pos.prev"}) EXPECT_FALSE(after.count(name)) << name;

  test::Run next = run(dir, "kavstart", std::string(kTitleKey) + "<when \"Enter Your Name\"> <shot prompt>");
  EXPECT_EQ(next.exitCode, kav::kExitScriptRanOut);
  EXPECT_TRUE(parseDump(next.readDump("prompt.txt")).contains(kNewCareerPrompt)) << "the career has ended";
}

// ---- 4: FIFOs, devices and oversized files never hold a program up ----

TEST(CareerSafety, AFifoADeviceOrAnOversizedFileIsRefusedAtOnceAndSetAside) {
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> make;
    const char* what;
  };
  const std::vector<Case> cases = {
      {"kav.pos", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
      {"userteam.dat", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
      {"kav.sav", [](const fs::path& f) { writeFile(f, std::string(kMaxFileBytes + 1, '7')); }, "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::path dir = test::makeGameDirectory("safety-special");
    menuSaveBeforeTournament(dir, 2);
    tournamentSave(dir, [](SaveSetContents&) {});
    const std::map<std::string, std::string> good = filesOf(dir);
    fs::remove(saves(dir) / c.file);
    c.make(saves(dir) / c.file);

    // The menu, started as after the tournament, answers at once (no hang in the open, no read
    // until the memory runs out) with the file named, and goes on from the save before.
    test::Run r = run(dir, "kavmenu.bin", R"(<when "Press Any Key To Continue..."> <shot report> x <when "MAIN MENU"> <shot menu> q y)");
    ASSERT_EQ(r.exitCode, kav::kExitNormal) << r.stderrText;
    EXPECT_EQ(r.keysLeft(), 0) << "the run ended where its script ends";
    Dump report = parseDump(r.readDump("report.txt"));
    const std::string named = std::string("kavsaves\\") + c.file + ": ";
    EXPECT_EQ(report.line(4).substr(1, named.size()), named);
    EXPECT_NE(report.line(4).find(c.what), std::string::npos) << report.line(4);
    EXPECT_EQ(menuYear(r, "menu"), "YEAR 2 ");
    // The special file is kept beside the set as it was: the FIFO a FIFO, the link a link.
    struct stat st {};
    ASSERT_EQ(::lstat((saves(dir) / (std::string(c.file) + ".bad")).c_str(), &st), 0) << "kept beside the set";
    const std::string file = c.file;
    const bool keptAsItWas = file == "kav.pos"        ? S_ISFIFO(st.st_mode)
                             : file == "userteam.dat" ? S_ISLNK(st.st_mode)
                                                      : static_cast<std::size_t>(st.st_size) == kMaxFileBytes + 1;
    EXPECT_TRUE(keptAsItWas);
    // The files the menu never writes are those of the save before.
    for (const char* name : {"userteam.dat", "kav.sav"}) EXPECT_EQ(filesOf(dir).at(name), good.at(std::string(name) + ".prev")) << name;
  }
}

// ---- 5: values out of range are held within it, and written back so ----

TEST(CareerSafety, OutOfRangeValuesAreHeldInRangeAndWrittenBackSo) {
  fs::path dir = test::makeGameDirectory("safety-range");
  menuSaveBeforeTournament(dir, 2);
  tournamentSave(dir, [](SaveSetContents& set) {
    for (int p = 1; p <= kSquadSize; ++p) set.squad[static_cast<std::size_t>(p)].squadMark = kSquadMarkChosen;  // all 25
  });
  // A name of a megabyte and a sound flag of 7 in the user record.
  UserRecord user = userOnDisk(dir);
  std::string bytes = readFile(saves(dir) / "user.sav");
  bytes.replace(bytes.find(",-1,"), 4, ",7,");
  bytes.replace(bytes.find("\"Jo Bloggs\""), 11, "\"" + std::string(1000000, 'N') + "\"");
  writeFile(saves(dir) / "user.sav", bytes);

  test::Run r = resume(dir, R"(<when "RESULTS : YEAR 2"> x <when "MAIN MENU"> <shot menu> q y)");
  ASSERT_EQ(r.exitCode, kav::kExitNormal) << r.stderrText;
  EXPECT_EQ(r.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_EQ(menuYear(r, "menu"), "YEAR 3 ");
  UserRecord saved = userOnDisk(dir);
  EXPECT_EQ(saved.userName, std::string(13, 'N'));
  EXPECT_EQ(saved.soundOn, 0);
  EXPECT_LT(readFile(saves(dir) / "user.sav").size(), 100u);
  const OnDisk position = positionOnDisk(dir);
  EXPECT_EQ(position.position.squadList, squadListFromMarks(position.squad)) << "the default squad, each player once";
  std::set<int> listed(position.position.squadList.begin() + 1, position.position.squadList.end());
  EXPECT_EQ(listed.size(), 16u);
  EXPECT_EQ(listed, (std::set<int>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 23, 24}));
}

// ---- kill loops ----

// Runs the career menu in a child process in `dir`, with the script; the child ends itself at
// save step boundary `stopAt` (counted over the whole run) with 42. Returns the exit status.
int runMenuUntilStep(const fs::path& dir, const std::string& script, int stopAt) {
  return test::exitCodeInChild(dir, [&] {
    static int passed = 0;
    passed = 0;
    setSaveStepHook([stopAt](int, std::string_view) {
      if (passed++ == stopAt) ::_exit(42);
    });
    HarnessSettings settings;
    settings.scriptText = script;
    settings.seed = 1;
    try {
      const int code = test::runFlow(runCareerMenu, settings);
      if (code != test::kScreenReturned) return code == 0 ? 0 : 100 + code;
    } catch (...) {
    }
    return 121;
  });
}

// The same, killed with SIGKILL after `micros` microseconds; true when the kill landed.
bool killMenuAfter(const fs::path& dir, const std::string& script, int micros) {
  return test::killChildAfter(
      dir,
      [&] {
        HarnessSettings settings;
        settings.scriptText = script;
        settings.seed = 1;
        try {
          test::runFlow(runCareerMenu, settings);
        } catch (...) {
        }
      },
      micros);
}

int timedMicros(const std::function<void()>& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
}


TEST(CareerSafety, KillsThroughoutTheStartUpAfterATournamentNeverRollTheYearBack) {
  fs::path origin = test::makeGameDirectory("safety-kill-origin");
  menuSaveBeforeTournament(origin, 1);
  tournamentSave(origin, [](SaveSetContents& set) { set.teams[kUser].internationalTable = {3, 0, 0}; });
  const std::string menuScript = R"(<when "RESULTS : YEAR 1"> x <when "MAIN MENU"> q <when "QUIT(Y/N)?"> y)";
  // The next start: a key for the results when they come again, then the menu.
  const std::string nextStart = R"(x <when "MAIN MENU"> <shot menu> q y)";

  // What a start-up that is never stopped books: the reference table.
  fs::path dir = test::makeGameDirectory("safety-kill");
  copySet(origin, dir);
  const int runMicros = timedMicros([&] { ASSERT_EQ(runMenuUntilStep(dir, menuScript, 1 << 30), 0); });
  const auto reference = tableOf(positionOnDisk(dir));

  auto expectAdvanced = [&](const std::string& what) {
    test::Run next = resume(dir, nextStart);
    ASSERT_EQ(next.exitCode, kav::kExitNormal) << what << ": " << next.stderrText;
    EXPECT_EQ(next.keysLeft(), 0) << "the run ended where its script ends";
    EXPECT_EQ(menuYear(next, "menu"), "YEAR 2 ") << what;
    EXPECT_EQ(tableOf(positionOnDisk(dir)), reference) << what << ": year 1's results booked once";
  };

  int stepKills = 0;
  for (int step = 0;; ++step) {
    copySet(origin, dir);
    const int status = runMenuUntilStep(dir, menuScript, step);
    if (status == 0) break;  // the run went through without reaching this step
    ASSERT_EQ(status, 42) << "step " << step;
    ++stepKills;
    expectAdvanced("killed at save step " + std::to_string(step));
  }
  int screenStops = 0;
  for (const char* stop : {R"(<when "RESULTS : YEAR 1">)", R"(<when "RESULTS : YEAR 1"> x <when "MAIN MENU">)",
                           R"(<when "RESULTS : YEAR 1"> x <when "MAIN MENU"> q <when "QUIT(Y/N)?">)"}) {
    copySet(origin, dir);
    test::Run stopped = run(dir, "kavmenu.bin", stop);
    ASSERT_EQ(stopped.exitCode, kav::kExitScriptRanOut) << stop;
    ++screenStops;
    expectAdvanced(std::string("stopped at ") + stop);
  }
  // Random kills within the length of a whole run.
  std::mt19937 random(1999);
  std::uniform_int_distribution<int> delay(0, runMicros);
  int randomKills = 0;
  for (int round = 0; round < 40; ++round) {
    copySet(origin, dir);
    if (!killMenuAfter(dir, menuScript, delay(random))) continue;
    ++randomKills;
    expectAdvanced("killed at random, round " + std::to_string(round));
  }
  std::printf("year advance: %d kills at save steps, %d stops on screens, %d random kills\n", stepKills, screenStops,
              randomKills);
  EXPECT_GE(stepKills, 30) << "both saves of the run, step by step";
  EXPECT_GT(randomKills, 0);
}

TEST(CareerSafety, KillsThroughoutTheSackLeaveTheCareerEndedOrSackedAgain) {
  fs::path origin = test::makeGameDirectory("safety-sack-origin");
  sackedCareer(origin);
  fs::path dir = test::makeGameDirectory("safety-sack-kill");
  copySet(origin, dir);
  const int runMicros = timedMicros([&] { ASSERT_EQ(runMenuUntilStep(dir, kSackScreens, 1 << 30), 0); });

  // After a kill the next start either finds no career, or resumes it and sacks the user again.
  auto expectEnded = [&](const std::string& what) {
    test::Run next = run(dir, "kavstart", std::string(kTitleKey) + "<when \"Enter Your Name\"> <shot prompt>");
    ASSERT_EQ(next.exitCode, kav::kExitScriptRanOut) << what;
    if (!parseDump(next.readDump("prompt.txt")).contains(kNewCareerPrompt)) {
      test::Run again = resume(dir, kSackScreens);
      ASSERT_EQ(again.exitCode, kav::kExitNormal) << what << ": " << again.stderrText;
      EXPECT_EQ(again.keysLeft(), 0) << "the run ended where its script ends";
      EXPECT_FALSE(fs::exists(saves(dir) / "user.sav")) << what;
    }
    EXPECT_FALSE(fs::exists(saves(dir) / "user.sav")) << what << ": the career has ended";
  };

  int stepKills = 0;
  for (int step = 0;; ++step) {
    copySet(origin, dir);
    const int status = runMenuUntilStep(dir, kSackScreens, step);
    if (status == 0) break;
    ASSERT_EQ(status, 42) << "step " << step;
    ++stepKills;
    expectEnded("killed at save step " + std::to_string(step));
  }
  int screenStops = 0;
  for (const char* stop : {R"(<when "RESULTS : YEAR 3">)", R"(<when "RESULTS : YEAR 3"> x <when "Sack!">)",
                           R"(<when "RESULTS : YEAR 3"> x <when "Sack!"> x <when "AVERAGES">)",
                           R"(<when "RESULTS : YEAR 3"> x <when "Sack!"> x <when "AVERAGES"> C <when "CAREER PAGE">)"}) {
    copySet(origin, dir);
    test::Run stopped = run(dir, "kavmenu.bin", stop);
    ASSERT_EQ(stopped.exitCode, kav::kExitScriptRanOut) << stop;
    ++screenStops;
    EXPECT_FALSE(fs::exists(saves(dir) / "user.sav")) << "stopped at " << stop;
    expectEnded(std::string("stopped at ") + stop);
  }
  std::mt19937 random(2001);
  std::uniform_int_distribution<int> delay(0, runMicros);
  int randomKills = 0;
  for (int round = 0; round < 30; ++round) {
    copySet(origin, dir);
    if (!killMenuAfter(dir, kSackScreens, delay(random))) continue;
    ++randomKills;
    expectEnded("killed at random, round " + std::to_string(round));
  }
  std::printf("sack: %d kills at save steps, %d stops on screens, %d random kills\n", stepKills, screenStops, randomKills);
  EXPECT_GE(stepKills, 8) << "the save that ends the career, step by step";
  EXPECT_GT(randomKills, 0);
}

}  // namespace
}  // namespace kav
