// What a finished match leaves in the statistics: the batting and bowling figures of each
// scope, the high-score texts, best bowling, and the record texts of the kind, for the user's
// team in every tournament and for every team in the World Cup.
#include <gtest/gtest.h>

#include <string>

#include "tournament/rules/match_statistics.h"
#include "tournament/rules/tournament_state.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr int kUser = 1;
constexpr int kOther = 4;

// A case's description as the name of its test.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  std::string name = param.param.what;
  for (char& ch : name)
    if (ch == ' ' || ch == '-') ch = '_';
  return name;
}

// Statistic numbers within a block.
enum : int { kInnings, kTimesOut, kRuns, kFifties, kOvers, kConceded, kWickets, kFives, kBestW, kBestR };

// A fixture between the user's team (1) and team 4. The user's team sheet puts squad member
// 26 - place at each place, so a figure that lands on the place number itself is caught.
class Statistics : public ::testing::Test {
 protected:
  void SetUp() override {
    t.userTeam = kUser;
    t.tournamentKind = kKindEngland;
    t.save.teams[kUser].teamName = "England";
    t.save.teams[kOther].teamName = "Pakistan";
    for (int p = 1; p <= kElevenSize; ++p) {
      t.teamSheet[kUser][at(p)] = static_cast<Int16>(26 - p);  // 25 .. 15
      t.teamSheet[kOther][at(p)] = static_cast<Int16>(p);
      t.playerNames[kUser][at(p)] = "Ashcombe" + std::to_string(p);
      t.playerNames[kOther][at(p)] = "Qadirov" + std::to_string(p);
    }
    t.match.sideA = kOther;
    t.match.sideB = kUser;
  }

  // The user's player at a place: his squad record.
  PlayerRecord& userPlayer(int place) { return t.save.squad[at(t.teamSheet[kUser][at(place)])]; }
  Real userStat(int place, int scope, int stat) { return userPlayer(place).playerStats[at(10 * scope + stat)]; }

  void batted(int team, int place, int runs, const std::string& howOut, const std::string& bowledBy = "") {
    t.match.batsmanRuns[at(team)][at(place)] = static_cast<Int16>(runs);
    t.match.howOut[at(team)][at(place)] = howOut;
    t.match.bowledBy[at(team)][at(place)] = bowledBy;
  }
  void bowled(int team, int slot, int overs, int maidens, int runs, int wickets) {
    t.match.bowlerFigures[at(team)][at(slot)] = {static_cast<Int16>(overs), static_cast<Int16>(maidens),
                                                static_cast<Int16>(runs), static_cast<Int16>(wickets)};
  }
  void total(int team, int score, int wickets) {
    t.match.score[at(team)] = static_cast<Int16>(score);
    t.match.wickets[at(team)] = static_cast<Int16>(wickets);
  }

  TournamentState t;
};

TEST_F(Statistics, TheUserPlayersFiguresGoToTheSquadMemberAtThatPlace) {
  batted(kUser, 5, 12, "", "b. Qadirov11");  // bowled: the first part is empty but he batted
  batted(kUser, 6, 0, "");                   // never batted: both parts empty
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  EXPECT_EQ(t.teamSheet[kUser][5], 21);
  for (int scope : {kRecentBlock, kCareerBlock}) {
    EXPECT_EQ(userStat(5, scope, kInnings), 1) << scope;
    EXPECT_EQ(userStat(5, scope, kTimesOut), 1) << scope;
    EXPECT_EQ(userStat(5, scope, kRuns), 12) << scope;
    EXPECT_EQ(userPlayer(5).highScoreText[at(scope)], " 12 ") << scope;
    EXPECT_EQ(userStat(6, scope, kInnings), 0) << scope;
  }
  EXPECT_EQ(userStat(5, kTournamentBlock, kInnings), 0);  // only the World Cup keeps scope 1
  EXPECT_EQ(t.save.squad[5].playerStats[kInnings], 0);     // not the squad member of the place number
}

struct BattingCase {
  const char* what;
  int runs;
  const char* howOut;
  const char* oldHighScore;
  Real innings, timesOut, fifties;
  const char* highScore;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const BattingCase& c, std::ostream* out) { *out << c.what; }

class BattingFigures : public Statistics, public ::testing::WithParamInterface<BattingCase> {};

TEST_P(BattingFigures, AddTheInningsAndKeepTheHighScore) {
  const BattingCase& c = GetParam();
  batted(kUser, 7, c.runs, c.howOut, std::string(c.howOut) == "not out" ? "" : "b. Qadirov10");
  userPlayer(7).highScoreText = {c.oldHighScore, c.oldHighScore, c.oldHighScore};
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  for (int scope : {kRecentBlock, kCareerBlock}) {
    EXPECT_EQ(userStat(7, scope, kInnings), c.innings) << scope;
    EXPECT_EQ(userStat(7, scope, kTimesOut), c.timesOut) << scope;
    EXPECT_EQ(userStat(7, scope, kRuns), static_cast<Real>(c.runs)) << scope;
    EXPECT_EQ(userStat(7, scope, kFifties), c.fifties) << scope;
    EXPECT_EQ(userPlayer(7).highScoreText[at(scope)], c.highScore) << scope;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattingFigures,
    ::testing::Values(BattingCase{"fifty not out", 50, "not out", "", 1, 0, 1, " 50 not out "},
                      BattingCase{"forty-nine caught", 49, "c. Qadirov2", "", 1, 1, 0, " 49 "},
                      BattingCase{"below the high score", 30, "lbw", " 87 not out ", 1, 1, 0, " 87 not out "},
                      BattingCase{"equal to the high score", 87, "run out", " 87 not out ", 1, 1, 1, " 87 not out "},
                      BattingCase{"past the high score", 112, "not out", " 87 ", 1, 0, 1, " 112 not out "},
                      BattingCase{"a duck into an empty text", 0, "lbw", "", 1, 1, 0, ""}),
    caseName<BattingCase>);

TEST_F(Statistics, ABowlerWhoDidNotBowlAddsNothingAndKeepsNoBestBowling) {
  bowled(kUser, 4, 0, 0, 0, 0);  // place 8
  bowled(kUser, 1, 10, 1, 38, 5);  // place 11
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  for (int scope : {kRecentBlock, kCareerBlock}) {
    EXPECT_EQ(userStat(8, scope, kOvers), 0);
    EXPECT_EQ(userStat(8, scope, kBestW), 0);
    EXPECT_EQ(userStat(8, scope, kBestR), 0);
    EXPECT_EQ(userStat(11, scope, kOvers), 10);
    EXPECT_EQ(userStat(11, scope, kConceded), 38);
    EXPECT_EQ(userStat(11, scope, kWickets), 5);
    EXPECT_EQ(userStat(11, scope, kFives), 1);
    EXPECT_EQ(userStat(11, scope, kBestW), 5);
    EXPECT_EQ(userStat(11, scope, kBestR), 38);
  }
}

struct BestBowlingCase {
  const char* what;
  Real storedW, storedR;
  int wickets, runs;
  Real bestW, bestR;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const BestBowlingCase& c, std::ostream* out) { *out << c.what; }

class BestBowling : public Statistics, public ::testing::WithParamInterface<BestBowlingCase> {};

TEST_P(BestBowling, TakesMoreWicketsOrTheSameForFewerRuns) {
  const BestBowlingCase& c = GetParam();
  bowled(kUser, 2, 10, 0, c.runs, c.wickets);  // place 10
  userPlayer(10).playerStats[kBestW] = c.storedW;
  userPlayer(10).playerStats[kBestR] = c.storedR;
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  EXPECT_EQ(userStat(10, kRecentBlock, kBestW), c.bestW);
  EXPECT_EQ(userStat(10, kRecentBlock, kBestR), c.bestR);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestBowling,
                         ::testing::Values(BestBowlingCase{"none yet", 0, 0, 0, 45, 0, 45},
                                           BestBowlingCase{"more wickets", 2, 20, 3, 60, 3, 60},
                                           BestBowlingCase{"same wickets fewer runs", 2, 20, 2, 19, 2, 19},
                                           BestBowlingCase{"same wickets more runs", 2, 20, 2, 21, 2, 20},
                                           BestBowlingCase{"fewer wickets", 2, 20, 1, 5, 2, 20}));

TEST_F(Statistics, TheFirstFiguresOfASeasonFillEmptyRecordsWhateverTheirSize) {
  batted(kUser, 1, 3, "c. Qadirov4", "b. Qadirov9");
  batted(kUser, 2, 1, "not out");
  bowled(kUser, 1, 2, 0, 30, 1);
  total(kUser, 4, 1);
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  for (const RecordTexts* records : {&t.recordsTable[kRecentRecords][kKindEngland], &t.save.master.kindRecords[kKindEngland]}) {
    EXPECT_EQ((*records)[0], " 4 for 1 England");
    EXPECT_EQ((*records)[1], " 4 for 1 England");
    EXPECT_EQ((*records)[2], " 3 Ashcombe1");
    EXPECT_EQ((*records)[3], " 1");
    EXPECT_EQ((*records)[4], " for 30 Ashcombe11");
  }
  // Records of the other kinds and of the other team are not touched.
  EXPECT_EQ(t.recordsTable[kRecentRecords][kKindWorldCup][0], "");
  EXPECT_EQ(t.recordsTable[kTournamentRecords][kKindEngland][0], "");
}

struct RecordCase {
  const char* what;
  RecordTexts before;
  RecordTexts after;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.what; }

class Records : public Statistics, public ::testing::WithParamInterface<RecordCase> {};

// The user's team bats second and wins with 120 for 2: the highest score made was Ashcombe3's
// 64 not out and the best bowling Ashcombe9's 3 for 41 (slot 3), after slot 1's 3 for 44.
TEST_P(Records, AreReplacedOnlyByBetterFigures) {
  const RecordCase& c = GetParam();
  t.save.master.kindRecords[kKindEngland] = c.before;
  total(kOther, 119, 10);
  total(kUser, 120, 2);
  batted(kUser, 1, 20, "lbw", "b. Qadirov8");
  batted(kUser, 2, 36, "c. Qadirov3", "b. Qadirov9");
  batted(kUser, 3, 64, "not out");
  batted(kUser, 4, 0, "not out");
  bowled(kUser, 1, 10, 0, 44, 3);
  bowled(kUser, 3, 10, 0, 41, 3);
  bowled(kUser, 2, 10, 0, 30, 2);
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  EXPECT_EQ(t.save.master.kindRecords[kKindEngland], c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Records,
    ::testing::Values(
        RecordCase{"a lowest total set by the side that won batting second",
                   {" 310 for 4 Bermuda", " 150 for 10 Bermuda", " 140 not out Brackley", " 6", " for 12 Corran"},
                   {" 310 for 4 Bermuda", " 120 for 2 England", " 140 not out Brackley", " 6", " for 12 Corran"}},
        RecordCase{"better figures everywhere",
                   {" 100 for 9 Bermuda", " 90 for 10 Bermuda", " 50 Brackley", " 2", " for 12 Corran"},
                   {" 120 for 2 England", " 90 for 10 Bermuda", " 64 not out Ashcombe3", " 3", " for 41 Ashcombe9"}},
        RecordCase{"equal figures keep the record",
                   {" 120 for 5 Bermuda", " 120 for 9 Bermuda", " 64 Brackley", " 3", " for 41 Corran"},
                   {" 120 for 5 Bermuda", " 120 for 9 Bermuda", " 64 Brackley", " 3", " for 41 Corran"}},
        RecordCase{"texts shorter than four characters are empty",
                   {"", "  ", "abc", " 9", ""},
                   {" 120 for 2 England", " 120 for 2 England", " 64 not out Ashcombe3", " 3",
                    " for 41 Ashcombe9"}}),
    caseName<RecordCase>);

// In the World Cup scope 1 takes every team's figures (the user's in their squad records, the
// others' in the tournament figures of their places) and its own record block; scopes 0 and 2
// still take only the user's team.
TEST_F(Statistics, InTheWorldCupEveryTeamCollectsTournamentFigures) {
  t.tournamentKind = kKindWorldCup;
  total(kOther, 260, 6);
  total(kUser, 180, 10);
  batted(kOther, 2, 101, "not out");
  batted(kUser, 2, 40, "OUT");
  bowled(kOther, 5, 10, 2, 25, 4);  // place 7
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);

  const TournamentFigures& other = t.otherTeamFigures[kOther][2];
  EXPECT_EQ(other.stats[kInnings], 1);
  EXPECT_EQ(other.stats[kRuns], 101);
  EXPECT_EQ(other.stats[kFifties], 1);
  EXPECT_EQ(other.highScoreText, " 101 not out ");
  EXPECT_EQ(t.otherTeamFigures[kOther][7].stats[kWickets], 4);
  EXPECT_EQ(t.otherTeamFigures[kUser][2].stats[kInnings], 0);  // the user's team keeps its own

  EXPECT_EQ(userStat(2, kTournamentBlock, kRuns), 40);
  EXPECT_EQ(userStat(2, kRecentBlock, kRuns), 40);
  EXPECT_EQ(userStat(2, kCareerBlock, kRuns), 40);

  const RecordTexts& tournament = t.recordsTable[kTournamentRecords][kKindWorldCup];
  EXPECT_EQ(tournament[0], " 260 for 6 Pakistan");
  EXPECT_EQ(tournament[1], " 180 for 10 England");
  EXPECT_EQ(tournament[2], " 101 not out Qadirov2");
  EXPECT_EQ(tournament[3], " 4");
  EXPECT_EQ(tournament[4], " for 25 Qadirov7");
  const RecordTexts& recent = t.recordsTable[kRecentRecords][kKindWorldCup];
  EXPECT_EQ(recent[0], " 180 for 10 England");
  EXPECT_EQ(recent[2], " 40 Ashcombe2");
  EXPECT_EQ(t.save.master.kindRecords[kKindWorldCup][0], " 180 for 10 England");
}

// Outside the World Cup a match of two other teams leaves nothing at all.
TEST_F(Statistics, OtherTeamsOutsideTheWorldCupLeaveNoFigures) {
  t.match.sideB = 6;
  t.save.teams[6].teamName = "Kenya";
  total(kOther, 200, 3);
  batted(kOther, 1, 77, "not out");
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  EXPECT_EQ(t.otherTeamFigures[kOther][1].stats[kInnings], 0);
  EXPECT_EQ(t.recordsTable[kRecentRecords][kKindEngland], RecordTexts{});
  EXPECT_EQ(t.save.master.kindRecords[kKindEngland], RecordTexts{});
}

}  // namespace
}  // namespace kav
