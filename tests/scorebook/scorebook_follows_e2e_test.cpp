// The scorebook follows the save set that loads, end to end: a year played and saved, its
// user.sav then damaged, so that the career goes on from the save before the year and plays the
// year again. The scorebook then lists each of the year's matches once, and the matches of the
// save given up are kept aside whole, byte for byte as that save wrote them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "scorebook/scorebook_follow.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/career_saves.h"
#include "tests/support/csv_rows.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"
#include "tests/support/tournament_fixture.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int kUser = 3;  // New Zealand
constexpr int kShortOvers = 5;

const char* const kCsvFiles[] = {"matches.csv", "innings.csv", "bowling.csv", "totals.csv", "overs.csv", "deliveries.csv"};

// The files of the scorebook by their plain names.
Files scorebookOf(const fs::path& dir) {
  Files out;
  for (const auto& [name, bytes] : test::filesUnder(dir / "scorebook")) out[name] = bytes;
  return out;
}

bool numbered(const std::string& name) { return name.size() > 5 && name[4] == '-' && std::isdigit(static_cast<unsigned char>(name[0])); }

// Each match of matches.csv as (year, tournament, stage, fixture).
std::vector<std::tuple<std::string, std::string, std::string, std::string>> fixturesOf(const fs::path& file) {
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> out;
  for (const auto& row : test::csvRows(file)) out.emplace_back(row.at(1), row.at(2), row.at(3), row.at(4));
  return out;
}

TEST(ScorebookFollows, AYearPlayedAgainFromTheSaveBeforeIsListedOnceAndTheMatchesGivenUpAreKeptAside) {
  // The save set the career menu leaves before the year's tournament, its scorebook's mark
  // beside it (no match yet), and the year played and saved by the tournament program.
  const fs::path played = test::makeGameDirectoryWithMenuStandIn("follows-played");
  CareerState c = test::careerBeforeTournament(played, 1, kUser, 17);
  c.save.user.resumeFlag = kResumeAfterMenuSave;
  c.save.master.oversOfKind.fill(kShortOvers);
  test::writeSaveSet(played, c.save);
  test::writeFile(test::savesOf(played) / "scorebook.mark", writeScorebookMark(0));
  const test::Run year = test::runInGameDirectory(played, "kavtourn.bin", test::wholeRunAnswers("MENU STARTED", 600000) + "x\n", "23");
  ASSERT_EQ(year.exitCode, kExitNormal) << year.stderrText << year.readDump("last.txt");
  const Files first = scorebookOf(played);
  const auto firstFixtures = fixturesOf(played / "scorebook" / "matches.csv");
  ASSERT_GT(firstFixtures.size(), 1u);
  const std::string count = std::to_string(firstFixtures.size());
  ASSERT_EQ(test::readFile(test::savesOf(played) / "scorebook.mark"), writeScorebookMark(static_cast<int>(firstFixtures.size())));

  // user.sav damaged before the menu takes the year in: the menu sets it aside, goes on from
  // the save before the year, and the year is played again.
  const fs::path dir = test::makeGameDirectory("follows-again");
  test::copySet(played, dir);
  const fs::path user = test::savesOf(dir) / "user.sav";
  std::string spoiled = test::readFile(user);
  spoiled.replace(0, spoiled.find("\r\n"), "7");
  test::writeFile(user, spoiled);
  const std::string script = R"(<when "Press Any Key To Continue..."> <shot damage> x <when "MAIN MENU"> 1
      <when "Press Any Key To Continue..."> <shot follows> x )" +
                             test::wholeRunAnswers("MAIN MENU", 600000) + "<shot menu>";
  const test::Run again = test::runInGameDirectory(dir, "kavmenu.bin", script, "41");
  EXPECT_EQ(again.exitCode, kExitScriptRanOut) << again.stderrText << again.readDump("last.txt");
  EXPECT_TRUE(test::parseDump(again.readDump("damage.txt")).contains("goes on from the save before the last one"))
      << again.readDump("damage.txt");
  const std::string follows = again.readDump("follows.txt");
  EXPECT_TRUE(test::parseDump(follows).contains("THE SCOREBOOK FOLLOWS THE SAVE THAT LOADED")) << follows;
  EXPECT_TRUE(test::parseDump(follows).contains("Matches 1 to " + count)) << follows;
  EXPECT_TRUE(test::parseDump(follows).contains("scorebook\\abandoned-1-*")) << follows;
  EXPECT_EQ(test::readFile(test::savesOf(dir) / "user.sav.bad"), spoiled) << "the damaged file kept byte for byte";

  // Every match of the save given up kept whole under its new name, its rows as it wrote them.
  const Files after = scorebookOf(dir);
  for (const auto& [name, bytes] : first) {
    if (numbered(name)) {
      ASSERT_TRUE(after.count("abandoned-1-" + name)) << name;
      EXPECT_EQ(after.at("abandoned-1-" + name), bytes) << name;
    }
  }
  for (const char* csv : kCsvFiles) {
    if (!first.count(csv)) continue;
    ASSERT_TRUE(after.count(std::string("abandoned-1-") + csv)) << csv;
    EXPECT_EQ(after.at(std::string("abandoned-1-") + csv), first.at(csv)) << csv;
  }
  // The year played again listed once, numbered from 1: its fixtures first, then those of the
  // other teams' tournaments the menu decides as it takes the year in, no fixture twice.
  const auto fixtures = fixturesOf(dir / "scorebook" / "matches.csv");
  ASSERT_GE(fixtures.size(), firstFixtures.size());
  const auto replayed = fixtures.begin() + static_cast<std::ptrdiff_t>(firstFixtures.size());
  EXPECT_EQ(std::multiset(fixtures.begin(), replayed), std::multiset(firstFixtures.begin(), firstFixtures.end()));
  EXPECT_EQ(std::set(fixtures.begin(), fixtures.end()).size(), fixtures.size()) << "no fixture twice";
  int number = 0;
  for (const auto& row : test::csvRows(dir / "scorebook" / "matches.csv")) EXPECT_EQ(row.at(0), std::to_string(++number));
  for (const auto& [name, bytes] : after) {
    if (numbered(name)) {
      EXPECT_LE(std::stoi(name.substr(0, 4)), static_cast<int>(fixtures.size())) << name;
    }
  }
  // The next start goes on from the year played again.
  const test::Run next = test::runInGameDirectory(
      dir, "kavstart", R"(x <when "Enter Your Name"> <Enter> <answer until "MAIN MENU" within 40> <on ""> x </answer> <shot menu>)");
  EXPECT_EQ(next.exitCode, kExitScriptRanOut) << next.stderrText;
  EXPECT_EQ(test::menuYear(next, "menu"), "YEAR 2 ");
  EXPECT_EQ(scorebookOf(dir).count("abandoned-2-matches.csv"), 0u) << "nothing moved aside twice";
}

}  // namespace
}  // namespace kav
