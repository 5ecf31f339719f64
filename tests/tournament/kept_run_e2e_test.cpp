// A tournament that waits: stopped after any of its matches (F9 and S, the window closed, the
// program killed) and carried on at the next start through the launcher, it ends with the very
// save set and scorebook of the run that was never stopped; F9 and Y still drop it; a kept run
// that is damaged, cut short or of another save set is set aside and the tournament begins again.
// The matches are played over five overs a side, so that whole tournaments stay quick.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/files/safe_save.h"
#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_dump.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/career_saves.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/tournament_flow.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int kUser = 3;         // New Zealand
constexpr int kSpeed = 250;      // the speed the launcher is given, as the menu's save holds it
constexpr int kShortOvers = 5;

// ---- the tournaments ----

struct Tournament {
  int year = 1;
  int userMatches = 3;  // the user's matches before the end of the tournament's first part
  std::function<void(CareerState&)> tweak = {};  // the save set changed before the tournament
};

// A game directory (its career menu the stand-in) with the save set the career menu leaves
// before the tournament of the year, every kind played over a few overs.
fs::path origin(const std::string& hint, int year, const std::function<void(CareerState&)>& tweak = {}) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn(hint);
  CareerState c = test::careerBeforeTournament(dir, year, kUser, 17);
  if (tweak) tweak(c);
  c.save.user.speedCount = kSpeed;
  c.save.user.resumeFlag = kResumeAfterMenuSave;
  c.save.master.oversOfKind.fill(kShortOvers);
  test::writeSaveSet(dir, c.save);
  return dir;
}

// The save set, the kept run and the scorebook, by name.
Files everything(const fs::path& dir) { return test::filesOf(dir); }

// The save set and the scorebook (what the tournament's end must leave alike).
Files results(const fs::path& dir) {
  Files files = everything(dir);
  Files kept;
  for (const auto& [name, bytes] : files) {
    if (name.find(".prev") == std::string::npos) kept[name] = bytes;
  }
  return kept;
}

// ---- key scripts ----

// Whatever comes before the next menu (the champions panel, the other results) answered with a
// blank.
const std::string kToTheMenu =
    "<answer until \"Begin Next Match\" within 400> <on \"Press 'C' To Continue\"> C <on \"\"> <Space> </answer>\n";

// One of the user's matches from its menu to the result left with C; each match has its own
// block of answers, so it is answered alike however the tournament was started.
std::string oneMatch() { return "1\n" + test::wholeRunAnswers("Press 'C' to continue...", 300000) + "C\n"; }

// After the last segment: the rest of the tournament, the save and the career menu's stand-in.
std::string toTheEnd() { return test::wholeRunAnswers("MENU STARTED", 600000) + "x\n"; }

// The tournament's user's matches 1..n in segments, from the menu of match `from` on.
std::string matchesFrom(const Tournament& t, int from) {
  std::string script;
  for (int m = from; m <= t.userMatches; ++m) script += oneMatch() + (m < t.userMatches ? kToTheMenu : "");
  return script + toTheEnd();
}

// The script up to the place where the run is stopped after match `after`: the menu of the next
// match, or, after the last, the first wait of the tournament's end.
std::string upToTheStop(const Tournament& t, int after) {
  std::string script = kToTheMenu;
  for (int m = 1; m <= after; ++m) script += oneMatch() + (m < t.userMatches ? kToTheMenu : "");
  if (after == t.userMatches) script += "<answer until \"Press 'C' To Continue\" within 400> <on \"\"> <Space> </answer>\n";
  return script;
}

// The next start: the title, an empty name, and the tournament carried on from match `from`.
std::string resumedFrom(const Tournament& t, int from) {
  std::string script = "<wait 100> x <when \"Enter Your Name Or Nothing\"> <Enter>\n";
  if (from <= t.userMatches) script += kToTheMenu + "<shot resumed>\n";
  return script + matchesFrom(t, from);
}

test::Run runTournament(const fs::path& dir, const std::string& script) {
  return test::runInGameDirectory(dir, "kavtourn.bin", script, "23");
}

// The next start takes another seed: only the kept generator's state can give the draws the
// unbroken run took.
test::Run runLauncher(const fs::path& dir, const std::string& script) {
  test::RunOptions options;
  options.gameDir = dir;
  options.seed = "9901";
  options.args = {std::to_string(kSpeed)};
  return test::runHeadless((dir / "kavstart").string(), script, options);
}

// ---- the ways a run is stopped ----

enum class Stop { AnswerS, WindowClosed, Killed };

const char* nameOf(Stop how) {
  switch (how) {
    case Stop::AnswerS: return "F9 and S";
    case Stop::WindowClosed: return "the window closed";
    case Stop::Killed: return "SIGKILL";
  }
  return "";
}

// A headless screen that watches the page: once the script has run out (the stop's place is
// reached) the window is closed, or the program is killed, at the next look at the keyboard.
class StoppingBackend : public HeadlessBackend {
 public:
  StoppingBackend(Stop how, std::function<bool()> reached) : how_(how), reached_(std::move(reached)) {}
  void pumpEvents(std::vector<KeyEvent>&, bool& closeRequested) override {
    if (!reached_()) return;
    if (how_ == Stop::Killed) ::kill(::getpid(), SIGKILL);
    closeRequested = true;
  }

 private:
  Stop how_;
  std::function<bool()> reached_;
};

// Runs the tournament program in a child process up to the stop's place, then stops it there.
// Returns the child's exit code (-1 when killed).
int stopAt(const fs::path& dir, const Tournament& t, int after, Stop how) {
  if (how == Stop::AnswerS) {
    const test::Run run = runTournament(dir, upToTheStop(t, after) + "<F9> <when \"QUIT(Y/N)?\"> S\n");
    return run.exitCode;
  }
  // The script ends at the stop's place; a marker in the dumps says when it is reached.
  const fs::path marker = dir / "stop-reached.txt";
  const std::string script = upToTheStop(t, after) + "<shot stop-reached> <wait 100000> x\n";
  return test::exitCodeInChild(dir, [&] {
    HarnessSettings settings;
    settings.scriptText = script;
    settings.seed = 23;
    settings.date = "06-15-1999";  // the day runTournament's runs have
    settings.dumpDirectory = dir.string();
    const int code = test::runFlow(runTournamentProgram, settings,
                                   std::make_unique<StoppingBackend>(how, [marker] { return fs::exists(marker); }));
    return code == test::kScreenReturned ? 120 : code;
  });
}

// ---- stopped and carried on ----

const Tournament kSeries{1, 3};

class StoppedAndCarriedOn : public ::testing::Test {
 protected:
  // The unbroken run's results, once per tournament.
  Files unbroken(const Tournament& t, const std::string& hint) {
    const fs::path dir = origin(hint, t.year, t.tweak);
    const test::Run run = runTournament(dir, kToTheMenu + matchesFrom(t, 1));
    EXPECT_EQ(run.exitCode, kExitNormal) << run.stderrText << run.readDump("last.txt");
    for (const char* name : {"run.sav", "rundraws.sav", "runmatch.sav"}) {
      EXPECT_FALSE(fs::exists(dir / "kavsaves" / name)) << name << " dropped with the save";
    }
    return results(dir);
  }

  // Stopped after match `after` in the way given, then carried on through the launcher.
  void stopAndCarryOn(const Tournament& t, const Files& reference, int after, Stop how, const std::string& hint) {
    SCOPED_TRACE(std::string("stopped after match ") + std::to_string(after) + " by " + nameOf(how));
    const fs::path dir = origin(hint, t.year, t.tweak);
    const Files before = everything(dir);
    const int code = stopAt(dir, t, after, how);
    EXPECT_EQ(code, how == Stop::Killed ? -1 : kExitNormal);
    // The save set stands as the menu left it; the kept run beside it.
    ASSERT_TRUE(fs::exists(dir / "kavsaves" / "run.sav"));
    for (const auto& [name, bytes] : before) EXPECT_EQ(everything(dir).at(name), bytes) << name;
    fs::remove(dir / "stop-reached.txt");
    fs::remove(dir / "stop-reached.png");

    const test::Run resumed = runLauncher(dir, resumedFrom(t, after + 1));
    ASSERT_EQ(resumed.exitCode, kExitNormal) << resumed.stderrText << resumed.readDump("last.txt");
    const Files ended = results(dir);
    EXPECT_EQ(ended.size(), reference.size());
    for (const auto& [name, bytes] : reference) {
      ASSERT_TRUE(ended.count(name)) << name;
      EXPECT_TRUE(ended.at(name) == bytes) << name << " differs from the unbroken run's";
    }
  }
};

TEST_F(StoppedAndCarriedOn, TheSeriesStoppedAfterEachMatchEndsAsTheUnbrokenOne) {
  const Tournament series = kSeries;
  const Files reference = unbroken(series, "kept-series");
  ASSERT_FALSE(reference.empty());
  for (int after = 1; after <= series.userMatches; ++after) {
    for (Stop how : {Stop::AnswerS, Stop::WindowClosed, Stop::Killed}) {
      stopAndCarryOn(series, reference, after, how, "kept-series-stop");
    }
  }
}

TEST_F(StoppedAndCarriedOn, TheWorldCupStoppedAfterEachOfTheUsersGroupMatchesEndsAsTheUnbrokenOne) {
  // The seven group matches of the user's; after the seventh the run is stopped at the end of
  // the group, before the knock-outs. Each way of stopping takes its turn.
  const Tournament worldCup{4, 7};
  const Files reference = unbroken(worldCup, "kept-world-cup");
  ASSERT_FALSE(reference.empty());
  const std::array<Stop, 3> ways = {Stop::AnswerS, Stop::WindowClosed, Stop::Killed};
  for (int after = 1; after <= worldCup.userMatches; ++after) {
    stopAndCarryOn(worldCup, reference, after, ways[static_cast<std::size_t>((after - 1) % 3)], "kept-world-cup-stop");
  }
}

TEST_F(StoppedAndCarriedOn, AYearOfTwoStagesStoppedInTheUsersLeagueEndsAsTheUnbrokenOne) {
  // Year 2: India / Pakistan's groups, played without a screen, then Australia's league of three
  // (home and away: four matches of the user's) and its final. Stopped after the first and the
  // second match and at the league's end, before the final, each carried on to the year's end.
  const Tournament yearTwo{2, 4};
  const Files reference = unbroken(yearTwo, "kept-year-two");
  ASSERT_FALSE(reference.empty());
  stopAndCarryOn(yearTwo, reference, 1, Stop::AnswerS, "kept-year-two-stop");
  stopAndCarryOn(yearTwo, reference, 2, Stop::WindowClosed, "kept-year-two-stop");
  stopAndCarryOn(yearTwo, reference, 4, Stop::Killed, "kept-year-two-stop");
}

TEST_F(StoppedAndCarriedOn, TheWorldCupStoppedBeforeItsSemiFinalAndItsFinalEndsAsTheUnbrokenOne) {
  // The user's squad as strong as the scale allows, so that it plays the semi-final and the
  // final: stopped at the end of the group (the semi-final's menu) and after the semi-final.
  const Tournament worldCup{4, 9, [](CareerState& c) {
                              for (int p = 1; p <= kSquadSize; ++p) {
                                PlayerRecord& player = c.save.squad[static_cast<std::size_t>(p)];
                                player.batting = kMaxSkill;
                                if (player.bowling > 0) player.bowling = kMaxSkill;
                              }
                              c.save.user.level = 1;
                            }};
  const Files reference = unbroken(worldCup, "kept-world-cup-final");
  ASSERT_FALSE(reference.empty());
  // The user's team played the final ball by ball (the scorebook's row of fixture 30).
  int userFinals = 0;
  std::istringstream rows(reference.at("scorebook/matches.csv"));
  for (std::string row; std::getline(rows, row);) {
    if (row.find("\"ball-by-ball\"") != std::string::npos && row.find("\"Final\",30,") != std::string::npos) ++userFinals;
  }
  ASSERT_EQ(userFinals, 1) << reference.at("scorebook/matches.csv");
  stopAndCarryOn(worldCup, reference, 7, Stop::WindowClosed, "kept-world-cup-final-stop");
  stopAndCarryOn(worldCup, reference, 8, Stop::AnswerS, "kept-world-cup-final-stop");
}

// How many times the kept run beside the save set was kept (its head line's "kept").
int keptCountOf(const fs::path& dir) {
  const std::string bytes = test::readFile(dir / "kavsaves" / "run.sav");
  const std::size_t at = bytes.find("\"kept\",");
  if (at == std::string::npos) return -1;
  return std::stoi(bytes.substr(at + 7));
}

// Killed (SIGKILL) at every step of keeping the series' second match: the next start finds the
// run kept as of the first match or of the second, whole, and carries it on to the end of the
// unbroken run.
TEST_F(StoppedAndCarriedOn, KilledAtEveryStepOfKeepingAMatchTheRunIsNeitherTornNorLost) {
  const Files reference = unbroken(kSeries, "kept-kill-reference");
  ASSERT_FALSE(reference.empty());
  const std::string script = upToTheStop(kSeries, 2) + "<F9> <when \"QUIT(Y/N)?\"> S\n";
  int kills = 0;
  std::array<int, 3> keptAs{};
  for (int step = 0;; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step) + " of the second keeping");
    const fs::path dir = origin("kept-kill", 1);
    const int code = test::exitCodeInChild(dir, [&] {
      int saves = 0;
      setSaveStepHook([&saves, step](int boundary, std::string_view) {
        if (boundary == 0) ++saves;
        if (saves == 2 && boundary == step) ::kill(::getpid(), SIGKILL);
      });
      HarnessSettings settings;
      settings.scriptText = script;
      settings.seed = 23;
      settings.date = "06-15-1999";
      const int ended = test::runFlow(runTournamentProgram, settings);
      return ended == test::kScreenReturned ? 120 : ended;
    });
    if (code != -1) {
      // The keeping has fewer steps: it ran whole, and the loop is done.
      EXPECT_EQ(code, kExitNormal);
      break;
    }
    ++kills;
    test::inDirectory(dir, [] { ASSERT_TRUE(recoverSaveSet().ok()); });
    const int kept = keptCountOf(dir);
    ASSERT_TRUE(kept == 1 || kept == 2) << "kept " << kept;
    ++keptAs[static_cast<std::size_t>(kept)];
    const test::Run resumed = runLauncher(dir, resumedFrom(kSeries, kept + 1));
    ASSERT_EQ(resumed.exitCode, kExitNormal) << resumed.stderrText << resumed.readDump("last.txt");
    EXPECT_EQ(resumed.stderrText.find("cannot be carried on"), std::string::npos) << resumed.stderrText;
    EXPECT_TRUE(results(dir) == reference) << "the end differs from the unbroken run's";
  }
  std::printf("killed at %d steps of keeping a match: %d found the match before kept, %d this one\n", kills, keptAs[1],
              keptAs[2]);
  EXPECT_GT(keptAs[1], 0);
  EXPECT_GT(keptAs[2], 0);
}

// ---- dropped, damaged, foreign ----

// A series kept after its first match (stopped there with F9 and S).
fs::path keptAfterTheFirstMatch(const std::string& hint, int drawSeed = 17) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn(hint);
  CareerState c = test::careerBeforeTournament(dir, 1, kUser, drawSeed);
  c.save.user.speedCount = kSpeed;
  c.save.master.oversOfKind.fill(kShortOvers);
  test::writeSaveSet(dir, c.save);
  EXPECT_EQ(stopAt(dir, kSeries, 1, Stop::AnswerS), kExitNormal);
  EXPECT_TRUE(fs::exists(dir / "kavsaves" / "run.sav"));
  return dir;
}

bool anyKeptRunFile(const fs::path& dir) {
  for (const char* name : {"run.sav", "rundraws.sav", "runmatch.sav"}) {
    if (fs::exists(dir / "kavsaves" / name)) return true;
  }
  return false;
}

const char* kTheNextStart = "<wait 100> x <when \"Enter Your Name Or Nothing\"> <Enter>\n";

TEST(KeptRun, F9AndYStillDropTheTournamentAndTheKeptRunGoesWithIt) {
  const fs::path dir = keptAfterTheFirstMatch("kept-drop");
  // Carried on to the menu of the second match, then dropped there.
  const test::Run dropped = runLauncher(dir, std::string(kTheNextStart) + kToTheMenu +
                                                 "<F9> <when \"QUIT(Y/N)?\"> <shot quit> y\n");
  ASSERT_EQ(dropped.exitCode, kExitNormal) << dropped.stderrText << dropped.readDump("last.txt");
  const test::Dump quit = test::parseDump(dropped.readDump("quit.txt"));
  EXPECT_TRUE(quit.contains("QUIT(Y/N)?"));
  EXPECT_TRUE(quit.contains("Y drops this tournament's matches; S keeps them for the next start.")) << dropped.readDump("quit.txt");
  EXPECT_FALSE(anyKeptRunFile(dir));
  EXPECT_FALSE(fs::exists(dir / "scorebook" / "matches.csv")) << "the dropped matches are not in the scorebook";
  // The next start is at the career menu, the year as it stood.
  const test::Run next = runLauncher(dir, std::string(kTheNextStart) + "<when \"MENU STARTED\"> x\n");
  EXPECT_EQ(next.exitCode, kExitNormal) << next.readDump("last.txt");
  EXPECT_EQ(test::readFile(dir / "kavsaves" / "user.sav").substr(0, 5), "1\r\n1,") << "year 1, the year stands";
}

struct DamageCase {
  const char* name;
  const char* file;           // the kept run's file that is damaged (in kavsaves)
  const char* reportNames;    // what the report names: the field
  std::function<void(std::string& bytes, const fs::path& dir)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedKeptRun : public ::testing::TestWithParam<DamageCase> {};

// The kept run is reported by file, line and field, set aside as ".bad", and the tournament
// begins again from its start: the champions' panel of its first menu and no match played; the
// save set as it was.
TEST_P(DamagedKeptRun, IsSetAsideAndTheTournamentBeginsAgain) {
  const DamageCase& c = GetParam();
  const fs::path dir = keptAfterTheFirstMatch("kept-damaged");
  const fs::path file = dir / "kavsaves" / c.file;
  std::string bytes = fs::exists(file) ? test::readFile(file) : std::string();
  c.damage(bytes, dir);
  if (!bytes.empty()) test::writeFile(file, bytes);
  const Files before = everything(dir);

  const test::Run run = runLauncher(dir, std::string(kTheNextStart) +
                                             "<when \"cannot be carried on\"> <shot report> x\n" + kToTheMenu +
                                             "<shot again>\n");
  ASSERT_EQ(run.exitCode, kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
  EXPECT_NE(run.stderrText.find(std::string("kavsaves\\") + c.file), std::string::npos) << run.stderrText;
  if (fs::exists(file.string() + ".bad")) {
    EXPECT_NE(run.stderrText.find(", line "), std::string::npos) << run.stderrText;
  }
  EXPECT_NE(run.stderrText.find(c.reportNames), std::string::npos) << run.stderrText;
  EXPECT_TRUE(test::parseDump(run.readDump("report.txt")).contains("The kept tournament cannot be carried on:"));
  EXPECT_NE(run.stderrText.find("the tournament begins again from its start"), std::string::npos) << run.stderrText;
  // Set aside, whole as it was found; nothing of the run is left to carry on.
  EXPECT_FALSE(anyKeptRunFile(dir));
  if (!bytes.empty()) {
    EXPECT_EQ(test::readFile(dir / "kavsaves" / (std::string(c.file) + ".bad")), bytes);
  }
  // The series from its start: its first menu, no match of it in the panel's score.
  const test::Dump again = test::parseDump(run.readDump("again.txt"));
  EXPECT_TRUE(again.contains("1. Begin Next Match")) << run.readDump("again.txt");
  for (const char* name : {"userteam.dat", "kav.sav", "kav.pos"}) EXPECT_EQ(everything(dir).at(name), before.at(name)) << name;
  EXPECT_FALSE(fs::exists(dir / "scorebook"));
}

// The line of the field `name` in the file's bytes replaced by `with`.
void replaceLine(std::string& bytes, const std::string& name, const std::string& with) {
  const std::size_t at = bytes.find("\"" + name + "\",");
  ASSERT_NE(at, std::string::npos) << name;
  const std::size_t end = bytes.find("\r\n", at);
  bytes.replace(at, end - at, with);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedKeptRun,
    ::testing::Values(
        DamageCase{"a_changed_figure", "run.sav", "checksum",
                   [](std::string& b, const fs::path&) { replaceLine(b, "seriesWins", "\"seriesWins\",3"); }},
        DamageCase{"cut_short", "run.sav", "",
                   [](std::string& b, const fs::path&) { b.resize(b.size() / 2); }},
        DamageCase{"a_field_out_of_its_place", "runmatch.sav", "matches.0.year",
                   [](std::string& b, const fs::path&) { replaceLine(b, "matches.0.year", "\"matches.0.stage\",\"League\""); }},
        DamageCase{"a_figure_of_the_wrong_kind", "rundraws.sav", "generator",
                   [](std::string& b, const fs::path&) { replaceLine(b, "generator", "\"generator\",many,7"); }},
        DamageCase{"missing_beside_the_others", "rundraws.sav", "missing beside the rest",
                   [](std::string& b, const fs::path& dir) {
                     b.clear();
                     fs::remove(dir / "kavsaves" / "rundraws.sav");
                   }},
        DamageCase{"of_another_career", "run.sav", "belongs to another career",
                   [](std::string& b, const fs::path&) {
                     // The kept run of a series of another draw, beside this save set.
                     const fs::path other = keptAfterTheFirstMatch("kept-other", 18);
                     b = test::readFile(other / "kavsaves" / "run.sav");
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kav
