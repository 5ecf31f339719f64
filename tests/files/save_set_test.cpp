// The save set: user record and position file round trips, cuts and ranges, and each program's
// load and save sequence with its rules (the menu program's year rule and what it drops, what the
// tournament program drops, the launcher's new career).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/save_set.h"
#include "common/files/squad_marks.h"
#include "tests/support/game_directory.h"
#include "tests/support/record_cuts.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

using test::readFile;
using test::writeFile;

// The position-file parts of a set, for comparing what a load took from "kav.pos".
struct PositionView {
  PositionData position;
  std::array<InternationalRow, kTeamCount> international{};
  std::array<std::array<Int16, kVenueKindCount>, kTeamCount> captainByKind{};
  std::array<std::array<LeagueRow, kVenueKindCount>, kTeamCount> league{};
  std::array<std::string, kVenueKindCount> holders{};
  // Indexed by player number from 1 to kSquadSize. Slot 0 is left unfilled by viewOf and so
  // compares equal in every pair of views; the same holds for recentHigh and marks.
  std::array<std::array<Real, kStatsPerBlock>, kSquadSize + 1> recent{};
  std::array<std::string, kSquadSize + 1> recentHigh{};
  std::array<Int16, kSquadSize + 1> marks{};
  // Memberwise, so a new field takes part in the comparison without more work. It must also be
  // filled in viewOf: left out there, it would hold its initial value on both sides and the
  // comparison would pass without testing anything.
  bool operator==(const PositionView&) const = default;
};

// Takes the four objects apart from a SaveSetContents because the fixture holds them that way: the
// expected side mixes positionTeams and positionMaster with the squad that userteam.dat also uses.
PositionView viewOf(const PositionData& position, const Teams& teams, const Squad& squad,
                    const MasterStats& master) {
  PositionView v;
  v.position = position;
  for (int t = 0; t < kTeamCount; ++t) {
    v.international[t] = teams[t].internationalTable;
    for (int k = 0; k < kVenueKindCount; ++k) {
      v.captainByKind[t][k] = teams[t].captainRecord[k];
      v.league[t][k] = teams[t].leagueTable[k];
    }
  }
  // Stops at the venue kinds although holderName goes further: the champion of kind 5 is kept in
  // kav.sav, so including it would make a difference that kav.pos cannot explain.
  for (int k = 0; k < kVenueKindCount; ++k) v.holders[k] = master.holderName[k];
  // Only the first block of each player's figures and the first high score are taken, since the
  // view covers just what kav.pos holds of a player; the remaining blocks come from userteam.dat.
  for (int p = 1; p <= kSquadSize; ++p) {
    for (int s = 0; s < kStatsPerBlock; ++s) v.recent[p][s] = squad[p].playerStats[s];
    v.recentHigh[p] = squad[p].highScoreText[0];
    v.marks[p] = squad[p].squadMark;
  }
  return v;
}

PositionView viewOf(const SaveSetContents& set) {
  return viewOf(set.position, set.teams, set.squad, set.master);
}

// A game directory with the data files and a complete save set. "kav.sav" holds seed-0 teams
// and records, "kav.pos" seed-1 ones, so what a load took from which file shows.
class SaveSetTest : public ::testing::Test {
 protected:
  // Runs before each test, so every test may spoil, cut or remove files freely. The data files are
  // written first, then the save set in kavsaves.
  void SetUp() override {
    std::filesystem::create_directory("kavteams");
    writeFile("kavteams.dat", writeTeamList(masterTeams));
    writeFile("kav.dat", writeMasterStats(master, masterTeams));
    writeFile("kavmatch.dat", writeMatchData(test::sampleMatch(), masterTeams));
    // A squad file as authored by hand: LF line ends and no final line end.
    std::string squadFile = writeSquad(squad);
    std::string lf;
    for (char c : squadFile) {
      if (c != '\r') lf += c;
    }
    // With the CRs gone the last line end is a single LF, so one pop_back removes it whole. The
    // tests that copy this file expect the bytes of writeSquad(squad) again, which shows that the
    // copy restores both the CRs and the final line end.
    lf.pop_back();
    writeFile("kavteams/team3.dat", lf);
    writeSaveSet(user);
  }

  // Only the user record can vary; the other three files come from the fixture's members. The same
  // squad goes into userteam.dat and kav.pos, so squad figures, unlike teams and champions, do not
  // show which of the two files a value was read from.
  void writeSaveSet(const UserRecord& u) {
    writeFile("kavsaves/user.sav", writeUserRecord(u));
    writeFile("kavsaves/userteam.dat", writeSquad(squad));
    writeFile("kavsaves/kav.sav", writeMasterStats(master, masterTeams));
    writeFile("kavsaves/kav.pos", writePosition(position, positionTeams, squad, positionMaster));
  }

  // Declared first and so constructed before the sample members and before SetUp, which writes
  // through relative paths; it is destroyed after them for the same reason.
  test::ScratchGameDir dir;
  Teams masterTeams = test::sampleTeams(0);
  Teams positionTeams = test::sampleTeams(1);
  MasterStats master = test::sampleMaster(0);
  MasterStats positionMaster = test::sampleMaster(1);
  Squad squad = test::sampleSquad(0);
  PositionData position = test::samplePosition(0);
  UserRecord user = test::sampleUser(0);
};

TEST_F(SaveSetTest, UserRecordRoundTrip) {
  std::string bytes = writeUserRecord(user);
  EXPECT_EQ(bytes, "1\r\n0,1234,3,3,-1,\"2.62\"\r\n\"04-10-1996\"\r\n\"Jo, the Boss\"\r\n");
  RecordReader in("kavsaves\\user.sav", bytes);
  UserRecord back;
  ASSERT_TRUE(readUserRecord(in, back).ok());
  EXPECT_EQ(back, user);
  // Writing the record again must give the same bytes, which catches a value that the reader
  // changes in a way the field comparison would not show.
  EXPECT_EQ(writeUserRecord(back), bytes);
}

// A double quote inside the name would end the quoted text early on the next read, so it is
// replaced on writing, while the comma may stay. The name has 12 characters, below the 13 that a
// record keeps, so nothing is cut here. The flag comes back as 1 because saveResumedCareer turns
// the sample's 0 into it.
TEST_F(SaveSetTest, QuoteInTheUsersNameBecomesAnApostrophe) {
  UserRecord quoted = user;
  quoted.userName = "Al \"Ace\", Jr";
  ASSERT_TRUE(saveResumedCareer(quoted).ok());
  UserRecord back;
  ASSERT_TRUE(loadUserRecord(back).ok());
  EXPECT_EQ(back.userName, "Al 'Ace', Jr");
  EXPECT_EQ(back.resumeFlag, 1);
}

TEST_F(SaveSetTest, PositionRoundTrip) {
  std::string bytes = writePosition(position, positionTeams, squad, positionMaster);
  SaveSetContents back;
  RecordReader in("kavsaves\\kav.pos", bytes);
  ASSERT_TRUE(readPosition(in, back.position, back.teams, back.squad, back.master).ok())
      << in.error().message();
  // Compared through views, since kav.pos carries only part of the teams, squad and champions; the
  // rest of the set read back is still at its initial values and would differ from the samples.
  EXPECT_EQ(viewOf(back), viewOf(position, positionTeams, squad, positionMaster));
  EXPECT_EQ(writePosition(back.position, back.teams, back.squad, back.master), bytes);
}

TEST_F(SaveSetTest, EveryCutOfASaveFileIsReported) {
  // The returned names are in file order, one for each value, so this list also pins the layout of
  // the record: a field added, dropped or moved changes it.
  std::vector<std::string> names =
      test::expectEveryCutReported("kavsaves\\user.sav", writeUserRecord(user), [](RecordReader& in) {
        UserRecord u;
        return readUserRecord(in, u);
      });
  EXPECT_EQ(names, (std::vector<std::string>{"year", "resumeFlag", "speedCount", "userTeam", "level",
                                             "soundOn", "versionText", "startDate", "user's name"}));
  names = test::expectEveryCutReported(
      "kavsaves\\kav.pos", writePosition(position, positionTeams, squad, positionMaster), [](RecordReader& in) {
        SaveSetContents s;
        return readPosition(in, s.position, s.teams, s.squad, s.master);
      });
  // The terms add up to 796 values. After 3 + 2 come 27 international values, names 5 to 31, so
  // the block of venue kind 0 starts at 32 with its holder. Each of the 5 kinds has 55 values: 1
  // holder and 6 for each of the 9 teams. Each of the 25 players has 12.
  ASSERT_EQ(names.size(), 3u + 2u + 27u + 5u * 55u + 25u * 12u + 16u + 56u + 27u + 31u + 35u + 24u);
  EXPECT_EQ(names[5], "InternationalTable 0 of team 0");
  EXPECT_EQ(names[32], "HolderName of kind 0");
  EXPECT_EQ(names[33], "CaptainRecord 0 of team 0");
  EXPECT_EQ(names.back(), "FixtureTable kind 4 match 30 side 1");
}

// One bad value and what must become of it. The value is spoiled before the file is written, so
// these cases also need writePosition to pass bad numbers through unchanged; if the writer held
// them in range, the reader would have nothing to report.
struct PositionRangeCase {
  std::function<void(PositionData&, Squad&)> spoil;
  const char* field;
  // Reads the value out of the loaded set, as int, so that fields of different types and places
  // can share one comparison.
  std::function<int(const SaveSetContents&)> stored;
  int expected;
};

TEST_F(SaveSetTest, PositionValuesOutsideTheirRangeAreReportedAndClamped) {
  using S = const SaveSetContents&;
  const SquadList rebuilt = squadListFromMarks(squad);
  const std::vector<PositionRangeCase> cases = {
      {[](PositionData& p, Squad&) { p.nonQualifier = -3; }, "nonQualifier", [](S s) { return int{s.position.nonQualifier}; }, -1},
      {[](PositionData& p, Squad&) { p.tableLeader = 9; }, "tableLeader", [](S s) { return int{s.position.tableLeader}; }, 8},
      // A player number out of range is held in range; the list, no longer the chosen players
      // once each, is then made again from the marks.
      {[](PositionData& p, Squad&) { p.squadList[3] = 30; }, "SquadList 3", [](S s) { return int{s.position.squadList[3]}; },
       rebuilt[3]},
      // Held at player 1, which the sample list holds at place 16 already: the list stands.
      {[](PositionData& p, Squad&) { p.squadList[16] = 0; }, "SquadList 16", [](S s) { return int{s.position.squadList[16]}; },
       1},
      {[](PositionData& p, Squad&) { p.groundOfMatch[5] = 0; }, "GroundOfMatch 5", [](S s) { return int{s.position.groundOfMatch[5]}; }, 1},
      {[](PositionData& p, Squad&) { p.groundOfMatch[30] = 5; }, "GroundOfMatch 30", [](S s) { return int{s.position.groundOfMatch[30]}; }, 4},
      {[](PositionData& p, Squad&) { p.standingsOrder[2][3] = 9; }, "StandingsOrder place 2 column 3",
       [](S s) { return int{s.position.standingsOrder[2][3]}; }, 8},
      {[](PositionData& p, Squad&) { p.standingsOrder[4][0] = 26; }, "StandingsOrder place 4 column 0",
       [](S s) { return int{s.position.standingsOrder[4][0]}; }, 25},
      {[](PositionData& p, Squad&) { p.fixtureTable[5][27][1] = 10; }, "FixtureTable kind 5 match 27 side 1",
       [](S s) { return int{s.position.fixtureTable[5][27][1]}; }, 8},
      {[](PositionData& p, Squad&) { p.fixtureTable[2][29][0] = -1; }, "FixtureTable kind 2 match 29 side 0",
       [](S s) { return int{s.position.fixtureTable[2][29][0]}; }, 0},
      {[](PositionData&, Squad& q) { q[7].squadMark = 3; }, "player 7 SquadMark", [](S s) { return int{s.squad[7].squadMark}; }, 14},
  };
  for (const PositionRangeCase& c : cases) {
    PositionData spoiled = position;
    Squad spoiledSquad = squad;
    c.spoil(spoiled, spoiledSquad);
    RecordReader in("kavsaves\\kav.pos", writePosition(spoiled, positionTeams, spoiledSquad, positionMaster));
    SaveSetContents back;
    FileError e = readPosition(in, back.position, back.teams, back.squad, back.master);
    EXPECT_EQ(e.kind, FileErrorKind::OutOfRange) << c.field;
    EXPECT_EQ(e.file, "kavsaves\\kav.pos");
    EXPECT_EQ(e.field, c.field);
    EXPECT_EQ(c.stored(back), c.expected) << c.field;
    EXPECT_EQ(back.position.fixtureTable[1][30], spoiled.fixtureTable[1][30]) << "reading goes on";
  }
  // Player numbers in column 0 of the standings are in range: it doubles as the squad's sort buffer.
  PositionData players = position;
  players.standingsOrder[3][0] = 25;
  RecordReader in("kavsaves\\kav.pos", writePosition(players, positionTeams, squad, positionMaster));
  SaveSetContents back;
  EXPECT_TRUE(readPosition(in, back.position, back.teams, back.squad, back.master).ok());
}

TEST_F(SaveSetTest, UserRecordValuesOutsideTheirRangeAreHeldOrRefused) {
  // The level is held within its range. The year, the resume flag and the team say where the
  // career stands and whose it is: no value within range stands for one outside it, so the
  // file is damaged there (and reading goes on, so the rest is read for the report).
  struct UserCase {
    std::function<void(std::string&)> spoil;  // of the file's bytes
    const char* field;
    FileErrorKind kind;
    int line;
    std::function<int(const UserRecord&)> stored;
    int expected;
  };
  auto replaceLine = [](int line, const std::string& text) {
    return [line, text](std::string& bytes) {
      std::size_t start = 0;
      for (int l = 1; l < line; ++l) start = bytes.find("\r\n", start) + 2;
      bytes.replace(start, bytes.find("\r\n", start) - start, text);
    };
  };
  auto replaceFirst = [](const std::string& from, const std::string& to) {
    return [from, to](std::string& bytes) { bytes.replace(bytes.find(from), from.size(), to); };
  };
  const auto level = [](const UserRecord& u) { return int{u.level}; };
  const auto year = [](const UserRecord& u) { return int{u.year}; };
  const auto team = [](const UserRecord& u) { return int{u.userTeam}; };
  const Int16 was = user.year;
  const std::vector<UserCase> cases = {
      {replaceFirst(",3,3,", ",3,0,"), "level", FileErrorKind::OutOfRange, 2, level, 1},
      {replaceFirst(",3,3,", ",3,6,"), "level", FileErrorKind::OutOfRange, 2, level, 5},
      {replaceFirst(",3,3,", ",9,3,"), "userTeam", FileErrorKind::Unusable, 2, team, 0},
      {replaceFirst(",3,3,", ",-1,3,"), "userTeam", FileErrorKind::Unusable, 2, team, 0},
      {replaceLine(1, "5"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "-1"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "32768"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "NaN"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "inf"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "--5"), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, ","), "year", FileErrorKind::Unusable, 1, year, 0},
      {replaceLine(1, "4.5"), "year", FileErrorKind::None, 0, year, 4},  // 4.5 rounds to 4, halves to even
      // Year 0 is the launcher's new career, written with the year standing, and nothing else.
      {replaceLine(1, "0"), "year", FileErrorKind::Unusable, 1, year, 0},
      {[](std::string& b) { b.replace(0, b.find(','), "0\r\n1"); }, "", FileErrorKind::None, 0, year, 0},
      {replaceFirst("\r\n0,", "\r\n3,"), "resumeFlag", FileErrorKind::Unusable, 2, year, was},
      {replaceFirst("\r\n0,", "\r\n-1,"), "resumeFlag", FileErrorKind::Unusable, 2, year, was},
  };
  for (const UserCase& c : cases) {
    std::string bytes = writeUserRecord(user);
    ASSERT_EQ(bytes.substr(0, 3), std::to_string(user.year) + "\r\n");
    ASSERT_NE(bytes.find("\r\n0,"), std::string::npos) << "the sample's resume flag is 0";
    ASSERT_NE(bytes.find(",3,3,"), std::string::npos) << "the sample's team and level are 3";
    c.spoil(bytes);
    SCOPED_TRACE(bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2)));
    RecordReader in("kavsaves\\user.sav", bytes);
    UserRecord back;
    FileError e = readUserRecord(in, back);
    EXPECT_EQ(e.kind, c.kind) << e.message();
    if (c.kind != FileErrorKind::None) {
      EXPECT_EQ(e.field, c.field);
      EXPECT_EQ(e.line, c.line);
      EXPECT_EQ(isDamage(e), c.kind == FileErrorKind::Unusable);
    }
    EXPECT_EQ(c.stored(back), c.expected);
    EXPECT_EQ(back.userName, user.userName) << "reading goes on after " << c.field;
  }
}

struct YearCase {
  int year;
  int resumeFlag;
  int expectedYear;
  bool readsPosition;
};

TEST_F(SaveSetTest, MenuLoadAppliesTheYearRule) {
  const std::vector<YearCase> cases = {
      {0, 1, 1, false},  // a new career: year 1, and the old kav.pos is ignored
      {1, 0, 2, true},   // after the England series
      {3, 0, 4, true},
      {4, 0, 1, true},   // after the World Cup the cycle starts again
      {2, 1, 2, true},   // a resumed career does not advance
      {4, 1, 4, true},
  };
  const int userTeam = user.userTeam;
  for (const YearCase& c : cases) {
    UserRecord u = user;
    u.year = static_cast<Int16>(c.year);
    u.resumeFlag = static_cast<Int16>(c.resumeFlag);
    writeFile("kavsaves/user.sav", writeUserRecord(u));
    // The World Cup year is entered once qualification has named the table leader: a set of
    // year 4 holds one, as the menu saves it.
    PositionData held = position;
    if (c.year == 4) held.tableLeader = 2;
    writeFile("kavsaves/kav.pos", writePosition(held, positionTeams, squad, positionMaster));
    SaveSetContents set;
    FileError e = loadMenuSaveSet(set);
    EXPECT_TRUE(e.ok()) << e.message();
    EXPECT_EQ(set.user.year, c.expectedYear) << "year " << c.year << " resume " << c.resumeFlag;
    EXPECT_EQ(set.teams[userTeam].captainName, user.userName) << "the user's name stays";
    EXPECT_EQ(set.teams[userTeam + 1].captainName, masterTeams[userTeam + 1].captainName);
    EXPECT_EQ(set.teams[0].teamName, masterTeams[0].teamName);
    EXPECT_EQ(set.squad[4].name, squad[4].name);
    EXPECT_EQ(set.master.kindRecords, master.kindRecords);
    if (c.readsPosition) {
      EXPECT_EQ(viewOf(set), viewOf(held, positionTeams, squad, positionMaster));
      // kav.pos is read after kav.sav: its CaptainRecord and champions replace those.
      EXPECT_EQ(set.teams[userTeam].captainRecord[2], positionTeams[userTeam].captainRecord[2]);
      EXPECT_EQ(set.master.holderName[1], positionMaster.holderName[1]);
      EXPECT_EQ(set.master.holderName[5], master.holderName[5]) << "kind 5 is kept in kav.sav only";
    } else {
      EXPECT_EQ(set.position, PositionData{});
      EXPECT_EQ(set.teams[2].internationalTable, InternationalRow{});
      EXPECT_EQ(set.master.holderName[1], master.holderName[1]);
      // A new career starts the user's team's CaptainRecord at zero; the others keep theirs.
      EXPECT_EQ(set.teams[userTeam].captainRecord, CaptainRecord{});
      EXPECT_EQ(set.teams[userTeam + 1].captainRecord, masterTeams[userTeam + 1].captainRecord);
    }
  }
}

TEST_F(SaveSetTest, MenuSaveWritesUserRecordAndPositionOnly) {
  SaveSetContents set;
  ASSERT_TRUE(loadMenuSaveSet(set).ok());
  // The name is changed on the team and not in set.user, because the save takes the user's name
  // from the captain of the user's team. Changing set.user.userName alone would be lost.
  set.teams[user.userTeam].captainName = "Renamed";
  set.position.groundOfMatch[7] = 4;
  set.user.level = 5;
  // Kept from before the save, to show below that squad and statistics files are left byte for
  // byte.
  std::string squadBefore = readFile("kavsaves/userteam.dat");
  std::string statsBefore = readFile("kavsaves/kav.sav");
  ASSERT_TRUE(saveMenuSaveSet(set).ok());

  UserRecord expected = set.user;
  // A menu save without a second argument stores flag 0, whatever flag the set holds.
  expected.resumeFlag = 0;
  expected.userName = "Renamed";
  EXPECT_EQ(readFile("kavsaves/user.sav"), writeUserRecord(expected));
  EXPECT_EQ(readFile("kavsaves/kav.pos"), writePosition(set.position, set.teams, set.squad, set.master));
  EXPECT_EQ(readFile("kavsaves/userteam.dat"), squadBefore);
  EXPECT_EQ(readFile("kavsaves/kav.sav"), statsBefore);

  SaveSetContents again;
  ASSERT_TRUE(loadMenuSaveSet(again).ok());
  // The first load moved year 1 to 2 and the save stored 2 with flag 0, so the second load gives
  // 3. A load followed by a save therefore counts as one step of the cycle.
  EXPECT_EQ(again.user.year, set.user.year + 1) << "resumeFlag 0: the next start advances";
  EXPECT_EQ(again.user.level, 5);
  EXPECT_EQ(again.position.groundOfMatch[7], 4);
  EXPECT_EQ(again.teams[user.userTeam].captainName, "Renamed");
}

TEST_F(SaveSetTest, TournamentLoadReadsWhatItNeedsAndDrops) {
  SaveSetContents set;
  FileError e = loadTournamentSaveSet(set);
  ASSERT_TRUE(e.ok()) << e.message();
  EXPECT_EQ(set.user.year, user.year);
  EXPECT_EQ(set.user.level, user.level);
  EXPECT_EQ(set.user.versionText, "2.62");
  // Lines 3 and 4 are read and checked as well: the save at the end writes them back.
  EXPECT_EQ(set.user.startDate, user.startDate);
  EXPECT_EQ(set.user.userName, user.userName);
  const int userTeam = user.userTeam;
  EXPECT_EQ(set.teams[userTeam].captainName, masterTeams[userTeam].captainName)
      << "the captain of the user's team keeps the master file's text";
  for (int t = 0; t < kTeamCount; ++t) {
    for (int k = 0; k < kKindCount; ++k) EXPECT_EQ(set.teams[t].leagueTable[k], LeagueRow{}) << "dropped";
    EXPECT_EQ(set.teams[t].eleven, masterTeams[t].eleven);
    EXPECT_EQ(set.teams[t].captainRecord[3], positionTeams[t].captainRecord[3]);
  }
  EXPECT_EQ(set.match, test::sampleMatch());
  EXPECT_EQ(set.position, position);
  EXPECT_EQ(set.squad[9].playerStats[25], squad[9].playerStats[25]);
  EXPECT_EQ(set.squad[9].playerStats[5], squad[9].playerStats[5]);
}

TEST_F(SaveSetTest, TournamentLoadTakesOnlyYearsOneToFour) {
  UserRecord fresh = user;
  fresh.year = 0;
  fresh.resumeFlag = kResumeYearStands;
  writeFile("kavsaves/user.sav", writeUserRecord(fresh));
  SaveSetContents set;
  FileError e = loadTournamentSaveSet(set);
  EXPECT_EQ(e.kind, FileErrorKind::Unusable) << "no year of the cycle stands for year 0";
  EXPECT_EQ(e.file, "kavsaves\\user.sav");
  EXPECT_EQ(e.field, "year");
  EXPECT_TRUE(isDamage(e));
}

TEST_F(SaveSetTest, TournamentSaveThenMenuLoad) {
  SaveSetContents set;
  ASSERT_TRUE(loadTournamentSaveSet(set).ok());
  // The changes are spread over the files: the squad figures go to userteam.dat, the champion of
  // kind 5 to kav.sav, the league row and excludedCount to kav.pos. 812.5 has an exact binary
  // value, so plain equality holds after the trip through text.
  set.squad[2].playerStats[22] = 812.5f;
  set.squad[2].highScoreText[2] = " 131 ";
  set.master.holderName[5] = set.teams[4].teamName;
  set.teams[4].leagueTable[0] = {3, 1, 0, 1200, 987};
  set.position.excludedCount = 1;
  std::string userBefore = readFile("kavsaves/user.sav");
  ASSERT_TRUE(saveTournamentSaveSet(set).ok());

  EXPECT_EQ(readFile("kavsaves/userteam.dat"), writeSquad(set.squad));
  EXPECT_EQ(readFile("kavsaves/kav.sav"), writeMasterStats(set.master, set.teams));
  EXPECT_EQ(readFile("kavsaves/kav.pos"), writePosition(set.position, set.teams, set.squad, set.master));
  // user.sav is written back as it was but for the flag that marks the year's results as saved,
  // and the set before the save is kept as the previous generation.
  UserRecord marked = user;
  marked.resumeFlag = kResumeAfterTournament;
  // The tournament load did not read the start date and the user's name, so both are empty in the
  // set. The save must keep them from the existing user.sav; writing set.user as it stands would
  // wipe them.
  EXPECT_EQ(readFile("kavsaves/user.sav"), writeUserRecord(marked));
  EXPECT_EQ(readFile("kavsaves/user.sav.prev"), userBefore);

  SaveSetContents menu;
  ASSERT_TRUE(loadMenuSaveSet(menu).ok());
  // The tournament save leaves the year at 1 and stores flag kResumeAfterTournament, and the menu
  // load answers that flag as it does 0: 1 becomes 2.
  EXPECT_EQ(menu.user.year, user.year + 1) << "the menu moves the year on";
  EXPECT_EQ(menu.squad[2].playerStats[22], 812.5f);
  EXPECT_EQ(menu.squad[2].highScoreText[2], " 131 ");
  EXPECT_EQ(menu.master.holderName[5], set.teams[4].teamName);
  EXPECT_EQ(menu.teams[4].leagueTable[0], (LeagueRow{3, 1, 0, 1200, 987}));
  // Kind 0 was filled in by hand above; the others were cleared by the tournament load and saved
  // that way.
  EXPECT_EQ(menu.teams[4].leagueTable[1], LeagueRow{}) << "kinds not played are zero";
  EXPECT_EQ(menu.position.excludedCount, 1);
}

TEST_F(SaveSetTest, NewCareerCopiesLineByLine) {
  UserRecord fresh = user;
  fresh.year = 0;
  fresh.resumeFlag = 0;
  fresh.userName = "New Skipper";
  // The old position file is left lying about by a new career. Year 0 in user.sav is what makes
  // the following menu load pass over it.
  std::string oldPosition = readFile("kavsaves/kav.pos");
  FileError e = saveNewCareer(fresh, "kavteams\\team3.dat");
  ASSERT_TRUE(e.ok()) << e.message();
  EXPECT_EQ(readFile("kavsaves/userteam.dat"), writeSquad(squad)) << "LF lines become CR LF";
  EXPECT_EQ(readFile("kavsaves/kav.sav"), readFile("kav.dat"));
  UserRecord written = fresh;
  // The new record is stored with flag 1 although it was handed over with 0. The menu load still
  // gives year 1, since year 0 goes to 1 with either flag.
  written.resumeFlag = 1;
  EXPECT_EQ(readFile("kavsaves/user.sav"), writeUserRecord(written));
  EXPECT_EQ(readFile("kavsaves/kav.pos"), oldPosition) << "the launcher never writes kav.pos";

  SaveSetContents set;
  ASSERT_TRUE(loadMenuSaveSet(set).ok());
  EXPECT_EQ(set.user.year, 1);
  EXPECT_EQ(set.position, PositionData{}) << "the old kav.pos is ignored";
  EXPECT_EQ(set.teams[user.userTeam].captainName, "New Skipper");
  EXPECT_EQ(set.teams[user.userTeam].captainRecord, CaptainRecord{});
  EXPECT_EQ(set.teams[0].captainRecord, masterTeams[0].captainRecord);
}

TEST_F(SaveSetTest, NewCareerWithAMissingSourceWritesNothing) {
  // The sample has flag 0 and a new career stores 1, so a record written in spite of the missing
  // source would show as changed bytes.
  std::string before = readFile("kavsaves/user.sav");
  FileError e = saveNewCareer(user, "kavteams\\nosuch.dat");
  EXPECT_EQ(e.code, kCodeFileNotFound);
  EXPECT_EQ(e.file, "kavteams\\nosuch.dat");
  EXPECT_EQ(readFile("kavsaves/user.sav"), before);

  // Now the squad file is there and the second source is not. The error must name kav.dat, and the
  // user record must again be untouched, so both sources have to be checked before it is replaced.
  std::filesystem::remove("kav.dat");
  e = saveNewCareer(user, "kavteams\\team3.dat");
  EXPECT_EQ(e.code, kCodeFileNotFound);
  EXPECT_EQ(e.file, "kav.dat");
  EXPECT_EQ(readFile("kavsaves/user.sav"), before);
}

TEST_F(SaveSetTest, MenuLoadGoesOnPastAMissingFile) {
  std::filesystem::remove("kavsaves/userteam.dat");
  SaveSetContents set;
  // The load returns the error of the missing file but does not stop at it, so the caller gets a
  // set that is filled except for what that file holds.
  FileError e = loadMenuSaveSet(set);
  EXPECT_EQ(e.code, kCodeFileNotFound);
  EXPECT_EQ(e.file, "kavsaves\\userteam.dat");
  EXPECT_EQ(set.squad[3].name, "") << "left at its initial value";
  EXPECT_EQ(set.master.kindRecords, master.kindRecords) << "the later files are still read";
  // The squad list can still be checked, because the marks it is compared with come from kav.pos
  // and not from the missing squad file.
  EXPECT_EQ(set.position, position);
}

TEST_F(SaveSetTest, ShortSaveFileKeepsWhatWasRead) {
  std::string full = writePosition(position, positionTeams, squad, positionMaster);
  // Half the bytes: the international tables stand near the start of the file and survive, while
  // the grounds fall behind the cut.
  writeFile("kavsaves/kav.pos", full.substr(0, full.size() / 2));
  SaveSetContents set;
  FileError e = loadTournamentSaveSet(set);
  EXPECT_EQ(e.code, kCodeInputPastEnd);
  EXPECT_EQ(e.file, "kavsaves\\kav.pos");
  EXPECT_EQ(set.teams[5].internationalTable, positionTeams[5].internationalTable);
  // Zero lies outside the range 1 to 4 of a ground, so a value that was not reached stays at its
  // initial value and is not brought into range.
  EXPECT_EQ(set.position.groundOfMatch, (std::array<Int16, kFixtureCount>{})) << "beyond the cut";
}

TEST_F(SaveSetTest, DismissalDeletesTheUserRecord) {
  ASSERT_TRUE(deleteUserRecord().ok());
  EXPECT_FALSE(std::filesystem::exists("kavsaves/user.sav"));
  EXPECT_TRUE(std::filesystem::exists("kavsaves/kav.pos"));
  // The second call finds no file and must still report success, so a dismissal can be repeated
  // without harm.
  EXPECT_TRUE(deleteUserRecord().ok()) << "deleting what is gone is no failure";
}

TEST_F(SaveSetTest, ResumedCareerRewritesOnlyTheUserRecord) {
  std::string positionBefore = readFile("kavsaves/kav.pos");
  UserRecord resumed = user;
  // A changed value, to tell a record that was really rewritten from one that merely had the right
  // contents already.
  resumed.speedCount = 777;
  ASSERT_TRUE(saveResumedCareer(resumed).ok());
  UserRecord back;
  ASSERT_TRUE(loadUserRecord(back).ok());
  EXPECT_EQ(back.resumeFlag, 1);
  EXPECT_EQ(back.speedCount, 777);
  EXPECT_EQ(readFile("kavsaves/kav.pos"), positionBefore);
}

TEST_F(SaveSetTest, CopyFileNeedsItsSource) {
  // The source has bare LFs and no final line end, yet the copy equals writeSquad(squad): copying
  // goes by lines and not by bytes.
  FileError e = copyFile("kavteams\\team3.dat", "kavsaves\\userteam.dat");
  ASSERT_TRUE(e.ok()) << e.message();
  EXPECT_EQ(readFile("kavsaves/userteam.dat"), writeSquad(squad));
  e = copyFile("missing.dat", "kavsaves\\userteam.dat");
  EXPECT_EQ(e.code, kCodeFileNotFound);
  EXPECT_EQ(e.file, "missing.dat");
}

TEST_F(SaveSetTest, UserRecordFlagsAndTextsAreHeldInRange) {
  // A sound flag of 7 or 32767, a speed of 0, a name of a megabyte: held in range on reading, so
  // that what the programs write back is in range too.
  std::string bytes = "2\r\n2,0,3,3,32767,\"2.62 and much more\"\r\n\"04-10-1996 at noon\"\r\n\"" +
                      std::string(1000000, 'N') + "\"\r\n";
  RecordReader in("kavsaves\\user.sav", bytes);
  UserRecord back;
  FileError e = readUserRecord(in, back);
  EXPECT_EQ(e.kind, FileErrorKind::OutOfRange);
  EXPECT_EQ(e.field, "speedCount");
  EXPECT_EQ(back.resumeFlag, kResumeAfterTournament);
  EXPECT_EQ(back.speedCount, 1);
  EXPECT_EQ(back.soundOn, 0);
  EXPECT_EQ(back.versionText, "2.62 and m");
  EXPECT_EQ(back.startDate, "04-10-1996");
  EXPECT_EQ(back.userName, std::string(13, 'N'));
  EXPECT_EQ(writeUserRecord(back), "2\r\n2,1,3,3,0,\"2.62 and m\"\r\n\"04-10-1996\"\r\n\"NNNNNNNNNNNNN\"\r\n");
  // A name held longer in memory is cut by the writer as well.
  UserRecord longName = user;
  longName.userName = std::string(20, 'L');
  EXPECT_NE(writeUserRecord(longName).find("\"" + std::string(13, 'L') + "\"\r\n"), std::string::npos);
  EXPECT_EQ(writeUserRecord(longName).find(std::string(14, 'L')), std::string::npos);
}

TEST_F(SaveSetTest, SquadMarksThatBreakTheQuotasGiveTheDefaultSquad) {
  // Marks that choose nobody, everybody, or the wrong players would give a squad list with a
  // player twice or a bowler keeping wicket: the default squad and its list are taken instead.
  Squad defaultSquad = squad;
  // The expected marks are made on a copy, so that the loop below still spoils the sample squad
  // and not the default one.
  markDefaultSquad(defaultSquad);
  struct Case {
    const char* name;
    std::function<void(Squad&)> spoil;
  };
  // Each single mark is in range here, so the check of one player's mark lets them pass. Only
  // counting the chosen players by their role finds these; the last case swaps one player for
  // another, and the total does not give it away.
  const std::vector<Case> cases = {
      {"none chosen", [](Squad& q) { for (int p = 1; p <= kSquadSize; ++p) q[p].squadMark = kSquadMarkNotChosen; }},
      {"all 25 chosen", [](Squad& q) { for (int p = 1; p <= kSquadSize; ++p) q[p].squadMark = kSquadMarkChosen; }},
      {"a third keeper for a batsman", [](Squad& q) {
         q[25].squadMark = kSquadMarkChosen;
         q[1].squadMark = kSquadMarkNotChosen;
       }},
  };
  for (const Case& c : cases) {
    Squad spoiled = squad;
    c.spoil(spoiled);
    RecordReader in("kavsaves\\kav.pos", writePosition(position, positionTeams, spoiled, positionMaster));
    SaveSetContents back;
    FileError e = readPosition(in, back.position, back.teams, back.squad, back.master);
    EXPECT_EQ(e.kind, FileErrorKind::OutOfRange) << c.name;
    // Just "SquadMark", with no player number, since the marks are wrong as a whole. A single bad
    // mark is reported as "player 7 SquadMark".
    EXPECT_EQ(e.field, "SquadMark") << c.name;
    for (int p = 1; p <= kSquadSize; ++p) EXPECT_EQ(back.squad[p].squadMark, defaultSquad[p].squadMark) << c.name << " " << p;
    EXPECT_TRUE(squadListMatchesMarks(back.position.squadList, back.squad)) << c.name << ": each chosen player once";
  }
  // A list with a player twice is made again from marks that are sound.
  PositionData twice = position;
  // Both places hold a number in range, so only comparing the list with the marks shows the fault,
  // and the error names the list without a place.
  twice.squadList[2] = twice.squadList[1];
  RecordReader in("kavsaves\\kav.pos", writePosition(twice, positionTeams, squad, positionMaster));
  SaveSetContents back;
  FileError e = readPosition(in, back.position, back.teams, back.squad, back.master);
  EXPECT_EQ(e.field, "SquadList");
  EXPECT_EQ(back.position.squadList, squadListFromMarks(squad));
}

TEST_F(SaveSetTest, ALoadReportsDamageBeforeAValueHeldInRange) {
  // A value out of range in user.sav must not hide that kav.pos ends too early: that is the
  // damage the programs act on.
  UserRecord loud = user;
  // user.sav is read before the position file, so this error comes first; the load has to let the
  // later and graver one take its place.
  loud.soundOn = 7;
  writeFile("kavsaves/user.sav", writeUserRecord(loud));
  std::string full = writePosition(position, positionTeams, squad, positionMaster);
  writeFile("kavsaves/kav.pos", full.substr(0, full.size() / 3));
  // Both programs' loads are held to the same order of importance.
  for (bool tournament : {false, true}) {
    SaveSetContents set;
    FileError e = tournament ? loadTournamentSaveSet(set) : loadMenuSaveSet(set);
    EXPECT_TRUE(isDamage(e)) << tournament;
    EXPECT_EQ(e.file, "kavsaves\\kav.pos") << tournament;
    EXPECT_EQ(e.code, kCodeInputPastEnd);
  }
  // The tournament program reads through the same rules: a FIFO is refused at once.
  std::filesystem::remove("kavsaves/kav.pos");
  // Opening a FIFO for reading normally waits until something opens it for writing, and here
  // nothing does. A load that does not look at the kind of file first would hang at this point and
  // not fail.
  ASSERT_EQ(::mkfifo("kavsaves/kav.pos", 0644), 0);
  SaveSetContents set;
  FileError e = loadTournamentSaveSet(set);
  EXPECT_EQ(e.code, kCodeBadFileMode);
  EXPECT_EQ(e.file, "kavsaves\\kav.pos");
}

// Whether the previous generation is whole, the look failing the test.
bool previousWhole() {
  bool whole = false;
  const FileError e = previousGenerationWhole(whole);
  EXPECT_TRUE(e.ok()) << e.message();
  return whole;
}

TEST_F(SaveSetTest, SavesKeepThePreviousGenerationOnlyOfAWholeSet) {
  std::map<std::string, std::string> before;
  for (std::string_view file : kSaveSetFiles) before[std::string(file)] = readFile(hostPath(file));
  SaveSetContents set;
  ASSERT_TRUE(loadMenuSaveSet(set).ok());
  ASSERT_TRUE(saveMenuSaveSet(set).ok());
  for (const auto& [file, bytes] : before) EXPECT_EQ(readFile(hostPath(file) + ".prev"), bytes) << file;
  EXPECT_TRUE(previousWhole());

  // With a file missing there is no whole set to keep: the previous generation stays as it was.
  std::filesystem::remove("kavsaves/kav.sav");
  const std::string previousUser = readFile("kavsaves/user.sav.prev");
  ASSERT_TRUE(saveMenuSaveSet(set, kResumeYearStands).ok());
  EXPECT_EQ(readFile("kavsaves/user.sav.prev"), previousUser);
  EXPECT_TRUE(previousWhole());

  // Nor with a line of a file written twice: every field after it shifted is damage, however
  // many of them a reader could hold within their ranges.
  writeFile(hostPath(kStatsSaveFile), before.at(std::string(kStatsSaveFile)));
  const std::string team = readFile(hostPath(kUserTeamFile));
  const std::size_t secondLine = team.find("\r\n") + 2;
  writeFile(hostPath(kUserTeamFile), team.substr(0, secondLine) + team);
  ASSERT_TRUE(saveMenuSaveSet(set, kResumeYearStands).ok());
  EXPECT_EQ(readFile("kavsaves/user.sav.prev"), previousUser);
  EXPECT_EQ(readFile(hostPath(kUserTeamFile) + ".prev"), before.at(std::string(kUserTeamFile)));

  // The dismissal takes the previous generation with the user record: nothing is left to resume.
  ASSERT_TRUE(deleteUserRecord().ok());
  EXPECT_FALSE(previousWhole());
  for (std::string_view file : kSaveSetFiles) EXPECT_FALSE(std::filesystem::exists(hostPath(file) + ".prev")) << file;
}

TEST_F(SaveSetTest, DamageIsSetAsideNeverOverAnEarlierOneAndThePreviousGenerationUsedOnce) {
  SaveSetContents set;
  ASSERT_TRUE(loadMenuSaveSet(set).ok());
  ASSERT_TRUE(saveMenuSaveSet(set).ok());  // the set before becomes the previous generation
  std::map<std::string, std::string> previous;
  for (std::string_view file : kSaveSetFiles) previous[std::string(file)] = readFile(hostPath(file) + ".prev");
  writeFile("kavsaves/kav.pos.bad", "an earlier damage");
  writeFile("kavsaves/kav.pos", "\"damaged\"\r\n");

  SaveSetContents damaged;
  const FileError e = loadMenuSaveSet(damaged);
  ASSERT_TRUE(isDamage(e));
  DamageReport report = setAsideDamage(e);
  EXPECT_TRUE(report.failure.ok()) << report.failure.message();
  EXPECT_EQ(report.keptAs, "kavsaves\\kav.pos.bad2");
  EXPECT_TRUE(report.restored);
  EXPECT_EQ(readFile("kavsaves/kav.pos.bad"), "an earlier damage");
  EXPECT_EQ(readFile("kavsaves/kav.pos.bad2"), "\"damaged\"\r\n");
  for (const auto& [file, bytes] : previous) EXPECT_EQ(readFile(hostPath(file)), bytes) << file;
  EXPECT_FALSE(previousWhole()) << "used once";
  EXPECT_TRUE(loadMenuSaveSet(damaged, true).ok());

  // Damaged again, with nothing to go back to: set aside, nothing restored, nothing else touched.
  writeFile("kavsaves/kav.pos", "\"damaged again\"\r\n");
  const std::string userNow = readFile("kavsaves/user.sav");
  report = setAsideDamage(loadMenuSaveSet(damaged));
  EXPECT_EQ(report.keptAs, "kavsaves\\kav.pos.bad3");
  EXPECT_FALSE(report.restored);
  EXPECT_FALSE(std::filesystem::exists("kavsaves/kav.pos"));
  EXPECT_EQ(readFile("kavsaves/user.sav"), userNow);
  // A damaged data file is not the save set's to move.
  FileError dataFile;
  dataFile.kind = FileErrorKind::Truncated;
  dataFile.file = "kavteams.dat";
  report = setAsideDamage(dataFile);
  EXPECT_TRUE(report.keptAs.empty());
  EXPECT_TRUE(std::filesystem::exists("kavteams.dat"));
}

TEST_F(SaveSetTest, TheResumeFlagOfATournamentSurvivesTheLaunchersResume) {
  // If the launcher's resume stored its usual flag 1 here, the menu would leave the year standing
  // and the finished year would come round again.
  UserRecord afterTournament = user;
  afterTournament.resumeFlag = kResumeAfterTournament;
  ASSERT_TRUE(saveResumedCareer(afterTournament).ok());
  UserRecord back;
  ASSERT_TRUE(loadUserRecord(back).ok());
  EXPECT_EQ(back.resumeFlag, kResumeAfterTournament) << "the menu still moves the year on";
  // The contrast: after a menu save the resume does replace the flag, so the year that the menu
  // already reached is not moved on a second time.
  afterTournament.resumeFlag = kResumeAfterMenuSave;
  ASSERT_TRUE(saveResumedCareer(afterTournament).ok());
  ASSERT_TRUE(loadUserRecord(back).ok());
  EXPECT_EQ(back.resumeFlag, kResumeYearStands);
}

}  // namespace
}  // namespace kav
