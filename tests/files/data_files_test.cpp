// Loaders and writers of the game data files: round trips, the squad file's fractional
// statistics, files cut short after every field, and values outside their ranges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "tests/support/game_directory.h"
#include "tests/support/record_cuts.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

using test::expectEveryCutReported;

// The object comparison checks what was read, and the byte comparison checks that writing the
// result again gives the same file.
TEST(DataFilesTest, TeamListRoundTrip) {
  Teams teams = test::sampleTeams();
  std::string bytes = writeTeamList(teams);
  Teams back{};
  RecordReader in("kavteams.dat", bytes);
  ASSERT_TRUE(readTeamList(in, back).ok());
  // The names are compared one by one because the list carries one name per team; the other fields
  // of a team do not travel in this file.
  for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(back[t].teamName, teams[t].teamName);
  EXPECT_EQ(writeTeamList(back), bytes);
}

TEST(DataFilesTest, SquadRoundTrip) {
  Squad squad = test::sampleSquad();
  // Only the career block and its high score travel in a squad file.
  for (int p = 1; p <= kSquadSize; ++p) {
    // The squad read back starts out zeroed, and statistics 0 to 19 are not in the file. They must
    // be zero here too, or the comparison of whole squads below would fail.
    for (int s = 0; s < 20; ++s) squad[p].playerStats[s] = 0;
    squad[p].highScoreText[0].clear();
    squad[p].squadMark = 0;
  }
  std::string bytes = writeSquad(squad);
  Squad back{};
  RecordReader in("kavsaves\\userteam.dat", bytes);
  ASSERT_TRUE(readSquad(in, back).ok());
  EXPECT_EQ(back, squad);
  EXPECT_EQ(writeSquad(back), bytes);
  EXPECT_EQ(back[1].name, " Player, no. 1 ") << "blanks and the comma survive in the quotes";
}

// Reading is lenient about form and writing is strict: the file is read as written by hand, then
// written out in the one form the writer uses.
TEST(DataFilesTest, FractionalSquadStatisticIsWrittenBackInShortestForm) {
  // A hand-written squad file: LF line ends, a fraction with a zero before its point, a value
  // with trailing zeros, junk after a quote, and no final line end.
  std::string player = "\"Ravi Danwar\"\n\"Deccan Blues\" (north)\n14,3\n12\n1\n0.50\n3\n2.250\n"
                       "71.2500\n4\n1234.567\n0\n0.5\n\"Opener, fine cover driver\"\n\" 87 not out \"\n";
  std::string bytes;
  for (int p = 0; p < kSquadSize; ++p) bytes += player;
  // Dropping the last LF makes the high score text of player 25 end at the end of the file instead
  // of at a line end.
  bytes.pop_back();
  Squad squad{};
  RecordReader in("kavteams\\india.dat", bytes);
  ASSERT_TRUE(readSquad(in, squad).ok()) << in.error().message();
  // The last player is the one checked, since a field skipped or read twice in an earlier record
  // would show up here as a shift. The text after the closing quote is dropped.
  EXPECT_EQ(squad[25].countyClub, "Deccan Blues");
  // The ten number lines after "14,3" fill statistics 20 to 29 in order, so 0.50 on the third of
  // them is statistic 22.
  EXPECT_EQ(squad[25].playerStats[22], 0.5f);
  EXPECT_EQ(squad[25].playerStats[24], 2.25f);
  EXPECT_EQ(squad[25].playerStats[27], 1234.567f);
  EXPECT_EQ(squad[25].playerStats[28], 0.0f);
  EXPECT_EQ(squad[25].playerStats[29], 0.5f);
  std::string written = writeSquad(squad);
  // The search starts at 1 to pass over the quote that opens the first record, so it finds the
  // start of the second player's record and the cut leaves exactly one record.
  std::string firstPlayer = written.substr(0, written.find("\"Ravi", 1));
  // Every line now ends in CRLF, and a fraction loses its leading zero and its trailing ones: 0.50
  // becomes .5 and 71.2500 becomes 71.25. A plain zero stays "0".
  EXPECT_EQ(firstPlayer,
            "\"Ravi Danwar\"\r\n\"Deccan Blues\"\r\n14,3\r\n12\r\n1\r\n.5\r\n3\r\n2.25\r\n71.25\r\n4\r\n1234.567\r\n"
            "0\r\n.5\r\n\"Opener, fine cover driver\"\r\n\" 87 not out \"\r\n");
}

TEST(DataFilesTest, MasterStatsRoundTrip) {
  Teams teams = test::sampleTeams();
  MasterStats master = test::sampleMaster();
  // The file mixes fields of the master statistics with fields of the teams, so the writer takes
  // both objects and the reader fills both.
  std::string bytes = writeMasterStats(master, teams);
  Teams backTeams{};
  MasterStats back;
  RecordReader in("kav.dat", bytes);
  ASSERT_TRUE(readMasterStats(in, back, backTeams).ok()) << in.error().message();
  EXPECT_EQ(back, master);
  for (int t = 0; t < kTeamCount; ++t) {
    EXPECT_EQ(backTeams[t].captainName, teams[t].captainName);
    EXPECT_EQ(backTeams[t].captainRecord, teams[t].captainRecord);
    EXPECT_EQ(backTeams[t].teamRating, teams[t].teamRating);
    EXPECT_EQ(backTeams[t].worldCupVenues, teams[t].worldCupVenues);
  }
  EXPECT_EQ(back.venueNames[kKindWorldCup][0], " WORLD CUP ") << "fixed in the programs";
  EXPECT_EQ(writeMasterStats(back, backTeams), bytes);
}

TEST(DataFilesTest, MasterStatsCanDropTheUserTeamsCaptain) {
  Teams teams = test::sampleTeams();
  std::string bytes = writeMasterStats(test::sampleMaster(), teams);
  Teams back{};
  // A name is set before the read so that a dropped name, which leaves this one standing, can be
  // told from a name overwritten by the file.
  back[4].captainName = "The User";
  MasterStats master;
  MasterStatsOptions options;
  // The name and the record are dropped by separate options, each holding a team's index; both are
  // set to the same team here.
  options.dropCaptainNameOf = 4;
  options.dropCaptainRecordOf = 4;
  RecordReader in("kavsaves\\kav.sav", bytes);
  ASSERT_TRUE(readMasterStats(in, master, back, options).ok());
  EXPECT_EQ(back[4].captainName, "The User");
  // The record was blank before the read and must still be blank after it, while the name above
  // keeps its earlier value.
  EXPECT_EQ(back[4].captainRecord, CaptainRecord{});
  EXPECT_EQ(back[5].captainName, teams[5].captainName) << "the fields after the dropped ones stay in step";
  EXPECT_EQ(back[5].captainRecord, teams[5].captainRecord);
}

TEST(DataFilesTest, MatchDataRoundTrip) {
  Teams teams = test::sampleTeams();
  MatchData match = test::sampleMatch();
  std::string bytes = writeMatchData(match, teams);
  Teams backTeams{};
  MatchData back;
  RecordReader in("kavmatch.dat", bytes);
  ASSERT_TRUE(readMatchData(in, back, backTeams).ok()) << in.error().message();
  EXPECT_EQ(back, match);
  // The elevens are the part of the teams checked here, because the match file carries them along
  // with the match data.
  for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(backTeams[t].eleven, teams[t].eleven);
  EXPECT_EQ(back.groundsMaps[2].macro, "C7 BM100,200 R20 D12 L20 U10") << "a macro's commas survive";
  EXPECT_EQ(writeMatchData(back, backTeams), bytes);
}

// The helper returns the names of the reported fields in file order, so the size checks the number
// of fields and an index checks where a block begins. Adding or moving a field in a file means
// changing these numbers.
TEST(DataFilesTest, EveryCutOfEveryDataFileIsReported) {
  Teams teams = test::sampleTeams();
  Squad squad = test::sampleSquad();
  MasterStats master = test::sampleMaster();
  MatchData match = test::sampleMatch();

  // The lambda builds its target afresh on each call, so nothing read from one cut can hide what
  // is absent in the next.
  std::vector<std::string> names = expectEveryCutReported("kavteams.dat", writeTeamList(teams), [](RecordReader& in) {
    Teams t{};
    return readTeamList(in, t);
  });
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[0], "teamName of team 0");
  EXPECT_EQ(names[8], "teamName of team 8");

  names = expectEveryCutReported("kavsaves\\userteam.dat", writeSquad(squad), [](RecordReader& in) {
    Squad s{};
    return readSquad(in, s);
  });
  // A player takes 16 fields on 15 lines, because the line "14,3" holds two. Name, club and that
  // pair fill indexes 0 to 3, so statistic 20 is at 4 and player 2 begins at 16.
  ASSERT_EQ(names.size(), 25u * 16u);
  EXPECT_EQ(names[2], "player 1 batting");
  EXPECT_EQ(names[4], "player 1 PlayerStats 20");
  EXPECT_EQ(names[16], "player 2 name");
  EXPECT_EQ(names.back(), "player 25 HighScoreText 2");

  names = expectEveryCutReported("kav.dat", writeMasterStats(master, teams), [](RecordReader& in) {
    Teams t{};
    MasterStats m;
    return readMasterStats(in, m, t);
  });
  // The sum follows the blocks of the file: the ratings begin after the first 5 fields, and the
  // captains after 5 + 18 = 23.
  ASSERT_EQ(names.size(), 5u + 18u + 54u + 5u * 5u + 6u * 8u);
  EXPECT_EQ(names[5], "TeamRating of team 0");
  EXPECT_EQ(names[23], "captainName of team 0");
  EXPECT_EQ(names.back(), "OversOfKind 5");

  names = expectEveryCutReported("kavmatch.dat", writeMatchData(match, teams), [](RecordReader& in) {
    Teams t{};
    MatchData m;
    return readMatchData(in, m, t);
  });
  // The field placings begin after the first 297 fields. The last two blocks are the 53 phrases
  // and the 16 phrase pair entries, numbered 0 to 15.
  ASSERT_EQ(names.size(), 297u + 5u * 28u + 5u * 18u + 6u * 7u + 53u + 16u);
  EXPECT_EQ(names[297], "field placing 0 name");
  EXPECT_EQ(names.back(), "phrase pair entry 15");
}

TEST(DataFilesTest, MissingDataFileIsNamed) {
  // The scratch directory has neither the team list nor a "kavteams" directory. The first load
  // therefore lacks only its file, while the second lacks the directory too and gets the other
  // code.
  test::ScratchGameDir dir;
  Teams teams{};
  FileError e = loadTeamList(teams);
  EXPECT_EQ(e.code, kCodeFileNotFound);
  EXPECT_EQ(e.file, "kavteams.dat");
  Squad squad{};
  e = loadSquad("kavteams\\westindi.dat", squad);
  EXPECT_EQ(e.code, kCodePathNotFound);
  EXPECT_EQ(e.message(), "kavteams\\westindi.dat: path not found (its directory is missing) (code 76)");
}

// One value outside its range: which field reports it and what is stored instead.
struct RangeCase {
  const char* file;
  // Changes one value in the samples before they are written, so the bad value reaches the reader
  // through a real file.
  std::function<void(Teams&, MasterStats&, MatchData&)> spoil;
  const char* field;
  // Picks the same value out of what was read; it returns int so that one expected type serves all
  // the fields.
  std::function<int(const Teams&, const MasterStats&, const MatchData&)> stored;
  int expected;
};

TEST(DataFilesTest, ValuesOutsideTheirRangeAreReportedAndClamped) {
  // A value is stored as the nearer end of its range: 7 venues become 4, -1 becomes 0, and an x of
  // 700 becomes 639. Some ranges start at 1, so 0 overs become 1.
  const std::vector<RangeCase> cases = {
      {"kav.dat", [](Teams& t, MasterStats&, MatchData&) { t[3].worldCupVenues = 7; },
       "worldCupVenues of team 3", [](const Teams& t, const MasterStats&, const MatchData&) { return int{t[3].worldCupVenues}; }, 4},
      {"kav.dat", [](Teams& t, MasterStats&, MatchData&) { t[0].worldCupVenues = -1; },
       "worldCupVenues of team 0", [](const Teams& t, const MasterStats&, const MatchData&) { return int{t[0].worldCupVenues}; }, 0},
      {"kav.dat", [](Teams&, MasterStats& m, MatchData&) { m.oversOfKind[2] = 0; },
       "OversOfKind 2", [](const Teams&, const MasterStats& m, const MatchData&) { return int{m.oversOfKind[2]}; }, 1},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.fieldPlacings[2].positions[5].x = 700; },
       "field placing 2 figure 5 x", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.fieldPlacings[2].positions[5].x}; }, 639},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.fieldPlacings[4].positions[12].y = 350; },
       "field placing 4 figure 12 y", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.fieldPlacings[4].positions[12].y}; }, 349},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.groundsMaps[1].grounds[3].labelRow = 0; },
       "kind 1 ground 3 label row", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.groundsMaps[1].grounds[3].labelRow}; }, 1},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.groundsMaps[4].grounds[1].labelColumn = 81; },
       "kind 4 ground 1 label column", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.groundsMaps[4].grounds[1].labelColumn}; }, 80},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.groundsMaps[0].grounds[4].markerX = -5; },
       "kind 0 ground 4 marker x", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.groundsMaps[0].grounds[4].markerX}; }, 0},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.phrasePairs[9] = 53; },
       "phrase pair entry 9", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.phrasePairs[9]}; }, 35},
      // A selection entry picks phrase 17 + entry: 36 would be phrase 53, past the last one.
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.phrasePairs[15] = 36; },
       "phrase pair entry 15", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.phrasePairs[15]}; }, 35},
      {"kavmatch.dat", [](Teams&, MasterStats&, MatchData& d) { d.phrasePairs[0] = -1; },
       "phrase pair entry 0", [](const Teams&, const MasterStats&, const MatchData& d) { return int{d.phrasePairs[0]}; }, 0},
  };
  for (const RangeCase& c : cases) {
    // Each case starts from fresh samples, so the one spoiled value is the only thing that can be
    // reported.
    Teams teams = test::sampleTeams();
    MasterStats master = test::sampleMaster();
    MatchData match = test::sampleMatch();
    c.spoil(teams, master, match);
    Teams backTeams{};
    MasterStats backMaster;
    MatchData backMatch;
    FileError e;
    // The name is copied into a string so that the comparison below looks at the characters and
    // not at the pointers.
    std::string file = c.file;
    if (file == "kav.dat") {
      RecordReader in(file, writeMasterStats(master, teams));
      e = readMasterStats(in, backMaster, backTeams);
      EXPECT_EQ(backMaster.kindRecords, master.kindRecords) << "reading goes on after " << c.field;
    } else {
      RecordReader in(file, writeMatchData(match, teams));
      e = readMatchData(in, backMatch, backTeams);
      EXPECT_EQ(backMatch.commentary, match.commentary) << "reading goes on after " << c.field;
    }
    // The reader returns an error and still fills its objects, so a caller gets both the report
    // and a value within range.
    EXPECT_EQ(e.kind, FileErrorKind::OutOfRange) << c.field;
    EXPECT_EQ(e.file, file);
    EXPECT_EQ(e.field, c.field);
    EXPECT_NE(e.what.find("is outside"), std::string::npos) << e.message();
    EXPECT_EQ(c.stored(backTeams, backMaster, backMatch), c.expected) << c.field;
  }
  // The selection entries at both ends of their range name phrases 17 and 52, and read cleanly.
  MatchData edges = test::sampleMatch();
  edges.phrasePairs[0] = 0;
  // With 53 phrases this is 53 - 1 - 17 = 35, the highest entry allowed; 36 is the case refused
  // above.
  edges.phrasePairs[15] = kPhraseCount - 1 - 17;
  Teams teams = test::sampleTeams();
  RecordReader in("kavmatch.dat", writeMatchData(edges, teams));
  MatchData back;
  Teams backTeams{};
  FileError e = readMatchData(in, back, backTeams);
  EXPECT_TRUE(e.ok()) << e.message();
  // An entry clamped by mistake at either end would differ here, even if no error had been
  // returned.
  EXPECT_EQ(back.phrasePairs, edges.phrasePairs);
}

}  // namespace
}  // namespace kav
