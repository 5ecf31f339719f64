// The tournament program kavtourn.bin driven through the harness in scratch game directories:
// the England series begun from the career menu and handed back to it, the stages of years 2
// and 3 with the user's team in each of its places, a drawn semi-final replayed, the World Cup,
// the menu's items, the quit prompt, a closed window and damaged position files; the save set
// it leaves checked against the cards shown on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/squad_list.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "match/match_charts.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/csv_rows.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/tournament_flow.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::Dump;
using test::parseDump;

const std::array<const char*, kTeamCount> kTeamNames = {"Australia", "England",      "India",
                                                        "New Zealand", "Pakistan", "South Africa",
                                                        "Sri Lanka", "West Indies", "Zimbabwe"};

// ---- save sets ----

using test::careerBeforeTournament;

// Draw position p of the year takes the team that stands at position q, and the other way.
void exchangeDraw(CareerState& c, int year, int p, int q) {
  auto& draw = c.position().yearDraw;
  std::swap(draw[static_cast<std::size_t>(p + 9 * (year - 1))], draw[static_cast<std::size_t>(q + 9 * (year - 1))]);
}

int drawPosition(const CareerState& c, int year, int team) {
  for (int p = 0; p < kTeamCount; ++p) {
    if (c.position().yearDraw[static_cast<std::size_t>(p + 9 * (year - 1))] == team) return p;
  }
  return -1;
}

// The user's team at draw position p of the year.
void placeUser(CareerState& c, int year, int p) { exchangeDraw(c, year, p, drawPosition(c, year, c.userTeam())); }

// The three files the tournament program writes, as bytes.
struct SavedFiles {
  std::string squad;
  std::string stats;
  std::string position;
  std::string user;
  bool operator==(const SavedFiles&) const = default;
};

SavedFiles savedFiles(const fs::path& dir) {
  return {test::readFile(dir / "kavsaves" / "userteam.dat"), test::readFile(dir / "kavsaves" / "kav.sav"),
          test::readFile(dir / "kavsaves" / "kav.pos"), test::readFile(dir / "kavsaves" / "user.sav")};
}

// ---- key scripts ----

// The most keys a block of answers types: far more than a match or a whole year takes, so a run
// that never reaches its end text stalls and ends instead of taking keys for ever.
constexpr int kKeysForAMatch = 200000;
constexpr int kKeysForARun = 2000000;

// Answers the user's match until the text `until` shows: the toss, bowlers in turn, the next
// batsmen in order, the cards' keys, catches; any other wait for a key takes `otherKey` (R
// runs the batsmen whenever the ball is in the field).
std::string matchAnswers(const std::string& until, char toss, const std::string& otherKey) {
  return std::string("<answer until \"") + until + "\" within " + std::to_string(kKeysForAMatch) + ">\n" +
         "  <on \"bat/field first\"> " + toss + "\n" +
         "  <on \"Enter Bowler Number\"> 1 2 3 4 5\n"
         "  <on \"Enter New Batsman\"> \"3\" <Enter> \"4\" <Enter> \"5\" <Enter> \"6\" <Enter> \"7\" <Enter>"
         " \"8\" <Enter> \"9\" <Enter> \"10\" <Enter> \"11\" <Enter> \"1\" <Enter> \"2\" <Enter>\n"
         "  <on \"Press 'C' To Continue Game\"> C\n"
         "  <on \"Catch It!\"> R\n"
         "  <on \"\"> " + otherKey + "\n"
         "</answer>\n";
}

// One whole match of the user's from "1. Begin Next Match", with the four cards dumped as
// NAME-bat1, NAME-bowl1, NAME-bat2, NAME-bowl2.
std::string wholeMatch(const std::string& name, char toss, const std::string& otherKey) {
  return "<when \"Begin Next Match\"> <shot " + name + "-menu> 1\n" +
         matchAnswers("End Of Innings", toss, otherKey) + "<shot " + name + "-bat1> B\n" +
         "<when \"Press 'C' To Continue...\"> <shot " + name + "-bowl1> C\n" +
         matchAnswers("End Of Innings", toss, otherKey) + "<shot " + name + "-bat2> B\n" +
         "<when \"Press 'C' to continue...\"> <shot " + name + "-bowl2> C\n";
}

// Every prompt of a run answered until `until`, menus included (item 1 at every menu).
std::string wholeRun(const std::string& until, const std::string& otherKey = "<Space>") {
  return test::wholeRunAnswers(until, kKeysForARun, otherKey);
}

// To the end of the run and the career menu's stand-in, which the last key ends.
std::string toTheEnd() { return wholeRun("MENU STARTED") + "x\n"; }

test::Run runProgram(const fs::path& dir, const std::string& program, const std::string& script,
                     const std::string& seed = "11") {
  return test::runInGameDirectory(dir, program, script, seed);
}

// ---- the cards on the screen ----

// One batting card as dumped: the batting side, each batsman who batted with his runs and
// whether he was out, the overs and balls of the innings, the total and wickets.
struct BattingCard {
  std::string side;
  std::vector<int> runs;  // of each batsman who batted
  int dismissals = 0;
  int balls = 0;          // 6 x overs + balls of the part-over
  int total = 0;
  int wickets = 0;
};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

BattingCard readBattingCard(const Dump& d) {
  BattingCard card;
  card.side = trimmed(d.line(5).substr(23, 30));
  // A batsman who batted shows his runs and balls: "... 37  (52)"; "not out" when unbeaten.
  static const std::regex batsman(R"(\s(-?\d+)\s+\(\s*\d+\)\s*$)");
  for (int row = 6; row <= 16; ++row) {
    std::smatch m;
    const std::string& line = d.line(row);
    if (!std::regex_search(line, m, batsman)) continue;
    card.runs.push_back(std::stoi(m[1]));
    if (line.find("not out") == std::string::npos) ++card.dismissals;
  }
  for (int row = 17; row <= 21; ++row) {
    std::smatch m;
    const std::string& line = d.line(row);
    static const std::regex overs(R"(Overs\s+(\d+)(\.(\d))?)");
    if (std::regex_search(line, m, overs)) card.balls = 6 * std::stoi(m[1]) + (m[3].matched ? std::stoi(m[3]) : 0);
    static const std::regex total(R"(Total\s+(-?\d+)\s+(a/o|for\s+(\d+)))");
    if (std::regex_search(line, m, total)) {
      card.total = std::stoi(m[1]);
      card.wickets = m[3].matched ? std::stoi(m[3]) : 10;
    }
  }
  return card;
}

// A bowling card: the fielding side and its bowlers' runs conceded and wickets.
struct BowlingCard {
  std::string side;
  int runs = 0;
  int wickets = 0;
};

BowlingCard readBowlingCard(const Dump& d) {
  BowlingCard card;
  card.side = trimmed(d.line(5).substr(23, 30));
  static const std::regex bowler(R"((\d+)\s+(\d+)\s*$)");
  for (int row = 8; row <= 13; ++row) {
    std::string line = d.line(row);
    // Drop the frame's corner that may stand at the end of the last row.
    const auto corner = line.find("│");
    if (corner != std::string::npos) line = line.substr(0, corner);
    std::smatch m;
    if (!std::regex_search(line, m, bowler)) continue;
    card.runs += std::stoi(m[1]);
    card.wickets += std::stoi(m[2]);
  }
  return card;
}

struct PlayedMatch {
  BattingCard first;
  BattingCard second;
  BowlingCard firstBowling;
  BowlingCard secondBowling;
};

PlayedMatch readMatch(const test::Run& run, const std::string& name) {
  PlayedMatch m;
  m.first = readBattingCard(parseDump(run.readDump(name + "-bat1.txt")));
  m.firstBowling = readBowlingCard(parseDump(run.readDump(name + "-bowl1.txt")));
  m.second = readBattingCard(parseDump(run.readDump(name + "-bat2.txt")));
  m.secondBowling = readBowlingCard(parseDump(run.readDump(name + "-bowl2.txt")));
  return m;
}

double leadingValue(const std::string& text) {
  try {
    return std::stod(text);
  } catch (...) {
    return 0;
  }
}

// ---- year 1: the series, from the career menu and back ----

constexpr int kEngland = 1;

TEST(TournamentEndToEnd, TheSeriesFromTheCareerMenuAndBack) {
  fs::path dir = test::makeGameDirectory("tourn-series");
  // A new career as the launcher leaves it; the career menu draws year 1 and saves before it
  // starts the tournament program.
  CareerState start = careerBeforeTournament(dir, 0, 3, 1);
  start.save.user.resumeFlag = 1;
  test::writeSaveSet(dir, start.save);
  fs::remove(dir / "kavsaves" / "kav.pos");

  const std::string script = "<when \"MAIN MENU\"> 1\n"
                             "<when \"HISTORY\"> <shot champions> x\n" +
                             wholeMatch("m1", 'b', "<Space>") + wholeMatch("m2", 'f', "<Space>") +
                             wholeMatch("m3", 'b', "R") +
                             "<when \"Press 'C' To Continue...\"> <shot series> C\n"
                             "<when \"INTERNATIONAL TOURNAMENT RESULTS\"> <shot results>\n";
  test::Run run = runProgram(dir, "kavmenu.bin", script, "21");
  // The script ends at the career menu's results, which wait for a key.
  ASSERT_EQ(run.exitCode, kav::kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");

  // The champions panel at the series' first menu.
  Dump champions = parseDump(run.readDump("champions.txt"));
  EXPECT_TRUE(champions.contains("ALBION TROPHY - HISTORY")) << run.readDump("champions.txt");
  EXPECT_TRUE(champions.contains("Current Champions  - England"));

  // Before each match the menu; the series score so far under the fixtures.
  Dump menu2 = parseDump(run.readDump("m2-menu.txt"));
  EXPECT_TRUE(menu2.contains("1. Begin Next Match"));
  EXPECT_TRUE(menu2.contains("2. Change Team Selection"));
  EXPECT_FALSE(menu2.contains("3. Tournament"));

  // Three matches played in full against England, the user's team batting first in one and
  // fielding first in another.
  const std::string user = kTeamNames[3];
  std::array<PlayedMatch, 3> matches = {readMatch(run, "m1"), readMatch(run, "m2"), readMatch(run, "m3")};
  std::set<bool> userBattedFirst;
  for (const PlayedMatch& m : matches) {
    userBattedFirst.insert(m.first.side == user);
    EXPECT_EQ(std::set<std::string>({m.first.side, m.second.side}), std::set<std::string>({user, "England"}));
  }
  EXPECT_EQ(userBattedFirst.size(), 2u) << "the seed gives one match of each";
  // The third match ran the batsmen at every chance (R): its cards show the run-outs.
  int runOuts = 0;
  for (const char* card : {"m3-bat1.txt", "m3-bat2.txt"}) {
    const std::string text = run.readDump(card);
    for (std::size_t at = text.find("run out"); at != std::string::npos; at = text.find("run out", at + 1)) ++runOuts;
  }
  EXPECT_GT(runOuts, 0);

  // Each card adds up, and the winner is the side with more runs.
  int userWins = 0;
  int draws = 0;
  for (const PlayedMatch& m : matches) {
    for (const BattingCard& card : {m.first, m.second}) {
      int batsmen = 0;
      for (int r : card.runs) batsmen += r;
      EXPECT_LE(batsmen, card.total);
      EXPECT_EQ(card.dismissals, card.wickets);
    }
    // Run-outs are nobody's wickets on the bowling card.
    EXPECT_LE(m.firstBowling.wickets, m.first.wickets);
    EXPECT_LE(m.secondBowling.wickets, m.second.wickets);
    EXPECT_LE(m.firstBowling.runs, m.first.total);
    const BattingCard& userCard = m.first.side == user ? m.first : m.second;
    const BattingCard& otherCard = m.first.side == user ? m.second : m.first;
    if (userCard.total > otherCard.total) ++userWins;
    if (userCard.total == otherCard.total) ++draws;
  }

  // The series result on the menu after the third match, kept for the career menu. The career
  // menu has taken the year in and saved year 2 before its results screen; the tournament
  // program's save is the generation before.
  SaveSetContents saved = test::readSaveSet(dir, ".prev");
  const SaveSetContents takenIn = test::readSaveSet(dir);
  EXPECT_EQ(takenIn.user.year, 2);
  EXPECT_EQ(takenIn.user.resumeFlag, kResumeYearStands);
  Dump series = parseDump(run.readDump("series.txt"));
  const int otherWins = 3 - userWins - draws;
  const std::string first = kTeamNames[static_cast<std::size_t>(saved.position.yearDraw[0])];
  const std::string second = kTeamNames[static_cast<std::size_t>(saved.position.yearDraw[1])];
  ASSERT_TRUE((first == user && second == "England") || (first == "England" && second == user));
  std::string line1;
  std::string line2;
  if (userWins == otherWins) {
    // The team at draw position 0 has drawn.
    line1 = first + " Has Drawn The ALBION TROPHY ";
    line2 = "With " + second;
  } else if (userWins > otherWins) {
    line1 = user + " Win The ALBION TROPHY ";
    line2 = "Against England";
    EXPECT_TRUE(series.contains("C O N G R A T U L A T I O N S"));
  } else {
    line1 = "England Win The ALBION TROPHY ";
    line2 = "Against " + user;
    EXPECT_FALSE(series.contains("C O N G R A T U L A T I O N S"));
  }
  EXPECT_EQ(series.line(21).substr(39, line1.size()), line1) << run.readDump("series.txt");
  EXPECT_EQ(trimmed(series.line(22)), line2);

  // The three matches are one batch: the fixtures panel before each match lists all three,
  // those played with their result, and the series score as it stands.
  int firstWins = 0;
  int secondWins = 0;
  for (int m = 0; m < 3; ++m) {
    const std::string shot = "m" + std::to_string(m + 1) + "-menu.txt";
    SCOPED_TRACE(shot);
    Dump menu = parseDump(run.readDump(shot));
    for (int fixture = 0; fixture < 3; ++fixture) {
      const std::string& row = menu.line(14 + fixture);
      EXPECT_EQ(trimmed(row.substr(41, 13)), first) << run.readDump(shot);
      EXPECT_EQ(trimmed(row.substr(66, 13)), second);
      std::string word = "v.";
      if (fixture < m) {
        const PlayedMatch& played = matches[static_cast<std::size_t>(fixture)];
        const int firstTotal = played.first.side == first ? played.first.total : played.second.total;
        const int secondTotal = played.first.side == first ? played.second.total : played.first.total;
        word = firstTotal > secondTotal ? "beat" : (firstTotal < secondTotal ? "lost to" : "drew with");
      }
      EXPECT_EQ(trimmed(row.substr(54, 12)), word) << "fixture " << fixture;
    }
    EXPECT_EQ(trimmed(menu.line(18).substr(44)),
              first + "   " + std::to_string(firstWins) + "     " + second + "   " + std::to_string(secondWins));
    const PlayedMatch& played = matches[static_cast<std::size_t>(m)];
    const int firstTotal = played.first.side == first ? played.first.total : played.second.total;
    const int secondTotal = played.first.side == first ? played.second.total : played.first.total;
    firstWins += firstTotal > secondTotal ? 1 : 0;
    secondWins += firstTotal < secondTotal ? 1 : 0;
  }

  // The two screens as pictures: the first menu with the champions panel, the series result.
  for (const std::string shot : {"champions", "series"}) {
    EXPECT_TRUE(test::pngMatchesGoldenImage(run.dumpDir / (shot + ".png"), "tournament_menu_" + shot));
  }

  // Back at the career menu, which shows the series as the tournament program left it.
  Dump results = parseDump(run.readDump("results.txt"));
  EXPECT_TRUE(results.contains(trimmed(line1) + " " + line2)) << run.readDump("results.txt");

  // The save set, field by field against the cards. The career menu changed only the draw,
  // the squad list and the grounds of the launcher's save set, and started the new career's
  // record of the user's team at zero.
  const CareerState& before = start;
  EXPECT_EQ(saved.user.year, 1);
  EXPECT_EQ(saved.user.resumeFlag, kResumeAfterTournament) << "user.sav as the career menu wrote it, marked as followed by the year's results";
  EXPECT_EQ(saved.position.resultLines[0], line1);
  EXPECT_EQ(saved.position.resultLines[1], line2);
  EXPECT_EQ(saved.position.excludedCount, 0);

  const auto& userRow = saved.teams[3].leagueTable[kKindEngland];
  const auto& englandRow = saved.teams[kEngland].leagueTable[kKindEngland];
  int userBalls = 0;
  int userRuns = 0;
  int englandBalls = 0;
  int englandRuns = 0;
  for (const PlayedMatch& m : matches) {
    for (const BattingCard& card : {m.first, m.second}) {
      (card.side == user ? userBalls : englandBalls) += card.balls;
      (card.side == user ? userRuns : englandRuns) += card.total;
    }
  }
  EXPECT_EQ(userRow, (LeagueRow{Int16(userWins), Int16(otherWins), Int16(draws), Int16(userBalls), Int16(userRuns)}));
  EXPECT_EQ(englandRow,
            (LeagueRow{Int16(otherWins), Int16(userWins), Int16(draws), Int16(englandBalls), Int16(englandRuns)}));
  for (int team = 0; team < kTeamCount; ++team) {
    for (int kind = 0; kind < kVenueKindCount; ++kind) {
      if (kind == kKindEngland && (team == 3 || team == kEngland)) continue;
      EXPECT_EQ(saved.teams[static_cast<std::size_t>(team)].leagueTable[static_cast<std::size_t>(kind)], LeagueRow{})
          << "team " << team << " kind " << kind;
    }
  }
  // The international table counts the series; the career record too, and a trophy for the winner.
  const InternationalRow userTable = saved.teams[3].internationalTable;
  EXPECT_EQ(userTable, (InternationalRow{Int16(userWins), Int16(otherWins), Int16(draws)}));
  const CaptainRecord was{};
  CaptainRecord expected = was;
  expected[0] = Int16(was[0] + userWins);
  expected[1] = Int16(was[1] + otherWins);
  expected[2] = Int16(was[2] + draws);
  if (userWins > otherWins) expected[4] = Int16(was[4] + 1);
  EXPECT_EQ(saved.teams[3].captainRecord, expected);
  EXPECT_EQ(saved.master.holderName[kKindEngland], userWins > otherWins ? user : std::string("England"));

  // The user's players: innings, times out and runs over the three matches as the cards show
  // them, in the career block and in the block since the last World Cup; wickets and runs
  // conceded as the bowling cards show them.
  int innings = 0;
  int outs = 0;
  int runs = 0;
  int wickets = 0;
  int conceded = 0;
  for (const PlayedMatch& m : matches) {
    const BattingCard& card = m.first.side == user ? m.first : m.second;
    innings += static_cast<int>(card.runs.size());
    outs += card.dismissals;
    for (int r : card.runs) runs += r;
    const BowlingCard& bowling = m.firstBowling.side == user ? m.firstBowling : m.secondBowling;
    wickets += bowling.wickets;
    conceded += bowling.runs;
  }
  for (int block : {kRecentBlock, kCareerBlock}) {
    double sums[kStatsPerBlock] = {};
    for (int p = 1; p <= kSquadSize; ++p) {
      for (int st = 0; st < kStatsPerBlock; ++st) {
        const auto at = static_cast<std::size_t>(block * kStatsPerBlock + st);
        sums[st] += saved.squad[static_cast<std::size_t>(p)].playerStats[at] -
                    before.save.squad[static_cast<std::size_t>(p)].playerStats[at];
      }
    }
    SCOPED_TRACE("block " + std::to_string(block));
    EXPECT_EQ(sums[0], innings);
    EXPECT_EQ(sums[1], outs);
    EXPECT_EQ(sums[2], runs);
    EXPECT_EQ(sums[5], conceded);
    EXPECT_EQ(sums[6], wickets);
  }
  // The lowest total of the user's team is the all-time lowest when it is below it.
  int lowest = 32767;
  for (const PlayedMatch& m : matches) lowest = std::min(lowest, (m.first.side == user ? m.first : m.second).total);
  const double allTimeLowest = leadingValue(before.save.master.allTimeRecords[1]);
  EXPECT_EQ(leadingValue(saved.master.allTimeRecords[1]), std::min<double>(allTimeLowest, lowest));
  // Fitness and form are the run's own; the squad marks and everything else stay.
  for (int p = 1; p <= kSquadSize; ++p) {
    EXPECT_EQ(saved.squad[static_cast<std::size_t>(p)].name, before.save.squad[static_cast<std::size_t>(p)].name);
    EXPECT_EQ(saved.squad[static_cast<std::size_t>(p)].squadMark, before.save.squad[static_cast<std::size_t>(p)].squadMark);
  }
}

TEST(TournamentEndToEnd, OneSeedAndOneScriptGiveTheSameSaveSetTwice) {
  std::array<SavedFiles, 2> files;
  for (int i = 0; i < 2; ++i) {
    fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-twice");
    CareerState c = careerBeforeTournament(dir, 1, 6, 4);
    test::writeSaveSet(dir, c.save);
    test::Run run = runProgram(dir, "kavtourn.bin", toTheEnd(), "8");
    ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
    files[static_cast<std::size_t>(i)] = savedFiles(dir);
  }
  EXPECT_FALSE(files[0].position.empty());
  EXPECT_TRUE(files[0] == files[1]);
}

// ---- years 2 and 3: the user's team in each place of the year's draw ----

struct StageCase {
  const char* name;
  int year;
  int userPosition;
  int userKind;    // the kind of the user's stage
  int otherKind;   // the kind played without the user
  int tableColumn; // the user's column of StandingsOrder; -1 for the semi-final stage
};

// Matches each team plays in the league of its kind.
int leagueMatches(int kind) { return kind == kKindWestIndies ? 4 : (kind == kKindSouthAfrica ? 0 : 4); }

TEST(TournamentEndToEnd, YearsTwoAndThreeWithTheUserInEachPlace) {
  const std::vector<StageCase> cases = {
      {"India/Pakistan group 1", 2, 1, kKindIndiaPakistan, kKindAustralia, 4},
      {"India/Pakistan group 2", 2, 4, kKindIndiaPakistan, kKindAustralia, 6},
      {"Australia's league", 2, 7, kKindAustralia, kKindIndiaPakistan, 3},
      {"West Indies' league", 3, 2, kKindWestIndies, kKindSouthAfrica, 0},
      {"South Africa's semi-finals", 3, 6, kKindSouthAfrica, kKindWestIndies, -1},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-stages");
    CareerState start = careerBeforeTournament(dir, c.year, 3, 17);
    placeUser(start, c.year, c.userPosition);
    test::writeSaveSet(dir, start.save);
    // The end of the user's league shows whether the user goes through; every stage of the
    // user's ends with its champion on the menu.
    std::string script;
    if (c.tableColumn >= 0 && c.userKind != kKindWestIndies) {
      script += wholeRun("You Are") + "<shot through>\n";
    }
    script += wholeRun(" Win The") + "<shot champion>\n" + toTheEnd();
    test::Run run = runProgram(dir, "kavtourn.bin", script, "5");
    ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

    SaveSetContents saved = test::readSaveSet(dir);
    const std::string userName = kTeamNames[3];
    const auto& draw = saved.position.yearDraw;
    const auto drawn = [&draw, &c](int p) { return static_cast<int>(draw[static_cast<std::size_t>(p + 9 * (c.year - 1))]); };
    EXPECT_EQ(drawn(c.userPosition), 3);

    // The user's stage ends on its champion, who now holds the trophy.
    Dump champion = parseDump(run.readDump("champion.txt"));
    const std::string holder = saved.master.holderName[static_cast<std::size_t>(c.userKind)];
    EXPECT_TRUE(champion.contains(holder + " Win The" + saved.master.venueNames[static_cast<std::size_t>(c.userKind)][0]))
        << holder << "\n" << run.readDump("champion.txt");
    EXPECT_EQ(champion.contains("C O N G R A T U L A T I O N S"), holder == userName);
    EXPECT_NE(saved.master.holderName[static_cast<std::size_t>(c.otherKind)], "");

    // Through or out as the table ranks the user's team.
    if (c.tableColumn >= 0 && c.userKind != kKindWestIndies) {
      int place = -1;
      for (int p = 0; p < kSavedStandingsRows; ++p) {
        if (saved.position.standingsOrder[static_cast<std::size_t>(p)][static_cast<std::size_t>(c.tableColumn)] == 3) place = p;
      }
      ASSERT_GE(place, 0);
      Dump through = parseDump(run.readDump("through.txt"));
      EXPECT_TRUE(through.contains(place < 2 ? "You Are Through To The Next Round" : "You Are Out Of The Tournament"))
          << "place " << place << "\n" << run.readDump("through.txt");
    }

    // Each kind's league counts its own fixtures and nothing else; results add up.
    int won = 0;
    int lost = 0;
    for (int team = 0; team < kTeamCount; ++team) {
      const TeamRecord& r = saved.teams[static_cast<std::size_t>(team)];
      won += r.internationalTable[0];
      lost += r.internationalTable[1];
      for (int kind = 0; kind < kVenueKindCount; ++kind) {
        const LeagueRow& row = r.leagueTable[static_cast<std::size_t>(kind)];
        const bool plays = (kind == c.userKind || kind == c.otherKind) && leagueMatches(kind) > 0;
        int expectedMatches = 0;
        if (plays) {
          const int p = drawPosition(start, c.year, team);
          const bool inKind = kind == kKindIndiaPakistan ? p <= 5
                              : kind == kKindAustralia   ? p >= 6
                              : kind == kKindWestIndies  ? p <= 4
                                                         : false;
          expectedMatches = inKind ? leagueMatches(kind) : 0;
        }
        EXPECT_EQ(row[0] + row[1] + row[2], expectedMatches) << "team " << team << " kind " << kind;
        EXPECT_EQ(row[3] > 0, expectedMatches > 0) << "team " << team << " kind " << kind;
      }
    }
    EXPECT_EQ(won, lost);
    EXPECT_EQ(saved.position.excludedCount, 0);
  }
}

TEST(TournamentEndToEnd, ADrawnSemiFinalIsReplayedUntilItHasAWinner) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-replay");
  CareerState start = careerBeforeTournament(dir, 3, 3, 23);
  placeUser(start, 3, 0);  // the user plays the West Indies league; South Africa goes on unseen
  // The two sides of the first semi-final both make 300 every time: after ten draws the coin
  // settles the next replay.
  const int a = start.position().yearDraw[18 + 5];
  const int b = start.position().yearDraw[18 + 6];
  start.team(a).teamRating = 0;
  start.team(b).teamRating = 0;
  test::writeSaveSet(dir, start.save);
  test::Run run = runProgram(dir, "kavtourn.bin", toTheEnd(), "9");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  SaveSetContents saved = test::readSaveSet(dir);
  for (int team : {a, b}) {
    const InternationalRow& row = saved.teams[static_cast<std::size_t>(team)].internationalTable;
    EXPECT_EQ(row[2], 10) << "the first match and nine replays drawn, the tenth replay settled, team " << team;
    EXPECT_EQ(row[0] + row[1], team == saved.position.fixtureTable[kKindSouthAfrica][kFinal][0] ? 2 : 1)
        << "team " << team;
  }
  // The replayed semi-final's winner stands on side 0 and plays the final.
  const auto& semi = saved.position.fixtureTable[kKindSouthAfrica][kFirstSemiFinal];
  EXPECT_TRUE((semi[0] == a && semi[1] == b) || (semi[0] == b && semi[1] == a));
  const auto& final = saved.position.fixtureTable[kKindSouthAfrica][kFinal];
  EXPECT_EQ(final[0] == semi[0] || final[1] == semi[0], true);
  EXPECT_EQ(saved.master.holderName[kKindSouthAfrica], kTeamNames[static_cast<std::size_t>(final[0])]);
}

// ---- the World Cup ----

// The user's squad made as strong (20) or as weak (1) as the scale allows.
void setSquadSkill(CareerState& c, int skill) {
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = c.save.squad[static_cast<std::size_t>(p)];
    player.batting = static_cast<Int16>(skill);
    if (player.bowling > 0) player.bowling = static_cast<Int16>(skill);
  }
}

// Every other team's eleven in the game directory's match data made as weak as the scale allows.
void weakenOtherElevens(const fs::path& dir, int userTeam) {
  MatchData match;
  Teams teams{};
  RecordReader list("kavteams.dat", test::readFile(dir / "kavteams.dat"));
  EXPECT_TRUE(readTeamList(list, teams).ok());
  RecordReader in("kavmatch.dat", test::readFile(dir / "kavmatch.dat"));
  ASSERT_TRUE(readMatchData(in, match, teams).ok());
  for (int team = 0; team < kTeamCount; ++team) {
    if (team == userTeam) continue;
    for (int p = 1; p <= kElevenSize; ++p) {
      ElevenPlayer& player = teams[static_cast<std::size_t>(team)].eleven[static_cast<std::size_t>(p)];
      player.batting = 1;
      if (player.bowling > 0) player.bowling = 1;
    }
  }
  test::writeFile(dir / "kavmatch.dat", writeMatchData(match, teams));
}

// The World Cup to its champion, with the user's squad as strong and the other elevens as weak
// as the scale allows; the checks follow whoever wins, whose name is returned. The menu after
// the final also names the semi-finals' sides: `userSemiFinal` is set when the user's team
// played one, which is then always the first (fixture 28).
std::string playWorldCupToItsChampion(const std::string& seed, bool& userSemiFinal, fs::path& afterFinalPicture) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-world-cup-won");
  weakenOtherElevens(dir, 3);
  CareerState start = careerBeforeTournament(dir, 4, 3, 29);
  setSquadSkill(start, 20);
  start.save.user.level = 1;
  test::writeSaveSet(dir, start.save);
  const std::string script = wholeRun("1. Continue") + "<shot after-final> 1\n" + toTheEnd();
  test::Run run = runProgram(dir, "kavtourn.bin", script, seed);
  EXPECT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  SaveSetContents saved = test::readSaveSet(dir);
  // The menu after the final lists the semi-finals and the final (the position file keeps no
  // World Cup knock-outs): each semi-final's winner, first on its line, plays the final.
  Dump after = parseDump(run.readDump("after-final.txt"));
  afterFinalPicture = run.dumpDir / "after-final.png";
  EXPECT_TRUE(after.contains("1. Continue")) << run.readDump("after-final.txt");
  EXPECT_TRUE(after.contains("Semi-Finals :"));
  const auto firstName = [&after](int row) { return trimmed(after.line(row).substr(41, 13)); };
  const auto secondName = [&after](int row) { return trimmed(after.line(row).substr(66, 14)); };
  EXPECT_TRUE(after.contains("Final:"));
  EXPECT_EQ(std::set<std::string>({firstName(19), secondName(19)}), std::set<std::string>({firstName(15), firstName(16)}))
      << run.readDump("after-final.txt");
  // The table's first four played the semi-finals.
  std::set<std::string> top;
  for (std::size_t p = 0; p < 4; ++p) top.insert(kTeamNames[static_cast<std::size_t>(saved.position.standingsOrder[p][kKindWorldCup])]);
  EXPECT_EQ(std::set<std::string>({firstName(15), secondName(15), firstName(16), secondName(16)}), top);
  const std::string championName = firstName(19);
  int champion = -1;
  for (int team = 0; team < kTeamCount; ++team) {
    if (kTeamNames[static_cast<std::size_t>(team)] == championName) champion = team;
  }
  EXPECT_GE(champion, 0) << championName;
  if (champion < 0) return "";
  userSemiFinal = firstName(15) == "New Zealand" || secondName(15) == "New Zealand";
  EXPECT_FALSE(firstName(16) == "New Zealand" || secondName(16) == "New Zealand") << "the user's semi-final is the first";
  EXPECT_EQ(after.contains("C O N G R A T U L A T I O N S"), champion == 3);
  EXPECT_TRUE(after.contains(championName + " Win The WORLD CUP"));
  EXPECT_EQ(saved.master.holderName[kKindWorldCup], championName);
  EXPECT_EQ(saved.teams[static_cast<std::size_t>(champion)].captainRecord[3], start.team(champion).captainRecord[3] + 1);
  EXPECT_EQ(saved.teams[static_cast<std::size_t>(champion)].captainRecord[4], start.team(champion).captainRecord[4] + 1);
  EXPECT_EQ(saved.position.excludedCount, 1);
  // Eight teams in the World Cup's league, seven matches each and the knock-outs: the nation
  // that failed to qualify played none. (The position file keeps no World Cup league table.)
  const int nonQualifier = start.position().nonQualifier;
  for (int team = 0; team < kTeamCount; ++team) {
    const InternationalRow& row = saved.teams[static_cast<std::size_t>(team)].internationalTable;
    const std::string name = kTeamNames[static_cast<std::size_t>(team)];
    const int knockOuts = (top.count(name) != 0 ? 1 : 0) + (name == firstName(19) || name == secondName(19) ? 1 : 0);
    if (team == nonQualifier) {
      EXPECT_EQ(row, InternationalRow{}) << "team " << team;
    } else {
      EXPECT_GE(row[0] + row[1] + row[2], 7 + knockOuts) << "team " << team;
    }
  }
  EXPECT_EQ(saved.position.nonQualifier, nonQualifier);
  EXPECT_EQ(saved.position.tableLeader, start.position().tableLeader);
  return championName;
}

TEST(TournamentEndToEnd, TheWorldCupToAnotherChampion) {
  bool userSemiFinal = false;
  fs::path picture;
  const std::string champion = playWorldCupToItsChampion("3", userSemiFinal, picture);
  EXPECT_NE(champion, "");
  EXPECT_NE(champion, "New Zealand") << "the seed gives another champion";
}

// Through the group, the semi-final and the final: the user's team wins the World Cup.
TEST(TournamentEndToEnd, TheWorldCupWonByTheUser) {
  bool userSemiFinal = false;
  fs::path picture;
  EXPECT_EQ(playWorldCupToItsChampion("18", userSemiFinal, picture), "New Zealand") << "the seed gives the user's team the cup";
  EXPECT_TRUE(userSemiFinal);
  // The menu after the final, "1. Continue" with the congratulations.
  EXPECT_TRUE(test::pngMatchesGoldenImage(picture, "tournament_menu_world_cup_won"));
}

TEST(TournamentEndToEnd, TheWorldCupWithTheUserOutInTheGroup) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-world-cup-out");
  CareerState start = careerBeforeTournament(dir, 4, 3, 29);
  setSquadSkill(start, 1);
  start.save.user.level = 5;
  test::writeSaveSet(dir, start.save);
  const std::string script = wholeRun("You Are") + "<shot group-end>\n" + wholeRun("1. Continue") +
                             "<shot after-final> 1\n" + toTheEnd();
  test::Run run = runProgram(dir, "kavtourn.bin", script, "3");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_TRUE(parseDump(run.readDump("group-end.txt")).contains("You Are Out Of The Tournament"))
      << run.readDump("group-end.txt");
  // The user's team is in no semi-final, and nobody is congratulated.
  SaveSetContents saved = test::readSaveSet(dir);
  for (int m : {kFirstSemiFinal, kSecondSemiFinal}) {
    const auto& sides = saved.position.fixtureTable[kKindWorldCup][static_cast<std::size_t>(m)];
    EXPECT_TRUE(sides[0] != 3 && sides[1] != 3) << m;
  }
  Dump after = parseDump(run.readDump("after-final.txt"));
  EXPECT_FALSE(after.contains("C O N G R A T U L A T I O N S"));
  EXPECT_TRUE(after.contains(saved.master.holderName[kKindWorldCup] + " Win The WORLD CUP")) << run.readDump("after-final.txt");
}

// The menu's items in the World Cup: 3 flips the panel without redrawing the items, 4 shows the
// grid, 5 is refused in the first week and shows the averages from the second; the arrows do
// nothing while no highlight list is shown.
TEST(TournamentEndToEnd, WorldCupMenuItems) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-world-cup-menu");
  CareerState start = careerBeforeTournament(dir, 4, 3, 29);
  test::writeSaveSet(dir, start.save);
  const std::string script = "<when \"HISTORY\"> <shot wc-champions> x\n"
                             "<when \"Begin Next Match\"> 5 <Up> <Down> <KP8> <KP2> <shot week1> 3 <shot table> 3 <shot fixtures>"
                             " 4 <when \"FIXTURES / RESULTS\"> <shot grid> x <when \"Begin Next Match\"> <shot back> 1\n" +
                             wholeRun("5. This Year's") + "<shot week2> 5 <when \"STATISTICS :\"> <shot averages> C\n"
                             "<when \"Begin Next Match\"> <shot back2> <F9> n 1 " +
                             "<when \"TEAMS\"> <F9> <when \"QUIT(Y/N)?\"> <shot quit> y";
  const SavedFiles before = savedFiles(dir);
  test::Run run = runProgram(dir, "kavtourn.bin", script, "3");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  Dump week1 = parseDump(run.readDump("week1.txt"));
  EXPECT_TRUE(week1.contains("1. Begin Next Match")) << run.readDump("week1.txt");
  EXPECT_TRUE(week1.contains("3. Week's Fixtures / Current Table"));
  EXPECT_TRUE(week1.contains("4. View WORLD CUP Fixtures / Results"));
  EXPECT_FALSE(week1.contains("5. This Year's"));
  EXPECT_TRUE(week1.contains("F I X T U R E S"));
  Dump table = parseDump(run.readDump("table.txt"));
  EXPECT_TRUE(table.contains("C U R R E N T   T A B L E")) << run.readDump("table.txt");
  EXPECT_TRUE(table.contains("3. Week's Fixtures / Current Table"));
  EXPECT_TRUE(parseDump(run.readDump("fixtures.txt")).contains("F I X T U R E S"));
  EXPECT_TRUE(parseDump(run.readDump("grid.txt")).contains("WORLD CUP FIXTURES / RESULTS"));
  EXPECT_TRUE(parseDump(run.readDump("back.txt")).contains("1. Begin Next Match"));

  Dump week2 = parseDump(run.readDump("week2.txt"));
  EXPECT_TRUE(week2.contains("5. This Year's WORLD CUP Averages")) << run.readDump("week2.txt");
  EXPECT_TRUE(week2.contains("WEEK 2"));
  EXPECT_TRUE(parseDump(run.readDump("averages.txt")).contains("WORLD CUP STATISTICS :"));
  EXPECT_TRUE(parseDump(run.readDump("back2.txt")).contains("1. Begin Next Match"));
  // F9 answered with n goes on; with y the run ends at once, having written nothing.
  EXPECT_TRUE(parseDump(run.readDump("quit.txt")).contains("QUIT(Y/N)?"));
  EXPECT_TRUE(savedFiles(dir) == before);
}

// ---- the hand-over ----

// A headless screen that, when the program hands over to the next one, keeps the screen as it
// stands in a file and ends this process instead of starting the next program.
class HandOverBackend : public HeadlessBackend {
 public:
  HandOverBackend(const ScreenServices** watched, fs::path keep) : watched_(watched), keep_(std::move(keep)) {}
  std::string shutdown() override {
    const ScreenServices& s = **watched_;
    const ScreenText text = readScreenText(s.page());
    test::writeFile(keep_, formatTextDump(text) + (s.screenMode() == ScreenMode::Text ? "text mode\n" : "graphics\n"));
    std::_Exit(0);
  }

 private:
  const ScreenServices** watched_;
  fs::path keep_;
};

TEST(TournamentEndToEnd, TheRunEndsReturningHomeInTextModeAfterItsSave) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-hand-over");
  CareerState start = careerBeforeTournament(dir, 1, 3, 2);
  test::writeSaveSet(dir, start.save);
  const SavedFiles before = savedFiles(dir);
  const fs::path keep = dir / "hand-over.txt";
  // The run in a child process, in the game directory, to the hand-over.
  const int status = test::exitCodeInChild(dir, [&] {
    HarnessSettings settings;
    settings.seed = 6;
    settings.scriptText = wholeRun("Returning Home");
    const ScreenServices* watched = nullptr;
    const int code = test::runFlow(
        [&watched](ScreenServices& s) {
          watched = &s;
          runTournamentProgram(s);
        },
        settings, std::make_unique<HandOverBackend>(&watched, keep));
    return code == test::kScreenReturned ? 3 : 10 + code;
  });
  ASSERT_EQ(status, 0) << "the run reached the hand-over";
  const std::string shown = test::readFile(keep);
  Dump screen = parseDump(shown);
  EXPECT_EQ(screen.line(23).substr(1, 17), "Returning Home...") << shown;
  EXPECT_EQ(screen.colour(23).substr(1, 17), "eeeeeeeee.eeeeeee") << "yellow on green";
  EXPECT_NE(shown.find("text mode"), std::string::npos);
  // The save came first: the year's results are on disk when the career menu starts.
  const SavedFiles after = savedFiles(dir);
  EXPECT_NE(after.position, before.position);
  EXPECT_NE(after.stats, before.stats);
}

// ---- the scorebook's charts ----

// The overs of a scorebook row ("12.3", "50") as complete overs and balls.
std::pair<Int16, Int16> oversAndBalls(const std::string& field) {
  const std::size_t point = field.find('.');
  const int overs = std::stoi(field.substr(0, point));
  const int balls = point == std::string::npos ? 0 : std::stoi(field.substr(point + 1));
  return {static_cast<Int16>(overs), static_cast<Int16>(balls)};
}

// The England series played to its end: overs.csv holds every over begun of both innings of
// each of its matches, adding up to the innings' totals and wickets in matches.csv, and beside
// each scorecard stand the worm and the Manhattan drawn from exactly those overs.
TEST(TournamentEndToEnd, TheSeriesKeepsEveryOverAndBothChartsOfEachMatch) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-charts");
  CareerState start = careerBeforeTournament(dir, 1, 3, 2);
  test::writeSaveSet(dir, start.save);
  test::Run run = runProgram(dir, "kavtourn.bin", toTheEnd(), "8");
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  const fs::path book = dir / "scorebook";
  const auto matches = test::csvRows(book / "matches.csv");
  ASSERT_EQ(matches.size(), 3u) << "the three matches of the series";
  // [match][innings] -> the tally read back from overs.csv
  std::map<std::string, std::array<OverTally, 2>> tallies;
  for (const auto& row : test::csvRows(book / "overs.csv")) {
    ASSERT_EQ(row.size(), 5u);
    const int innings = std::stoi(row[1]);
    ASSERT_TRUE(innings == 1 || innings == 2) << row[1];
    OverTally& tally = tallies[row[0]][static_cast<std::size_t>(innings - 1)];
    EXPECT_EQ(std::stoi(row[2]), tally.overs + 1) << "the overs of an innings in order, from 1";
    tallyOver(tally, std::stoi(row[2]) - 1, std::stoi(row[3]), std::stoi(row[4]));
  }
  const int oversOfKind = test::readSaveSet(dir).master.oversOfKind[kKindEngland];
  const std::string user = kTeamNames[3];
  for (const auto& row : matches) {
    SCOPED_TRACE("match " + row[0]);
    ASSERT_EQ(row.size(), 28u);
    ASSERT_EQ(row[7], "ball-by-ball");
    ChartInput input;
    input.oversOfKind = oversOfKind;
    for (std::size_t k = 0; k < 2; ++k) {
      const OverTally& tally = tallies[row[0]][k];
      const auto [overs, balls] = oversAndBalls(row[15 + 4 * k]);
      EXPECT_EQ(tallyRuns(tally), std::stoi(row[13 + 4 * k]));
      EXPECT_EQ(tallyWickets(tally), std::stoi(row[14 + 4 * k]));
      EXPECT_EQ(tally.overs, overs + (balls > 0 ? 1 : 0));
      input.innings[k] = {row[8 + k], row[9] == user ? (k == 0 ? kChartRed : kChartCyan) : (k == 0 ? kChartCyan : kChartRed),
                          tally, overs, balls};
    }
    const std::string base = row[26].substr(0, row[26].size() - 4);
    EXPECT_EQ(test::readFile(book / (base + "-worm.png")), chartPng(input, ChartKind::Worm));
    EXPECT_EQ(test::readFile(book / (base + "-manhattan.png")), chartPng(input, ChartKind::Manhattan));
  }
  // Each match's JSON file and its balls in deliveries.csv add up to its cards, read by an
  // analyst's own reader.
  const test::ScorebookAudit audit = test::auditScorebook(book);
  EXPECT_TRUE(audit.agrees) << audit.report;
  EXPECT_NE(audit.report.find("3 matches, 3 JSON files"), std::string::npos) << audit.report;
}

// A tournament left with F9 and y after a match whose charts were looked at writes no
// scorebook, and so no chart.
TEST(TournamentEndToEnd, QuitAnsweredWithYesWritesNoChart) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-charts-quit");
  CareerState start = careerBeforeTournament(dir, 1, 3, 2);
  test::writeSaveSet(dir, start.save);
  const std::string script = wholeRun("Press 'C' to continue...") +
                             "G <when \"G - The Manhattan\"> <shot worm> C <when \"Press 'C' to continue\"> C\n"
                             "<when \"Begin Next Match\"> <F9> <when \"QUIT(Y/N)?\"> y";
  test::Run run = runProgram(dir, "kavtourn.bin", script);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_TRUE(parseDump(run.readDump("worm.txt")).contains("T H E   W O R M")) << "the match was played to its charts";
  EXPECT_FALSE(fs::exists(dir / "scorebook"));
}

// ---- the quit prompt, a closed window, damaged save sets ----

TEST(TournamentEndToEnd, QuitAnsweredWithYesWritesNothing) {
  fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-quit");
  CareerState start = careerBeforeTournament(dir, 1, 3, 2);
  test::writeSaveSet(dir, start.save);
  const SavedFiles before = savedFiles(dir);
  // Half-way through the first match.
  const std::string script = "<when \"HISTORY\"> x <when \"Begin Next Match\"> 1 " +
                             matchAnswers("End Of Innings", 'b', "<Space>") + " <F9> <when \"QUIT(Y/N)?\"> y";
  test::Run run = runProgram(dir, "kavtourn.bin", script);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  EXPECT_TRUE(savedFiles(dir) == before);
}

TEST(TournamentEndToEnd, ClosingTheWindowWritesNothing) {
  for (const char* closeAt : {"Begin Next Match", "Enter Bowler Number"}) {
    SCOPED_TRACE(closeAt);
    fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-close");
    CareerState start = careerBeforeTournament(dir, 1, 3, 2);
    test::writeSaveSet(dir, start.save);
    const SavedFiles before = savedFiles(dir);
    HarnessSettings settings;
    settings.seed = 4;
    settings.scriptText = "<when \"HISTORY\"> x <when \"Begin Next Match\"> 1 " + matchAnswers("Press 'C' to continue", 'f', "<Space>");
    const ScreenServices* watched = nullptr;
    const std::string text = closeAt;
    bool closedThere = false;
    auto closing = std::make_unique<test::ClosingWindowBackend>([&watched, &closedThere, text] {
      closedThere = watched && test::screenText(*watched).find(text) != std::string::npos;
      return closedThere;
    });
    int code = -1;
    test::inDirectory(dir, [&] {
      code = test::runFlow(
          [&watched](ScreenServices& s) {
            watched = &s;
            runTournamentProgram(s);
          },
          settings, std::move(closing));
    });
    EXPECT_EQ(code, kav::kExitNormal);
    EXPECT_TRUE(closedThere) << "the window was closed on that screen, not before";
    EXPECT_TRUE(savedFiles(dir) == before);
  }
}

TEST(TournamentEndToEnd, ADamagedPositionFileIsReportedAndNothingIsWritten) {
  struct Case {
    const char* name;
    int year;
    std::function<void(CareerState&)> editPosition;  // before the save set is written
    std::function<void(const fs::path&)> editFile;   // the written file edited by hand
    std::string report;
  };
  const auto noEdit = [](CareerState&) {};
  const auto noFileEdit = [](const fs::path&) {};
  const std::vector<Case> cases = {
      {"the user's team off the first match of a World Cup week", 4,
       [](CareerState& c) {
         auto& fixtures = c.position().fixtureTable[kKindWorldCup];
         std::swap(fixtures[8], fixtures[9]);
       },
       noFileEdit, "kavsaves\\kav.pos, FixtureTable kind 5 match 8"},
      {"a team twice in the year's draw", 2,
       [](CareerState& c) { c.position().yearDraw[9 + 4] = c.position().yearDraw[9 + 2]; }, noFileEdit,
       "YearDraw 13"},
      {"a position file cut before its last field", 2, noEdit,
       [](const fs::path& dir) {
         // The file's last line is side 1 of India / Pakistan's final. (A team number out of
         // range there is held within it, and the run goes on.)
         std::string pos = test::readFile(dir / "kavsaves" / "kav.pos");
         pos = pos.substr(0, pos.rfind("\r\n", pos.size() - 3) + 2);
         test::writeFile(dir / "kavsaves" / "kav.pos", pos);
       },
       "FixtureTable kind 4 match 30 side 1: the file ends"},
      {"a missing position file", 2, noEdit, [](const fs::path& dir) { fs::remove(dir / "kavsaves" / "kav.pos"); },
       "kavsaves\\kav.pos"},
      // Every field after a line written twice is shifted: player 16's last statistic stands
      // where his description goes, and no squad is played or saved from it.
      {"a line of the squad written twice", 2, noEdit,
       [](const fs::path& dir) {
         const fs::path squad = dir / "kavsaves" / "userteam.dat";
         const std::string bytes = test::readFile(squad);
         std::size_t start = 0;
         for (int line = 1; line < 231; ++line) start = bytes.find("\r\n", start) + 2;
         const std::size_t end = bytes.find("\r\n", start) + 2;
         test::writeFile(squad, bytes.substr(0, end) + bytes.substr(start, end - start) + bytes.substr(end));
       },
       "kavsaves\\userteam.dat, line 239, player 16 description"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = test::makeGameDirectoryWithMenuStandIn("tourn-damaged");
    CareerState start = careerBeforeTournament(dir, c.year, 3, 29);
    c.editPosition(start);
    test::writeSaveSet(dir, start.save);
    c.editFile(dir);
    const SavedFiles before = savedFiles(dir);
    test::Run run = runProgram(dir, "kavtourn.bin", "<when \"Press any key\"> <shot report> x");
    EXPECT_EQ(run.exitCode, kExitNormal) << run.stderrText << run.readDump("last.txt");
    EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
    EXPECT_NE(run.stderrText.find(c.report), std::string::npos) << run.stderrText;
    Dump report = parseDump(run.readDump("report.txt"));
    EXPECT_TRUE(report.contains("The tournament cannot start")) << run.readDump("report.txt");
    EXPECT_TRUE(report.contains("Nothing has been saved."));
    EXPECT_TRUE(savedFiles(dir) == before);
  }
}

}  // namespace
}  // namespace kav
