// A whole career through the three real programs by one key script: a new name at the
// launcher, the years of the cycle with every tournament played by the tournament program, to
// the career menu of the next cycle's first year or to the career's end when the user's team
// finishes last before the World Cup; the same seed and script give the same save set twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/csv_rows.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"
#include "scorebook/scorebook_csv.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// Every prompt of the career menu's screens and the tournament program answered until the
// career menu's main menu shows again.
std::string toTheNextMainMenu() {
  return test::wholeRunAnswers("MAIN MENU", 3000000, "<Space>", "  <on \"C - Continue\"> C\n");
}

// The career menu of each year begins its tournament; after the World Cup come the table, the
// averages and the end of the cycle, then the new draw's menu, where the user quits. A user's
// team last in the table after year 3 is dismissed and the game ends there.
std::string wholeCareer() {
  std::string script = "<wait 100> x\n"
                       "<when \"Enter Your Name\"> \"Kit Marlowe\" <Enter>\n"
                       "<when \"Select The Team\"> <Down> <Space>\n"
                       "<when \"MAIN MENU\"> <shot year1> 1\n";
  for (int year = 2; year <= 4; ++year) script += toTheNextMainMenu() + "<shot year" + std::to_string(year) + "> 1\n";
  script += toTheNextMainMenu() + "<shot next-cycle> q <when \"QUIT(Y/N)?\"> y\n";
  return script;
}

struct CareerRun {
  test::Run run;
  std::array<std::string, 4> files;
  fs::path dir;
};

CareerRun runCareer(const std::string& hint) {
  CareerRun c;
  fs::path dir = test::makeGameDirectory(hint);
  c.dir = dir;
  test::RunOptions options;
  options.gameDir = dir;
  options.seed = "5";
  options.date = "04-02-2026";
  c.run = test::runHeadless((dir / "kavstart").string(), wholeCareer(), options);
  const std::array<const char*, 4> names = {"user.sav", "userteam.dat", "kav.sav", "kav.pos"};
  for (std::size_t i = 0; i < names.size(); ++i) c.files[i] = test::readFile(dir / "kavsaves" / names[i]);
  return c;
}

TEST(TournamentCareerEndToEnd, ANewNameThroughTheCycleTwiceAlike) {
  CareerRun first = runCareer("tourn-career");
  ASSERT_EQ(first.run.exitCode, kav::kExitNormal) << first.run.stderrText << first.run.readDump("last.txt");
  for (int year = 1; year <= 3; ++year) {
    const std::string name = "year" + std::to_string(year) + ".txt";
    test::Dump menu = test::parseDump(first.run.readDump(name));
    EXPECT_TRUE(menu.contains("MAIN MENU")) << first.run.readDump(name);
    EXPECT_TRUE(menu.contains("YEAR " + std::to_string(year) + " ")) << first.run.readDump(name);
  }
  // Years 1 to 3 went through the tournament program and back: its save carries the year's
  // results, and the user's name lives in user.sav only.
  EXPECT_EQ(first.files[2].find("Kit Marlowe"), std::string::npos);
  if (first.files[0].empty()) {
    // Dismissed after year 3: the career page is the last screen and user.sav is gone.
    EXPECT_TRUE(test::parseDump(first.run.readDump("last.txt")).contains("CAREER PAGE")) << first.run.readDump("last.txt");
  } else {
    // Today's seed: the whole cycle, the World Cup included, to the new draw's menu.
    EXPECT_TRUE(test::parseDump(first.run.readDump("year4.txt")).contains("YEAR 4 "));
    test::Dump next = test::parseDump(first.run.readDump("next-cycle.txt"));
    EXPECT_TRUE(next.contains("YEAR 1 ")) << first.run.readDump("next-cycle.txt");
    EXPECT_EQ(first.files[0].substr(0, 3), "1\r\n");
    EXPECT_NE(first.files[0].find("Kit Marlowe"), std::string::npos);
  }

  CareerRun second = runCareer("tourn-career");
  ASSERT_EQ(second.run.exitCode, kav::kExitNormal) << second.run.stderrText;
  for (std::size_t i = 0; i < first.files.size(); ++i) EXPECT_EQ(first.files[i], second.files[i]) << "file " << i;
  EXPECT_FALSE(first.files[3].empty());
}

// ---- the scorebook ----

using test::csvRows;

// A whole career keeps every match in the scorebook: one scorecard and one row of matches.csv
// per match, numbered and named in playing order; each tournament's fixtures in order with every
// fixture of the World Cup and of year 1 there; career.csv equal to the save set's statistics.
// A tournament then ended with F9 and y adds nothing to it.
TEST(TournamentCareerEndToEnd, TheScorebookKeepsEveryMatchOfTheCareerInPlayingOrder) {
  CareerRun career = runCareer("tourn-career-scorebook");
  ASSERT_EQ(career.run.exitCode, kav::kExitNormal) << career.run.stderrText;
  ASSERT_FALSE(career.files[0].empty()) << "today's seed plays the whole cycle";
  const fs::path book = career.dir / "scorebook";
  const auto rows = csvRows(book / "matches.csv");
  std::vector<std::string> scorecards;
  for (const auto& entry : fs::directory_iterator(book)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt" && name != "career.txt") scorecards.push_back(name);
  }
  std::sort(scorecards.begin(), scorecards.end());
  ASSERT_EQ(rows.size(), scorecards.size());
  std::map<std::string, std::vector<int>> fixtures;  // "year tournament" -> fixtures in order
  std::vector<std::string> order;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row.size(), 28u) << i;
    EXPECT_EQ(row[0], std::to_string(i + 1));
    EXPECT_EQ(row[6], "2026-04-02") << "the day of the player's clock, also for the menu's year-1 results";
    EXPECT_EQ(row[26], scorecards[i]) << "the files list in playing order";
    const std::string key = row[1] + " " + row[2];
    if (fixtures.find(key) == fixtures.end()) order.push_back(key);
    std::vector<int>& list = fixtures[key];
    const int fixture = std::stoi(row[4]);
    const bool replay = row[3].find("Replay") != std::string::npos;
    if (!list.empty()) {
      EXPECT_TRUE(fixture > list.back() || (replay && fixture == list.back())) << key << " fixture " << fixture;
    }
    list.push_back(fixture);
    // The scorecard holds the row's result and keeps to 80 columns.
    const std::string card = test::readFile(book / scorecards[i]);
    EXPECT_NE(card.find(row[25]), std::string::npos) << scorecards[i];
    std::istringstream lines(card);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << scorecards[i];
  }
  // Years 1 to 4 in order, the year-1 tournaments of the other teams after the user's.
  ASSERT_GE(order.size(), 6u);
  EXPECT_EQ(order.front().substr(0, 2), "1 ");
  EXPECT_EQ(order.back(), "4 WORLD CUP");
  const std::vector<int>& worldCup = fixtures["4 WORLD CUP"];
  for (int f = 0; f <= 30; ++f) EXPECT_NE(std::find(worldCup.begin(), worldCup.end(), f), worldCup.end()) << f;
  int yearOne = 0;
  for (const auto& [key, list] : fixtures) yearOne += key.substr(0, 2) == "1 " ? static_cast<int>(list.size()) : 0;
  EXPECT_EQ(yearOne, 3 + 3 + 7) << "the England series, South Africa's and Australia's quick results";
  // The batsmen who went in and the bowlers who bowled in both innings of every match with
  // cards (at least the two openers and one bowler an innings), and none of a quick result.
  std::map<std::string, int> batsmen;
  std::map<std::string, int> bowlers;
  for (const auto& row : csvRows(book / "innings.csv")) ++batsmen[row[0]];
  for (const auto& row : csvRows(book / "bowling.csv")) ++bowlers[row[0]];
  // The overs of every match with cards, ball by ball or simulated, add up to each innings'
  // total and wickets, and both its charts stand beside its scorecard; a quick result has
  // neither.
  std::map<std::string, std::array<int, 4>> overs;  // match -> runs and wickets of innings 1, 2
  for (const auto& row : csvRows(book / "overs.csv")) {
    const std::size_t innings = row[1] == "2" ? 1 : 0;
    overs[row[0]][2 * innings] += std::stoi(row[3]);
    overs[row[0]][2 * innings + 1] += std::stoi(row[4]);
  }
  for (const auto& row : rows) {
    const bool cards = row[7] != "quick";
    EXPECT_EQ(batsmen[row[0]] >= 4, cards) << "match " << row[0];
    EXPECT_EQ(bowlers[row[0]] >= 2, cards) << "match " << row[0];
    EXPECT_EQ(overs.count(row[0]) == 1, cards) << "match " << row[0];
    const std::string base = row[26].substr(0, row[26].size() - 4);
    EXPECT_EQ(fs::exists(book / (base + "-worm.png")), cards) << row[26];
    EXPECT_EQ(fs::exists(book / (base + "-manhattan.png")), cards) << row[26];
    if (!cards) continue;
    const std::array<int, 4> sums = overs[row[0]];
    EXPECT_EQ(sums[0], std::stoi(row[13])) << "match " << row[0];
    EXPECT_EQ(sums[1], std::stoi(row[14])) << "match " << row[0];
    EXPECT_EQ(sums[2], std::stoi(row[17])) << "match " << row[0];
    EXPECT_EQ(sums[3], std::stoi(row[18])) << "match " << row[0];
  }

  // Read as an analyst reads it, the whole career's scorebook agrees with itself: every
  // innings' bowlers' balls, lengths, totals and results, and each match played ball by ball
  // in its JSON file and deliveries.csv, ball for ball against its cards.
  const test::ScorebookAudit audit = test::auditScorebook(book);
  EXPECT_TRUE(audit.agrees) << audit.report;
  EXPECT_NE(audit.report.find(" 15 JSON files"), std::string::npos) << "the England series and the World Cup's matches: "
                                                                     << audit.report;

  const SaveSetContents saved = test::readSaveSet(career.dir);
  // career.csv holds the save set's statistics; the overs beside their balls hold the whole
  // overs of the statistics and the part-overs the scorebook's bowling rows add to them.
  const auto careerRows = csvRows(book / "career.csv");
  std::vector<std::vector<std::string>> statRows;
  {
    std::istringstream lines(careerCsv(saved.squad));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) statRows.push_back(test::csvFields(line));
  }
  ASSERT_EQ(careerRows.size(), statRows.size());
  for (std::size_t i = 0; i < careerRows.size(); ++i) {
    ASSERT_EQ(careerRows[i].size(), 15u);
    for (std::size_t f = 0; f < careerRows[i].size(); ++f) {
      if (f == 7 || f == 8) continue;
      EXPECT_EQ(careerRows[i][f], statRows[i][f]) << "row " << i << " field " << f;
    }
    const int balls = std::stoi(careerRows[i][8]);
    EXPECT_GE(balls, std::stoi(statRows[i][8])) << "row " << i;
    EXPECT_EQ(careerRows[i][7], oversField(balls / 6, balls % 6)) << "row " << i;
  }

  // The next cycle's first tournament, ended with F9 and y after its first match.
  const auto before = test::filesUnder(book);
  test::RunOptions options;
  options.gameDir = career.dir;
  options.seed = "6";
  options.date = "04-02-2026";
  const std::string script = "<wait 100> x\n<when \"Enter Your Name Or Nothing\"> <Enter>\n<when \"MAIN MENU\"> 1\n" +
                             test::wholeRunAnswers("Press 'C' to continue...", 300000) +
                             "<shot played> C <when \"Begin Next Match\"> <F9> <when \"QUIT(Y/N)?\"> y\n";
  const test::Run quit = test::runHeadless((career.dir / "kavstart").string(), script, options);
  ASSERT_EQ(quit.exitCode, kav::kExitNormal) << quit.stderrText << quit.readDump("last.txt");
  EXPECT_EQ(quit.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_TRUE(test::parseDump(quit.readDump("played.txt")).contains("beat")) << quit.readDump("played.txt");
  EXPECT_EQ(test::filesUnder(book), before);
}

}  // namespace
}  // namespace kav
