// The ways a faulty disk or a damaged file could still lose a career, roll it back or lock the
// player out, end to end through the harness, one table of cases: a user.sav cut after its
// second line before a tournament, a year outside the cycle after one, values outside their
// ranges, files that disagree (at the tournament's start and at the menu's), a passing I/O
// error at the menu's first open, a damaged kav.dat at a new career, and a
// save whose renames fail after its commit record. Each case sets up the save set as the
// programs leave it, spoils it, runs the program, checks the files byte for byte, and shows
// where the next start through kavstart goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "scorebook/scorebook_csv.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/career_saves.h"
#include "tests/support/csv_rows.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::filesOf;
using test::parseDump;
using test::readFile;
using test::savesOf;
using test::writeFile;
using SetFiles = std::map<std::string, std::string>;

// The line `line` (from 1) of a file's bytes replaced.
std::string withLine(std::string bytes, int line, const std::string& text) {
  std::size_t start = 0;
  for (int l = 1; l < line; ++l) start = bytes.find("\r\n", start) + 2;
  return bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

// The bytes of a file up to the end of its line `line`.
std::string cutAfterLine(const std::string& bytes, int line) {
  std::size_t end = 0;
  for (int l = 0; l < line; ++l) end = bytes.find("\r\n", end) + 2;
  return bytes.substr(0, end);
}

std::string onlyFile(const SetFiles& files, const std::string& name) { return files.count(name) ? files.at(name) : "<none>"; }

// The four files of the set with ".prev" taken off the names of the previous generation.
SetFiles previousGeneration(const SetFiles& files) {
  SetFiles previous;
  for (const char* name : {"user.sav", "userteam.dat", "kav.sav", "kav.pos"}) previous[name] = onlyFile(files, std::string(name) + ".prev");
  return previous;
}
SetFiles currentSet(const SetFiles& files) {
  SetFiles set;
  for (const char* name : {"user.sav", "userteam.dat", "kav.sav", "kav.pos"}) set[name] = onlyFile(files, name);
  return set;
}

// Where the next start through the launcher goes: the year on the main menu ("YEAR 2 "), or
// the prompt of a new career (empty year).
std::string startAgain(const fs::path& dir, bool reportFirst, bool newCareer) {
  std::string script = reportFirst ? R"(<when "Press Any Key To Continue..."> <shot report> x )" : "";
  script += R"(x <when "Enter Your Name"> <shot prompt>)";
  if (!newCareer) script += R"( <Enter> <answer until "MAIN MENU" within 40> <on ""> x </answer> <shot menu>)";
  const test::Run r = test::runInGameDirectory(dir, "kavstart", script);
  EXPECT_EQ(r.exitCode, kExitScriptRanOut) << r.stderrText << r.readDump("last.txt");
  if (reportFirst) {
    EXPECT_TRUE(parseDump(r.readDump("report.txt")).contains("The career goes on from the save before the last one."))
        << r.readDump("report.txt");
  }
  const bool askedForANewCareer = parseDump(r.readDump("prompt.txt")).contains(test::kNewCareerPrompt);
  EXPECT_EQ(askedForANewCareer, newCareer) << r.readDump("prompt.txt");
  if (newCareer || askedForANewCareer) return "";
  return test::menuYear(r, "menu");
}

const char* const kDataFiles[] = {"kav.dat", "kavteams.dat", "kavmatch.dat"};

std::string untilMenuStandIn() { return test::wholeRunAnswers("MENU STARTED", 2000000) + "x\n"; }

struct FaultCase {
  const char* name;
  // Makes the save set in `dir` (a game directory with every real program) and spoils it.
  std::function<void(const fs::path& dir)> setUp;
  const char* program;  // run in a game directory whose next program is a stand-in
  std::string script;
  std::string failingCalls;        // KAV_FAIL_FILE_CALL, or empty
  std::vector<std::string> shown;  // texts the run's last screen shows
  // Checks the files after the run against those before it.
  std::function<void(const SetFiles& before, const SetFiles& after)> files;
  bool nextReportsDamage;  // the next start names a damaged file and goes on from the save before
  std::string nextYear;    // the year the next start shows; empty: it asks for a new career
  // Checks the game directory after the next start, when the case has more to show there.
  std::function<void(const fs::path& dir)> afterNext = {};
};

// The tournament program's save of year 1's results over the menu's save before the series.
void afterTheSeries(const fs::path& dir) {
  test::menuSaveBeforeTournament(dir, 1);
  test::tournamentSave(dir, [](SaveSetContents& set) { set.teams[test::kSafetyUser].internationalTable = {3, 0, 0}; });
}

void spoil(const fs::path& dir, const std::string& name, const std::function<std::string(std::string)>& change) {
  const fs::path file = savesOf(dir) / name;
  writeFile(file, change(readFile(file)));
}

// The commit record stands and no file of the saved set waiting to be put in place is lost: each
// is still beside its file or has been renamed into place.
void nothingDiscarded(const SetFiles& before, const SetFiles& after) {
  EXPECT_EQ(onlyFile(after, "commit.kav"), onlyFile(before, "commit.kav"));
  for (const auto& [name, bytes] : before) {
    if (name.size() < 4 || name.substr(name.size() - 4) != ".new") continue;
    const std::string placed = name.substr(0, name.size() - 4);
    EXPECT_TRUE(onlyFile(after, name) == bytes || onlyFile(after, placed) == bytes) << name;
  }
}

// The damaged file kept aside byte for byte, and the save before in the set's place, used once.
std::function<void(const SetFiles&, const SetFiles&)> setAsideFor(const std::string& name) {
  return [name](const SetFiles& before, const SetFiles& after) {
    EXPECT_EQ(onlyFile(after, name + ".bad"), onlyFile(before, name)) << "kept byte for byte";
    EXPECT_EQ(currentSet(after), previousGeneration(before)) << "the save before, used once";
    EXPECT_FALSE(after.count(name + ".prev"));
  };
}

// Nothing was written, renamed or deleted.
void unchanged(const SetFiles& before, const SetFiles& after) { EXPECT_EQ(after, before); }

// The field spoiled in user.sav after the series: refused, set aside, and the career goes on
// from the menu's save before the series.
FaultCase yearCase(const char* name, const std::string& year) {
  return {name,
          [year](const fs::path& dir) {
            afterTheSeries(dir);
            spoil(dir, "user.sav", [&](const std::string& b) { return withLine(b, 1, year); });
          },
          "kavmenu.bin",
          R"(<when "Press Any Key To Continue..."> <shot report> x <when "MAIN MENU"> <shot last>)",
          "",
          {"THE SAVED CAREER IS DAMAGED", "kavsaves\\user.sav, line 1, year: ", "kept as kavsaves\\user.sav.bad",
           "goes on from the save before the last one"},
          [](const SetFiles& before, const SetFiles& after) {
            EXPECT_EQ(onlyFile(after, "user.sav.bad"), onlyFile(before, "user.sav")) << "kept byte for byte";
            EXPECT_EQ(currentSet(after), previousGeneration(before)) << "the save before the series, used once";
            EXPECT_FALSE(after.count("user.sav.prev"));
          },
          false,
          "YEAR 1 "};
}

// The first line of kavteams.dat replaced by one that is no team's name, then a new career
// with that team: the file the launcher could not open is told with the list's line and field
// that named it, as the installation's damage; nothing is copied over the old career.
FaultCase teamListCase(const char* name, const std::string& line, const std::string& exitMessage, const std::string& says) {
  return {name,
          [line](const fs::path& dir) {
            test::menuSaveBeforeTournament(dir, 2);
            writeFile(dir / "kavteams.dat", withLine(readFile(dir / "kavteams.dat"), 1, line));
          },
          "kavstart", R"(x <when "Enter Your Name"> "Lee" <Enter> <when "Select The Team"> <Space> <when "Press any key to exit...">)", "",
          {exitMessage, "kavteams.dat, line 1, teamName of team 0", says, "Nothing has been saved."},
          unchanged, false, "YEAR 2 "};
}

// Two matches of the career already in the scorebook, as an earlier save left them.
const std::string kEarlierMatches = std::string(kMatchesHeader) + "\r\n1,1,\"earlier\"\r\n2,1,\"earlier\"\r\n";

void afterTheSeriesWithAScorebook(const fs::path& dir) {
  test::menuSaveBeforeTournament(dir, 1);
  writeFile(dir / "scorebook" / "matches.csv", kEarlierMatches);
  writeFile(dir / "scorebook" / "0001-y1-eng-f00-a-v-b.txt", "an earlier match\n");
  writeFile(dir / "scorebook" / "0002-y1-eng-f01-a-v-b.txt", "an earlier match\n");
}

// The year's matches went into the scorebook at the next start, after the earlier two, each
// number once; nothing is left due.
void scorebookCaughtUp(const fs::path& dir) {
  const std::string matches = readFile(dir / "scorebook" / "matches.csv");
  EXPECT_EQ(matches.substr(0, kEarlierMatches.size()), kEarlierMatches) << "the earlier rows kept";
  const auto rows = test::csvRows(dir / "scorebook" / "matches.csv");
  EXPECT_GT(rows.size(), 2u) << "the year's matches are in";
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].at(0), std::to_string(i + 1));
  EXPECT_FALSE(fs::exists(savesOf(dir) / "scorebook.due"));
}

// The tournament program's run over the save set of `dir`, in `runDir`, with the calls from
// `first` on failing: the last screen.
std::string tournamentFailingFrom(const fs::path& dir, const fs::path& runDir, int first) {
  test::copySet(dir, runDir);
  test::RunOptions options;
  options.gameDir = runDir;
  options.env["KAV_FAIL_FILE_CALL"] = std::to_string(first) + "-100000:EIO";
  return test::runHeadless((runDir / "kavtourn.bin").string(), untilMenuStandIn(), options).readDump("last.txt");
}

// The first file call of the tournament program's run after its save's commit record is in
// place: with every call from there on failing the run says its results are saved (or, past its
// last call, ends normally); with the failures from any earlier call it does not.
int firstCallAfterCommit(const fs::path& dir, const fs::path& runDir) {
  auto saved = [&](int first) {
    const std::string shown = tournamentFailingFrom(dir, runDir, first);
    return shown.find("will be completed at the next start") != std::string::npos || shown.find("MENU STARTED") != std::string::npos;
  };
  int low = 1;    // not saved from here
  int high = 256; // saved from here
  EXPECT_FALSE(saved(low));
  EXPECT_TRUE(saved(high));
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (saved(middle) ? high : low) = middle;
  }
  return high;
}

// The menu's save before the series, and the tournament program killed at the first file call
// after its commit record is in place: the record and the new files wait for the next start.
void killedAfterTheCommit(const fs::path& dir) {
  test::menuSaveBeforeTournament(dir, 1);
  const fs::path runDir = test::makeGameDirectoryWithMenuStandIn("fault-kill");
  const int call = firstCallAfterCommit(dir, runDir);
  test::copySet(dir, runDir);
  test::RunOptions options;
  options.gameDir = runDir;
  options.env["KAV_FAIL_FILE_CALL"] = std::to_string(call) + ":KILL";
  const test::Run killed = test::runHeadless((runDir / "kavtourn.bin").string(), untilMenuStandIn(), options);
  EXPECT_NE(killed.stderrText.find("killed the program"), std::string::npos) << killed.stderrText;
  EXPECT_TRUE(fs::exists(savesOf(runDir) / "commit.kav"));
  EXPECT_TRUE(fs::exists(savesOf(runDir) / "kav.sav.new"));
  test::copySet(runDir, dir);
}

// The line of YearDraw entry `entry` in kav.pos: the draw follows the World Cup fixtures at line
// 678, by position and then year.
int yearDrawLine(int entry) { return 678 + 3 * (entry % kTeamCount) + entry / kTeamCount; }

TEST(SaveFaults, NoneLosesTheCareerRollsItBackPastItsLastCommitOrLocksThePlayerOut) {
  const std::vector<FaultCase> cases = {
      // 1. A user.sav cut after its second line: the tournament program reads it whole, refuses
      //    it and writes nothing, so the good previous generation stays; the next start sets the
      //    cut file aside and goes on from the save before.
      {"user.sav cut after line 2, then the tournament",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 1);
         spoil(dir, "user.sav", [](const std::string& b) { return cutAfterLine(b, 2); });
       },
       "kavtourn.bin", untilMenuStandIn(), "",
       {"The tournament cannot start", "kavsaves\\user.sav, line 3, startDate: the file ends", "Nothing has been saved."},
       unchanged, true, "YEAR 1 "},
      // 2. A year outside the cycle after the tournament: damaged, never a new career or a skip.
      yearCase("year -1 after the series", "-1"),
      yearCase("year NaN after the series", "NaN"),
      yearCase("year inf after the series", "inf"),
      yearCase("year --5 after the series", "--5"),
      yearCase("year 7 after the series", "7"),
      yearCase("year 32768 after the series", "32768"),
      //    The year refused, and the save before it not to be looked at for a moment (one
      //    failed stat): that says nothing of whether there is a save before, so nothing is set
      //    aside or written, and the next start goes on from the save before. Through the menu
      //    and through the launcher, which once began a new career here.
      {"year 7 after the series, a look at the save before failing once, the menu",
       [](const fs::path& dir) {
         afterTheSeries(dir);
         spoil(dir, "user.sav", [](const std::string& b) { return withLine(b, 1, "7"); });
       },
       "kavmenu.bin", R"(<when "Press Any Key To Continue...">)", "@kavsaves/user.sav.prev:EIO",
       {"kavsaves\\user.sav, line 1, year", "kavsaves\\user.sav.prev: device input/output error",
        "Nothing has been written or set aside"},
       unchanged, true, "YEAR 1 "},
      {"year 7 after the series, a look at the save before failing once, the launcher",
       [](const fs::path& dir) {
         afterTheSeries(dir);
         spoil(dir, "user.sav", [](const std::string& b) { return withLine(b, 1, "7"); });
       },
       "kavstart", R"(<when "Press Any Key To Continue...">)", "@kavsaves/kav.pos.prev:EIO",
       {"kavsaves\\user.sav, line 1, year", "kavsaves\\kav.pos.prev: device input/output error",
        "Nothing has been written or set aside"},
       unchanged, true, "YEAR 1 "},
      // 3. Values outside their ranges are held within them and written back so.
      {"batting 60, bowling 34 and statistics of 1e30 and 3.4e38, then the tournament",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 1);
         // Player 1's skills (line 3) and first career statistic (line 4), player 15's skills;
         // in kav.pos player 2's first recent statistic.
         spoil(dir, "userteam.dat", [](std::string b) {
           b = withLine(b, 3, "60,0");
           b = withLine(b, 4, "1e30");
           return withLine(b, 14 * 15 + 3, "1,34");
         });
         spoil(dir, "kav.pos", [](const std::string& b) { return withLine(b, 306 + 12, "3.4e38"); });
       },
       "kavtourn.bin", untilMenuStandIn(), "", {"MENU STARTED"},
       [](const SetFiles&, const SetFiles& after) {
         Squad squad{};
         RecordReader team("userteam.dat", onlyFile(after, "userteam.dat"));
         EXPECT_TRUE(readSquad(team, squad).ok()) << team.error().message();
         EXPECT_EQ(squad[1].batting, kMaxSkill);
         EXPECT_EQ(squad[15].bowling, kMaxSkill);
         EXPECT_LE(squad[1].playerStats[kCareerBlock * kStatsPerBlock], kMaxStatistic);
         SaveSetContents read;
         RecordReader pos("kav.pos", onlyFile(after, "kav.pos"));
         EXPECT_TRUE(readPosition(pos, read.position, read.teams, read.squad, read.master).ok()) << pos.error().message();
         EXPECT_LE(read.squad[2].playerStats[0], kMaxStatistic);
         EXPECT_EQ(onlyFile(after, "userteam.dat").find("60,"), std::string::npos);
       },
       false, "YEAR 2 "},
      //    A draw of 4.5 where another team stands: a draw that holds team 4 twice is damage; the
      //    tournament refuses it, and the next start goes on from the save before.
      {"a year draw of 4.5, then the tournament",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 1);
         const SaveSetContents set = test::readSaveSet(dir);
         const int entry = set.position.yearDraw[0] == 4 ? 1 : 0;
         spoil(dir, "kav.pos", [entry](const std::string& b) { return withLine(b, yearDrawLine(entry), "4.5"); });
       },
       "kavtourn.bin", untilMenuStandIn(), "",
       {"The tournament cannot start", "kavsaves\\kav.pos, line ", "YearDraw", "Nothing has been saved."}, unchanged, false,
       "YEAR 1 "},
      // 4. A passing I/O error at the menu's first open of user.sav after the tournament:
      //    nothing written or set aside.
      {"EIO at the menu's first open after the series",
       afterTheSeries, "kavmenu.bin", R"(<when "Press Any Key To Continue...">)", "@kavsaves/user.sav:EIO",
       {"A FILE OF THE GAME COULD NOT BE READ", "kavsaves\\user.sav: device input/output error",
        "Nothing has been written or set aside"},
       unchanged, false, "YEAR 2 "},
      // 5. A damaged kav.dat is the installation's: named, nothing copied over the old career,
      //    and a new career starts once it is whole again (below).
      {"kav.dat cut, then a new career over the old one",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 2);
         writeFile(dir / "kav.dat", cutAfterLine(readFile(dir / "kav.dat"), 99));
       },
       "kavstart", R"(<when "Press Any Key To Continue...">)", "",
       {"THE GAME'S FILES ARE DAMAGED", "kav.dat, line 100", "the file ends", "reinstall the game", "Nothing has been saved."},
       unchanged, false, "YEAR 2 "},
      teamListCase("kavteams.dat's first line a stray word, then a new career with its team", "x",
                   "Unable to find file: kavteams\\x.dat", "\"x\" names kavteams\\x.dat as its squad"),
      teamListCase("kavteams.dat's first line of signs, then a new career with its team", "\"#~!\"",
                   "Unexpected error code: 64", "a line that is no team's name"),
      //    A damaged team list at the menu's start, and a damaged match data file at the
      //    tournament's: each is the installation's, and nothing is written or set aside.
      {"kavteams.dat cut, then the menu after the series",
       [](const fs::path& dir) {
         afterTheSeries(dir);
         writeFile(dir / "kavteams.dat", cutAfterLine(readFile(dir / "kavteams.dat"), 5));
       },
       "kavmenu.bin", R"(<when "Press Any Key To Continue...">)", "",
       {"THE GAME'S FILES ARE DAMAGED", "kavteams.dat, line 6", "reinstall the game", "Nothing has been saved."}, unchanged,
       false, "YEAR 2 "},
      {"kavmatch.dat cut, then the tournament",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 1);
         writeFile(dir / "kavmatch.dat", cutAfterLine(readFile(dir / "kavmatch.dat"), 40));
       },
       "kavtourn.bin", untilMenuStandIn(), "",
       {"The tournament cannot start", "kavmatch.dat, line 41", "reinstall the game", "Nothing has been saved."}, unchanged,
       false, "YEAR 1 "},
      // 7. Files that disagree: the year flipped from 2 to 4 in user.sav, beside a position file
      //    of year 2 (no World Cup places settled). The tournament refuses it under the file that
      //    holds the odd value, the year, sets it aside and puts the save before in its place,
      //    from which the next start goes on (the menu never rotates it away).
      {"user.sav's year flipped from 2 to 4 before the tournament",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 2);
         spoil(dir, "user.sav", [](const std::string& b) { return withLine(b, 1, "4"); });
       },
       "kavtourn.bin", untilMenuStandIn(), "",
       {"THE SAVED CAREER IS DAMAGED", "kavsaves\\user.sav, year: year 4", "says the World Cup places are not",
        "kept as kavsaves\\user.sav.bad", "goes on from the save before the last one"},
       setAsideFor("user.sav"), false, "YEAR 2 "},
      //    The same flip met by the menu as it loads the set: damage of user.sav there too, and
      //    the save before offered, never a new cycle begun from the World Cup year.
      {"user.sav's year flipped from 2 to 4, then the menu",
       [](const fs::path& dir) {
         test::menuSaveBeforeTournament(dir, 2);
         spoil(dir, "user.sav", [](const std::string& b) { return withLine(b, 1, "4"); });
       },
       "kavmenu.bin", R"(<when "Press Any Key To Continue..."> <shot report> x <when "MAIN MENU"> <shot last>)", "",
       {"THE SAVED CAREER IS DAMAGED", "kavsaves\\user.sav, year: year 4", "says the World Cup places are not",
        "kept as kavsaves\\user.sav.bad", "goes on from the save before the last one"},
       setAsideFor("user.sav"), false, "YEAR 2 "},
      // 5. One EIO looking at matches.csv at the tournament's save: the results are saved, the
      //    player is told the scorebook is behind, its matches wait in scorebook.due (the
      //    scorebook untouched), and the next start's save adds them after the earlier rows.
      {"one EIO looking at matches.csv at the tournament's save",
       afterTheSeriesWithAScorebook, "kavtourn.bin",
       test::wholeRunAnswers("THE SCOREBOOK IS BEHIND", 2000000) + "<shot report> x " + untilMenuStandIn(),
       "@scorebook/matches.csv:EIO",
       {"THE SCOREBOOK IS BEHIND", "scorebook\\matches.csv: device input/output error", "the career is saved"},
       [](const SetFiles& before, const SetFiles& after) {
         EXPECT_TRUE(after.count("scorebook.due"));
         EXPECT_NE(onlyFile(after, "user.sav"), onlyFile(before, "user.sav")) << "the results are saved";
         for (const auto& [name, bytes] : before) {
           if (name.rfind("scorebook/", 0) == 0) {
             EXPECT_EQ(onlyFile(after, name), bytes) << name;
           }
         }
       },
       false, "YEAR 2 ", scorebookCaughtUp},
      // 8. Killed after its commit record is in place, the tournament's save is finished by the
      //    next start; a look at the record (or at a file waiting to be put in place) failing
      //    once there decides nothing: nothing is written, kept or deleted, and the start after
      //    finishes the save.
      {"killed after the tournament's commit record, then one EIO looking at it",
       killedAfterTheCommit, "kavstart", R"(<when "Press Any Key To Continue...">)", "@kavsaves/commit.kav:EIO",
       {"A FILE OF THE GAME COULD NOT BE READ", "kavsaves\\commit.kav: device input/output error",
        "Nothing has been written or set aside"},
       unchanged, false, "YEAR 2 "},
      {"killed after the tournament's commit record, then one EIO looking at kav.sav.new",
       killedAfterTheCommit, "kavstart", R"(<when "Press Any Key To Continue...">)", "@kavsaves/kav.sav.new:EIO",
       {"A FILE OF THE GAME COULD NOT BE READ", "kavsaves\\kav.sav.new: device input/output error",
        "Nothing has been written or set aside"},
       nothingDiscarded, false, "YEAR 2 "},
      // 6. The renames after the commit record fail, and go on failing: the message says the
      //    results are saved, and the next start completes the save and shows them.
      {"renames failing after the tournament's commit",
       [](const fs::path& dir) { test::menuSaveBeforeTournament(dir, 1); },
       "kavtourn.bin", untilMenuStandIn(), "after-commit",
       {"The results are saved and will be completed at the next start."},
       [](const SetFiles&, const SetFiles& after) { EXPECT_TRUE(after.count("commit.kav")) << "the commit record stands"; },
       false, "YEAR 2 "},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = test::makeGameDirectory("fault-case");
    c.setUp(dir);
    const SetFiles before = filesOf(dir);
    // The run, in a game directory whose next program is a stand-in, over the same files.
    const bool launcher = std::string(c.program) == "kavstart";
    const fs::path runDir = std::string(c.program) == "kavmenu.bin" ? test::makeGameDirectory("fault-case-run", test::tournamentStandIn())
                                                                    : test::makeGameDirectoryWithMenuStandIn("fault-case-run");
    test::copySet(dir, runDir);
    // The game's data files as the case left them (a case may damage one).
    for (const char* data : kDataFiles) fs::copy_file(dir / data, runDir / data, fs::copy_options::overwrite_existing);
    std::string failing = c.failingCalls;
    if (failing == "after-commit") failing = std::to_string(firstCallAfterCommit(dir, runDir)) + "-100000:EIO";
    test::copySet(dir, runDir);
    test::RunOptions options;
    options.gameDir = runDir;
    if (!failing.empty()) options.env["KAV_FAIL_FILE_CALL"] = failing;
    const test::Run r = test::runHeadless((runDir / c.program).string(), c.script, options);
    EXPECT_TRUE(r.exitCode == kExitNormal || r.exitCode == kExitScriptRanOut) << r.stderrText;
    // The report of a run that goes on after it is shot as "report"; else the last screen.
    const std::string shown = r.readDump(fs::exists(r.dumpDir / "report.txt") ? "report.txt" : "last.txt");
    for (const std::string& text : c.shown) EXPECT_NE(shown.find(text), std::string::npos) << text << " in\n" << shown;
    c.files(before, filesOf(runDir));
    if (::testing::Test::HasFailure()) {
      std::string names;
      for (const auto& [name, bytes] : filesOf(runDir)) names += " " + name;
      std::printf("%s: the files after the run:%s\nits error output:\n%s\n", c.name, names.c_str(), r.stderrText.c_str());
    }

    // The next start, with every real program and the data files whole.
    test::copySet(runDir, dir);
    const fs::path whole = test::makeGameDirectory("fault-case-data");
    for (const char* data : kDataFiles) fs::copy_file(whole / data, dir / data, fs::copy_options::overwrite_existing);
    EXPECT_EQ(startAgain(dir, c.nextReportsDamage, c.nextYear.empty()), c.nextYear);
    if (c.afterNext) c.afterNext(dir);
    if (launcher) {
      // Whole again, kav.dat lets a new career begin.
      const test::Run fresh = test::runInGameDirectory(
          dir, "kavstart",
          R"(x <when "Enter Your Name"> "Lee" <Enter> <when "Select The Team"> <Space> <answer until "MAIN MENU" within 40> <on ""> x </answer> <shot menu>)");
      EXPECT_EQ(fresh.exitCode, kExitScriptRanOut) << fresh.stderrText;
      EXPECT_EQ(test::menuYear(fresh, "menu"), "YEAR 1 ");
    }
  }
}

}  // namespace
}  // namespace kav
