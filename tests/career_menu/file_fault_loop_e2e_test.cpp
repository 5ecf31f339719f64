// A disk that fails once, at every file call of a run: the tournament program's run with its
// keepings after each match and its save at the end of the year, a tournament kept after its
// first match carried on to its end, the career menu's start-up after a tournament, the menu's save before the next
// tournament and the launcher's new career over an old one. For every N the whole program runs
// headless with its N-th file call failing once (KAV_FAIL_FILE_CALL, the host's test hook), with
// EIO and with ENOSPC, until a run no longer reaches an N-th call. After each run the save set
// on the disk is one the clean run commits, the message names the file that failed and tells the
// truth about what was saved, and the next start, without the fault, goes on from there: no
// career lost, no year rolled back past the last commit.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "common/files/safe_save.h"
#include "scorebook/scorebook_files.h"
#include "common/harness/exit_codes.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/career_saves.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::filesOf;
using test::parseDump;
using SetFiles = std::map<std::string, std::string>;

enum class Scenario { TournamentSave, ResumedStart, MenuStartUp, MenuSave, NewCareer };

struct LoopCase {
  Scenario scenario;
  const char* name;
  int error;
  const char* errorName;
};

// A save set the clean run commits on its way, with what the next start must show from it.
struct Committed {
  const char* what;
  SetFiles files;
  std::string nextYear;  // "YEAR 2 " on the menu, or empty: the next start asks for a new name
  bool saved = false;    // a save of the faulted program's own has made it
};

// The program, its script, and the game directory it runs in, for one scenario.
struct ScenarioRun {
  std::string program;
  std::string script;
  fs::path dir;  // with stand-ins for the program it hands over to
};

std::string menuScript() {
  // The save at quit may tell that the scorebook is behind, or that it failed: a key answers it.
  return R"(<answer until "MAIN MENU" within 60> <on ""> x </answer> q <when "QUIT(Y/N)?"> y <when "Press Any Key To Continue..."> x)";
}

// The next start through the launcher, to the main menu, whose year is shot as "menu".
const char* kResumeToTheMenu =
    R"(<answer until "MAIN MENU" within 60> <on "Restore Saved Position"> <Enter> <on ""> x </answer> <shot menu>)";
// The same when a tournament is kept: it is carried on and played to its end first.
const std::string kCarryOnToTheMenu =
    test::wholeRunAnswers("MAIN MENU", 3000000, "<Space>",
                          "  <on \"Restore Saved Position\"> <Enter>\n  <on \"C - Continue\"> C\n") +
    "<shot menu>";
const char* kToTheNamePrompt = R"(<answer until "Enter Your Name" within 10> <on ""> x </answer> <shot prompt>)";

// Whether the text names a file of the game or of the save set.
bool namesAFile(const std::string& text) {
  static const std::regex file(
      R"((kavsaves\\[a-z.]+|kav\.dat|kavteams\.dat|kavmatch\.dat|kavteams\\[a-z]+\.dat|TEST\.DAT|kavsaves|scorebook|the game directory))");
  return std::regex_search(text, file);
}

const char* const kSetNames[] = {"user.sav", "userteam.dat", "kav.sav", "kav.pos"};

// The four files of the set, or of its previous generation, with the ".prev" taken off.
SetFiles currentOf(const SetFiles& files) {
  SetFiles set;
  for (const char* name : kSetNames) {
    if (files.count(name)) set[name] = files.at(name);
  }
  return set;
}
SetFiles previousOf(const SetFiles& files) {
  SetFiles set;
  for (const char* name : kSetNames) {
    if (files.count(std::string(name) + ".prev")) set[name] = files.at(std::string(name) + ".prev");
  }
  return set;
}

// The scorebook's files of the matches, which the saves write with the set. career.csv, the
// players' statistics, is no record of a match: rewritten whole at every save, it waits for the
// next save when the files it is counted from cannot be read now.
SetFiles scorebookOf(const SetFiles& files) {
  SetFiles book;
  for (const auto& [name, bytes] : files) {
    if (name.rfind("scorebook/", 0) == 0 && name != "scorebook/career.csv") book[name] = bytes;
  }
  return book;
}

// The names of the files that differ between two scorebooks.
std::string differingNames(const SetFiles& a, const SetFiles& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    if (!b.count(name) || b.at(name) != bytes) names += " " + name;
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names += " (no " + name + ")";
  }
  return names;
}

// Whether the four files are a whole generation some committed state holds, as its set or as
// its previous generation.
bool isGeneration(const SetFiles& four, const std::vector<Committed>& states) {
  if (four.size() != 4) return false;
  for (const Committed& s : states) {
    if (currentOf(s.files) == four || previousOf(s.files) == four) return true;
  }
  return false;
}

// The files of a game directory with the scorebook brought up to the entries a save kept due, as
// the next save that can write it does (on a copy: the directory itself is left as it is). The
// due file itself is left out.
SetFiles caughtUp(const fs::path& dir, const fs::path& copy) {
  test::copySet(dir, copy);
  test::inDirectory(copy, [] {
    const FileError e = catchUpScorebook();
    EXPECT_TRUE(e.ok()) << e.message();
  });
  SetFiles files = filesOf(copy);
  files.erase("scorebook.due");
  return files;
}

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name << ", " << c.errorName; }

class FileFaultLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(FileFaultLoop, NoCareerLostNoRollBackAndTheTruthAboutWhatWasSaved) {
  const LoopCase& c = GetParam();
  // The origin: the save set before the run; the work directory runs the program; the next
  // directory, with every real program, makes the next start.
  ScenarioRun run;
  fs::path origin;
  std::vector<Committed> states;
  switch (c.scenario) {
    case Scenario::TournamentSave: {
      origin = test::makeGameDirectory("fault-tourn-origin");
      // Five overs a side: the file calls are those of any series, and the runs stay quick
      // (each kept tournament is carried on to its end).
      SaveSetContents set = test::menuSaveBeforeTournament(origin, 1);
      set.master.oversOfKind.fill(5);
      test::writeFile(test::savesOf(origin) / "kav.sav", writeMasterStats(set.master, set.teams));
      run = {"kavtourn.bin", test::wholeRunAnswers("MENU STARTED", 2000000) + "x\n",
             test::makeGameDirectoryWithMenuStandIn("fault-tourn")};
      states.push_back({"the menu's save before the series", filesOf(origin), "YEAR 1 ", false});
      break;
    }
    case Scenario::ResumedStart: {
      // The series kept after its first match (stopped there with F9 and S), over five overs a
      // side; the tournament program carries it on and plays it to its end.
      origin = test::makeGameDirectoryWithMenuStandIn("fault-resume-origin");
      SaveSetContents set = test::menuSaveBeforeTournament(origin, 1);
      set.master.oversOfKind.fill(5);
      test::writeFile(test::savesOf(origin) / "kav.sav", writeMasterStats(set.master, set.teams));
      const test::Run first = test::runInGameDirectory(
          origin, "kavtourn.bin",
          test::wholeRunAnswers("Press 'C' to continue...", 300000) +
              "C\n<answer until \"Begin Next Match\" within 400> <on \"\"> <Space> </answer>\n<F9> <when \"QUIT(Y/N)?\"> S\n");
      ASSERT_EQ(first.exitCode, kExitNormal) << first.stderrText;
      ASSERT_TRUE(fs::exists(test::savesOf(origin) / "run.sav"));
      run = {"kavtourn.bin", test::wholeRunAnswers("MENU STARTED", 2000000) + "x\n",
             test::makeGameDirectoryWithMenuStandIn("fault-resume")};
      states.push_back({"the series kept after its first match", filesOf(origin), "YEAR 2 ", false});
      break;
    }
    case Scenario::MenuStartUp:
    case Scenario::MenuSave: {
      origin = test::makeGameDirectory("fault-menu-origin");
      test::menuSaveBeforeTournament(origin, 1);
      test::tournamentSave(origin, [](SaveSetContents& set) { set.teams[test::kSafetyUser].internationalTable = {3, 0, 0}; });
      if (c.scenario == Scenario::MenuStartUp) {
        run = {"kavmenu.bin", menuScript(), test::makeGameDirectory("fault-menu")};
        states.push_back({"the tournament's save of year 1", filesOf(origin), "YEAR 2 ", false});
        // The start-up's own save, with the year moved on, before the menu is shown.
        test::copySet(origin, run.dir);
        test::Run upToMenu = test::runInGameDirectory(run.dir, "kavmenu.bin", R"(<answer until "MAIN MENU" within 40> <on ""> x </answer>)");
        ASSERT_EQ(upToMenu.exitCode, kExitScriptRanOut) << upToMenu.stderrText;
        states.push_back({"the start-up's save of year 2", filesOf(run.dir), "YEAR 2 ", true});
      } else {
        // The career resumed in year 2 as the start-up after the tournament left it; the menu's
        // save is the one before the next tournament.
        test::Run upToMenu = test::runInGameDirectory(origin, "kavmenu.bin", R"(<answer until "MAIN MENU" within 40> <on ""> x </answer>)");
        ASSERT_EQ(upToMenu.exitCode, kExitScriptRanOut) << upToMenu.stderrText;
        run = {"kavmenu.bin", R"(<answer until "TOURNAMENT STARTED" within 20> <on "MAIN MENU"> 1 <on ""> x </answer> x)",
               test::makeGameDirectory("fault-menu-save", test::tournamentStandIn())};
        states.push_back({"the start-up's save of year 2", filesOf(origin), "YEAR 2 ", false});
      }
      break;
    }
    case Scenario::NewCareer: {
      origin = test::makeGameDirectory("fault-new-origin");
      test::menuSaveBeforeTournament(origin, 2);
      run = {"kavstart",
             R"(<answer until "MENU STARTED" within 60> <on "Select The Team"> <Space> <on "Restore Saved Position"> "Newbie" <Enter> <on ""> x </answer> x)",
             test::makeGameDirectoryWithMenuStandIn("fault-new")};
      states.push_back({"the old career, in year 2", filesOf(origin), "YEAR 2 ", false});
      break;
    }
  }
  const fs::path next = test::makeGameDirectory("fault-next");
  const fs::path caughtUpDir = test::scratchDirectory("fault-caught-up");

  // The clean run: what it commits at its end.
  test::copySet(origin, run.dir);
  {
    test::Run clean = test::runInGameDirectory(run.dir, run.program, run.script);
    ASSERT_EQ(clean.exitCode, kExitNormal) << clean.stderrText;
    const bool newCareer = c.scenario == Scenario::NewCareer;
    states.push_back({"the clean run's last save", filesOf(run.dir), newCareer ? "" : "YEAR 2 ", true});
  }

  int runs = 0;
  int failedCalls = 0;
  int recordsLost = 0;
  int careersLost = 0;
  int rollBacks = 0;
  int savedRuns = 0;
  int keptDue = 0;
  int completedLater = 0;
  int nothingSaved = 0;
  int resumedRuns = 0;
  for (int n = 1;; ++n) {
    test::copySet(origin, run.dir);
    test::RunOptions options;
    options.gameDir = run.dir;
    options.env["KAV_FAIL_FILE_CALL"] = std::to_string(n) + ":" + c.errorName;
    const test::Run faulted = test::runHeadless((run.dir / run.program).string(), run.script, options);
    ++runs;
    const bool fired = faulted.stderrText.find("file call " + std::to_string(n) + " failed with error") != std::string::npos;
    if (!fired) {
      // The run made fewer than n calls: it is the clean run, and the loop is done.
      EXPECT_EQ(filesOf(run.dir), states.back().files) << "n " << n;
      break;
    }
    ++failedCalls;
    SCOPED_TRACE("file call " + std::to_string(n) + " failed with " + c.errorName);
    ASSERT_TRUE(faulted.exitCode == kExitNormal || faulted.exitCode == kExitScriptRanOut) << faulted.stderrText;
    const std::string shown = faulted.readDump("last.txt");
    // A save made without the scorebook, whose matches are kept due, has saved the career.
    const bool reachedTheEnd = shown.find("STARTED") != std::string::npos || shown.find("THE SCOREBOOK IS BEHIND") != std::string::npos ||
                               (c.scenario == Scenario::MenuStartUp && faulted.exitCode == kExitNormal &&
                                shown.find("Press Any Key") == std::string::npos);
    const bool saysNothingSaved =
        shown.find("Nothing has been saved") != std::string::npos || shown.find("Nothing has been written") != std::string::npos;
    const bool saysCompletedLater = shown.find("saved and will be completed at the next start") != std::string::npos;

    // What the next start finds once it has finished or undone an interrupted save, with the
    // scorebook brought up to the entries a save kept due (as the next save does).
    test::inDirectory(run.dir, [] { ASSERT_TRUE(recoverSaveSet().ok()); });
    const SetFiles onDisk = caughtUp(run.dir, caughtUpDir);
    // The set is one the clean run commits; its previous generation is that state's, or an
    // earlier whole one (a save that could not read the set before it keeps the previous
    // generation it had).
    const Committed* state = nullptr;
    bool setOnly = false;  // the set matches a state, its scorebook does not
    for (const Committed& s : states) {
      const bool previousWhole = previousOf(onDisk).empty() ? previousOf(s.files).empty()  // a new career has none
                                                            : isGeneration(previousOf(onDisk), states);
      if (currentOf(s.files) == currentOf(onDisk) && previousWhole) {
        state = &s;
        setOnly = scorebookOf(s.files) != scorebookOf(onDisk);
      }
    }
    if (state != nullptr && setOnly) {
      ++recordsLost;
      ADD_FAILURE() << "the save set is " << state->what << ", but its scorebook is not, even brought up to what is due:"
                    << differingNames(scorebookOf(onDisk), scorebookOf(state->files)) << "\n"
                    << shown;
      continue;
    }
    if (state == nullptr) {
      ++careersLost;
      std::string differences;
      for (const Committed& s : states) {
        differences += "\n  from " + std::string(s.what) + ":";
        for (const auto& [name, bytes] : onDisk) {
          if (!s.files.count(name) || s.files.at(name) != bytes) differences += " " + name;
        }
        for (const auto& [name, bytes] : s.files) {
          if (!onDisk.count(name)) differences += " (no " + name + ")";
        }
      }
      ADD_FAILURE() << "the save set on the disk is none that the clean run commits; it differs" << differences << "\n"
                    << shown;
      continue;
    }
    if (reachedTheEnd) {
      ++savedRuns;
      if (fs::exists(test::savesOf(run.dir) / "scorebook.due")) ++keptDue;
      EXPECT_EQ(state, &states.back()) << "the run went on as if saved, but the disk holds " << state->what;
    } else {
      EXPECT_TRUE(namesAFile(shown)) << "the message names the file:\n" << shown;
      EXPECT_TRUE(saysNothingSaved || saysCompletedLater) << "the message says what was saved:\n" << shown << "exit " << faulted.exitCode << faulted.stderrText;
      if (saysCompletedLater) {
        ++completedLater;
        EXPECT_TRUE(state->saved) << "said to be saved, but the disk holds " << state->what;
      } else if (saysNothingSaved) {
        ++nothingSaved;
        EXPECT_NE(state, &states.back()) << "said to be not saved, but the disk holds " << state->what;
      }
    }

    // The next start, without the fault.
    test::copySet(run.dir, next);
    if (fs::exists(test::savesOf(next) / "run.sav")) {
      // A tournament kept after a finished match: the next start carries it on, whole (never
      // set aside as damaged), to its end; the career menu then moves on to the next year.
      ++resumedRuns;
      const test::Run carried = test::runInGameDirectory(next, "kavstart", kCarryOnToTheMenu);
      EXPECT_EQ(carried.stderrText.find("cannot be carried on"), std::string::npos) << carried.stderrText;
      if (carried.exitCode != kExitScriptRanOut || !parseDump(carried.readDump("menu.txt")).contains("MAIN MENU")) {
        ++careersLost;
        ADD_FAILURE() << "the next start did not carry the tournament on to the menu:\n" << carried.readDump("last.txt");
      } else if (test::menuYear(carried, "menu") != "YEAR 2 ") {
        ++rollBacks;
        ADD_FAILURE() << "the tournament carried on ends in " << test::menuYear(carried, "menu");
      }
      continue;
    }
    if (state->nextYear.empty()) {
      const test::Run again = test::runInGameDirectory(next, "kavstart", kToTheNamePrompt);
      EXPECT_TRUE(parseDump(again.readDump("prompt.txt")).contains(test::kNewCareerPrompt));
      EXPECT_NE(test::readFile(test::savesOf(next) / "user.sav").find("\"Newbie\""), std::string::npos);
      continue;
    }
    const test::Run again = test::runInGameDirectory(next, "kavstart", kResumeToTheMenu);
    if (again.exitCode != kExitScriptRanOut || !parseDump(again.readDump("menu.txt")).contains("MAIN MENU")) {
      ++careersLost;
      ADD_FAILURE() << "the next start did not resume the career:\n" << again.readDump("last.txt");
      continue;
    }
    const std::string year = test::menuYear(again, "menu");
    if (year != state->nextYear) {
      ++rollBacks;
      ADD_FAILURE() << "the next start shows " << year << " after " << state->what;
    }
  }
  std::printf("%s, %s: %d runs, %d file calls failed, %d careers lost or sets torn, %d roll-backs, %d with match "
              "records lost (%d went on saved, %d of them with the scorebook kept due, %d said nothing was saved, %d said "
              "to be completed at the next start; %d kept tournaments carried on)\n",
              c.name, c.errorName, runs, failedCalls, careersLost, rollBacks, recordsLost, savedRuns, keptDue, nothingSaved,
              completedLater, resumedRuns);
  EXPECT_GT(failedCalls, 10) << "the run's file calls were reached";
  EXPECT_EQ(careersLost, 0);
  EXPECT_EQ(recordsLost, 0);
  EXPECT_EQ(rollBacks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFileCall, FileFaultLoop,
    ::testing::Values(LoopCase{Scenario::TournamentSave, "tournament's save", EIO, "EIO"},
                      LoopCase{Scenario::TournamentSave, "tournament's save", ENOSPC, "ENOSPC"},
                      LoopCase{Scenario::ResumedStart, "kept tournament carried on", EIO, "EIO"},
                      LoopCase{Scenario::ResumedStart, "kept tournament carried on", ENOSPC, "ENOSPC"},
                      LoopCase{Scenario::MenuStartUp, "menu's start-up after a tournament", EIO, "EIO"},
                      LoopCase{Scenario::MenuStartUp, "menu's start-up after a tournament", ENOSPC, "ENOSPC"},
                      LoopCase{Scenario::MenuSave, "menu's save", EIO, "EIO"},
                      LoopCase{Scenario::MenuSave, "menu's save", ENOSPC, "ENOSPC"},
                      LoopCase{Scenario::NewCareer, "launcher's new career", EIO, "EIO"},
                      LoopCase{Scenario::NewCareer, "launcher's new career", ENOSPC, "ENOSPC"}),
    [](const ::testing::TestParamInfo<LoopCase>& param) {
      std::string name;
      for (const char* p = param.param.name; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name + param.param.errorName;
    });

// ---- a kill at the file calls of the tournament's save, then a start whose N-th call fails ----

// Whether two game directories' files hold the same career: the three files the launcher never
// writes byte for byte, and the year of the user record (which the launcher's resume rewrites).
bool sameCareer(const SetFiles& a, const SetFiles& b) {
  for (const char* name : {"userteam.dat", "kav.sav", "kav.pos"}) {
    if (!a.count(name) || !b.count(name) || a.at(name) != b.at(name)) return false;
  }
  auto year = [](const SetFiles& files) {
    return files.count("user.sav") ? files.at("user.sav").substr(0, files.at("user.sav").find("\r\n")) : std::string("none");
  };
  return year(a) == year(b);
}

// The tournament program is killed (SIGKILL at a file call, the host's hook) at the calls of its
// save at the end of the series (the 80 calls before its commit record is in place and all after
// it): every third call, and every call around the one that puts the commit record in place.
// Each kill is followed by a start through the launcher whose N-th file call fails once with
// EIO, N sampled (every fourth while the commit record stands on the disk, every twelfth
// otherwise, each kill starting at another N so that the samples of
// neighbouring kills cover the calls between them). After each start the set is recovered and
// its scorebook brought up to date as the next start and save do: it must be the set of the
// last commit before the kill (no career lost, no set torn, none rolled back past that commit),
// with every match record of that commit in the scorebook.
TEST(KillThenFaultedStart, NoCareerLostNoRollBackNoMatchRecordLostNoTornSet) {
  const fs::path origin = test::makeGameDirectory("kill-loop-origin");
  test::menuSaveBeforeTournament(origin, 1);
  const fs::path tourn = test::makeGameDirectoryWithMenuStandIn("kill-loop-tourn");
  const std::string tournamentScript = test::wholeRunAnswers("MENU STARTED", 2000000) + "x\n";
  test::copySet(origin, tourn);
  const test::Run clean = test::runInGameDirectory(tourn, "kavtourn.bin", tournamentScript);
  ASSERT_EQ(clean.exitCode, kExitNormal) << clean.stderrText;
  const SetFiles committed = filesOf(tourn);
  const SetFiles before = filesOf(origin);
  ASSERT_FALSE(sameCareer(committed, before));

  const fs::path check = test::scratchDirectory("kill-loop-check");
  // The files a start finds after a clean recovery, with the scorebook caught up.
  auto recovered = [&](const fs::path& dir) {
    test::copySet(dir, check);
    test::inDirectory(check, [] {
      const FileError e = recoverSaveSet();
      EXPECT_TRUE(e.ok()) << e.message();
      const FileError caught = catchUpScorebook();
      EXPECT_TRUE(caught.ok()) << caught.message();
    });
    return filesOf(check);
  };
  // The tournament's run killed at its k-th file call; false when the run made fewer calls.
  auto killAt = [&](int k) {
    test::copySet(origin, tourn);
    test::RunOptions options;
    options.gameDir = tourn;
    options.env["KAV_FAIL_FILE_CALL"] = std::to_string(k) + ":KILL";
    const test::Run r = test::runHeadless((tourn / "kavtourn.bin").string(), tournamentScript, options);
    return r.stderrText.find("killed the program") != std::string::npos;
  };
  // The first call whose kill leaves the new set: its commit record is in place.
  int low = 1;
  int high = 4096;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    const bool killed = killAt(middle);
    (!killed || sameCareer(recovered(tourn), committed) ? high : low) = middle;
  }
  const int commitCall = high;

  const fs::path start = test::makeGameDirectoryWithMenuStandIn("kill-loop-start");
  const std::string startScript =
      R"(<answer until "MENU STARTED" within 60> <on "Restore Saved Position"> <Enter> <on ""> x </answer> x)";
  int kills = 0;
  int starts = 0;
  int careersLost = 0;
  int rollBacks = 0;
  int recordsLost = 0;
  int tornSets = 0;
  // The end of the year's save: its files written, its commit record, the renames and the rest.
  for (int k = commitCall > 80 ? commitCall - 80 : 1;; ++k) {
    const bool nearTheCommit = k >= commitCall - 3 && k <= commitCall + 6;
    if (!nearTheCommit && k % 3 != 0) continue;
    if (!killAt(k)) break;
    ++kills;
    const SetFiles lastCommit = recovered(tourn);
    const bool newSet = sameCareer(lastCommit, committed);
    if (!newSet && !sameCareer(lastCommit, before)) {
      ++tornSets;
      ADD_FAILURE() << "killed at call " << k << ", a clean start finds neither the set before nor after";
      continue;
    }
    const SetFiles& expected = newSet ? committed : before;
    const int stride = fs::exists(test::savesOf(tourn) / "commit.kav") ? 4 : 12;
    for (int n = 1 + k % stride;; n += stride) {
      test::copySet(tourn, start);
      test::RunOptions options;
      options.gameDir = start;
      options.env["KAV_FAIL_FILE_CALL"] = std::to_string(n) + ":EIO";
      const test::Run r = test::runHeadless((start / "kavstart").string(), startScript, options);
      if (r.stderrText.find("file call " + std::to_string(n) + " failed") == std::string::npos) break;
      ++starts;
      SCOPED_TRACE("killed at call " + std::to_string(k) + ", then the start's call " + std::to_string(n) + " failing");
      // A start that hands over to a kept tournament plays on past this short script: it stalls.
      EXPECT_TRUE(r.exitCode == kExitNormal || r.exitCode == kExitScriptRanOut || r.exitCode == kExitStall)
          << "exit " << r.exitCode << " " << r.stderrText;
      const SetFiles after = recovered(start);
      if (!after.count("user.sav")) {
        ++careersLost;
        ADD_FAILURE() << "no user record is left";
      } else if (newSet && sameCareer(after, before)) {
        ++rollBacks;
        ADD_FAILURE() << "the set is rolled back past its last commit";
      } else if (!sameCareer(after, expected)) {
        ++tornSets;
        ADD_FAILURE() << "the set is neither the one before the kill's commit nor after it";
      } else if (newSet && scorebookOf(after) != scorebookOf(committed)) {
        ++recordsLost;
        ADD_FAILURE() << "match records lost:" << differingNames(scorebookOf(after), scorebookOf(committed));
      }
    }
  }
  std::printf("tournament's run killed at %d calls (its commit record in place from call %d), %d starts with one call "
              "failing: %d careers lost, %d roll-backs past the last commit, %d with match records lost, %d torn sets\n",
              kills, commitCall, starts, careersLost, rollBacks, recordsLost, tornSets);
  EXPECT_GT(kills, 20);
  EXPECT_GT(starts, 100);
  EXPECT_EQ(careersLost, 0);
  EXPECT_EQ(rollBacks, 0);
  EXPECT_EQ(recordsLost, 0);
  EXPECT_EQ(tornSets, 0);
}

}  // namespace
}  // namespace kav
