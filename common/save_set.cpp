/*
 * Moves the whole game state between one `SaveSetContents` and the record files on disk. Each load
 * fills the set file by file, later files being laid over earlier ones, so the order of the calls
 * decides which values stand. Each save turns its data into byte strings and hands them to a
 * single `commitSaveFiles` call. A reader and its writer share no description of the format: both
 * must list the same values in the same order. The resume flag links the programs, telling the
 * next menu load whether the year moves on.
 */
#include "common/save_set.h"

#include <array>

#include "common/data_files.h"
#include "common/safe_save.h"

namespace kav {

// ---- user record ----

FileError readUserRecord(RecordReader& in, UserRecord& user, UserRecordOptions options) {
  // Nothing is tested between the reads; a problem is reported once, through `in.error()` at the
  // end. With `lowestYear` 1 a stored year 0 is out of range, while the default 0 accepts it as a
  // new career.
  readIndex(in, user.year, options.lowestYear, kMaxUserYear, "year");
  readInteger(in, user.resumeFlag, "resumeFlag");
  readInteger(in, user.speedCount, "speedCount");
  readIndex(in, user.userTeam, 0, kTeamCount - 1, "userTeam");
  readIndex(in, user.level, 1, kMaxLevel, "level");
  readInteger(in, user.soundOn, "soundOn");
  readText(in, user.versionText, "versionText");
  // When these lines are not wanted, `startDate` and `userName` keep whatever `user` held before
  // the call.
  if (options.allLines) {
    readText(in, user.startDate, "startDate");
    readText(in, user.userName, "user's name");
  }
  return in.error();
}

FileError loadUserRecord(UserRecord& user, UserRecordOptions options) {
  RecordReader in = RecordReader::openFile(kUserRecordFile);
  return readUserRecord(in, user, options);
}

// All four lines are written whatever was read. A user loaded into a fresh set with `allLines`
// false has no start date or name to write, and the tournament save accordingly leaves this file
// out.
std::string writeUserRecord(const UserRecord& user) {
  std::string out;
  writeRecord(out, {user.year});
  writeRecord(out, {user.resumeFlag, user.speedCount, user.userTeam, user.level, user.soundOn,
                    user.versionText});
  writeRecord(out, {user.startDate});
  writeRecord(out, {user.userName});
  return out;
}

// ---- position file ----

FileError readPosition(RecordReader& in, PositionData& position, Teams& teams, Squad& squad,
                       MasterStats& master, PositionOptions options) {
  readIndex(in, position.nonQualifier, -1, kTeamCount - 1, "nonQualifier");
  readIndex(in, position.tableLeader, -1, kTeamCount - 1, "tableLeader");
  readInteger(in, position.excludedCount, "excludedCount");
  for (int l = 0; l < 2; ++l) readText(in, position.resultLines[l], {"resultLines #", l});
  // The file goes count by count across the teams, whereas memory keeps the three counts inside
  // each team, so the count must stay the outer loop.
  for (int c = 0; c < 3; ++c) {
    for (int t = 0; t < kTeamCount; ++t) {
      readInteger(in, teams[t].internationalTable[c], {"InternationalTable # of team #", c, t});
    }
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    readText(in, master.holderName[k], {"HolderName of kind #", k});
    for (int t = 0; t < kTeamCount; ++t) {
      readInteger(in, teams[t].captainRecord[k], {"CaptainRecord # of team #", k, t});
      for (int c = 0; c < 5; ++c) {
        FieldName field{"LeagueTable of kind # team # count #", k, t, c};
        if (options.keepLeagueTable) {
          readInteger(in, teams[t].leagueTable[k][c], field);
        } else {
          // The value still has to be consumed: a team's five counts stand between its
          // CaptainRecord entry and the next team's, and leaving them unread would shift the
          // fields that follow.
          skipField(in, field);
        }
      }
    }
  }
  // Players count from 1, so `squad[0]` is not touched. Only the recent block is filled; the other
  // blocks stay as the squad already had them, which is why both loads read the squad file first.
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = squad[p];
    for (int s = 0; s < kStatsPerBlock; ++s) {
      readReal(in, player.playerStats[kRecentBlock * kStatsPerBlock + s], {"player # PlayerStats #", p, s});
    }
    readText(in, player.highScoreText[kRecentBlock], {"player # HighScoreText #", p, kRecentBlock});
    readIndex(in, player.squadMark, kSquadMarkNotChosen, kSquadMarkChosen, {"player # SquadMark", p});
  }
  for (int i = 1; i <= kSquadListSize; ++i) {
    readIndex(in, position.squadList[i], 1, kSquadSize, {"SquadList #", i});
  }
  // Only the World Cup's fixtures 0..27 are stored; the other kinds have just their last three, at
  // the end of the file. Fixtures in neither group keep the value they had in `position`.
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (int s = 0; s < 2; ++s) {
      readIndex(in, position.fixtureTable[kWorldCupKind][m][s], 0, kTeamCount - 1,
                {"FixtureTable kind 5 match # side #", m, s});
    }
  }
  for (int pos = 0; pos < kTeamCount; ++pos) {
    for (int y = 0; y < 3; ++y) {
      // The draw is one flat array with a stretch of nine entries per year: position 2 in year 1
      // is 2 + 9 * 1 = 11. The file therefore holds entries 0, 9, 18, then 1, 10, 19 and so on.
      int entry = pos + kTeamCount * y;
      readIndex(in, position.yearDraw[entry], 0, kTeamCount - 1, {"YearDraw #", entry});
    }
  }
  for (int m = 0; m < kFixtureCount; ++m) {
    readIndex(in, position.groundOfMatch[m], 1, kGroundCount, {"GroundOfMatch #", m});
  }
  for (int place = 0; place < kSavedStandingsRows; ++place) {
    for (int col = 0; col < kStandingsColumns; ++col) {
      int highest = col == 0 ? kSquadSize : kTeamCount - 1;
      readIndex(in, position.standingsOrder[place][col], 0, highest,
                {"StandingsOrder place # column #", place, col});
    }
  }
  // Three matches of four kinds with two sides each make 24 values, the match being the outer
  // loop. `writePosition` has the same literal 28, and the two must change together.
  for (int m = 28; m < kFixtureCount; ++m) {
    for (int k = 1; k < kVenueKindCount; ++k) {
      for (int s = 0; s < 2; ++s) {
        readIndex(in, position.fixtureTable[k][m][s], 0, kTeamCount - 1,
                  {"FixtureTable kind # match # side #", k, m, s});
      }
    }
  }
  return in.error();
}

std::string writePosition(const PositionData& position, const Teams& teams, const Squad& squad,
                          const MasterStats& master) {
  std::string out;
  writeRecord(out, {position.nonQualifier, position.tableLeader, position.excludedCount});
  for (const std::string& line : position.resultLines) writeRecord(out, {line});
  for (int c = 0; c < 3; ++c) {
    for (const TeamRecord& team : teams) writeRecord(out, {team.internationalTable[c]});
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    writeRecord(out, {master.holderName[k]});
    for (const TeamRecord& team : teams) {
      writeRecord(out, {team.captainRecord[k]});
      // This writes as many counts as the array holds, while `readPosition` takes exactly five, so
      // a change of the array's length needs a change there too.
      for (Int16 count : team.leagueTable[k]) writeRecord(out, {count});
    }
  }
  for (int p = 1; p <= kSquadSize; ++p) {
    const PlayerRecord& player = squad[p];
    for (int s = 0; s < kStatsPerBlock; ++s) {
      writeRecord(out, {player.playerStats[kRecentBlock * kStatsPerBlock + s]});
    }
    writeRecord(out, {player.highScoreText[kRecentBlock]});
    writeRecord(out, {player.squadMark});
  }
  for (int i = 1; i <= kSquadListSize; ++i) writeRecord(out, {position.squadList[i]});
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (Int16 side : position.fixtureTable[kWorldCupKind][m]) writeRecord(out, {side});
  }
  for (int pos = 0; pos < kTeamCount; ++pos) {
    for (int y = 0; y < 3; ++y) writeRecord(out, {position.yearDraw[pos + kTeamCount * y]});
  }
  for (Int16 ground : position.groundOfMatch) writeRecord(out, {ground});
  for (int place = 0; place < kSavedStandingsRows; ++place) {
    for (Int16 entry : position.standingsOrder[place]) writeRecord(out, {entry});
  }
  for (int m = 28; m < kFixtureCount; ++m) {
    for (int k = 1; k < kVenueKindCount; ++k) {
      for (Int16 side : position.fixtureTable[k][m]) writeRecord(out, {side});
    }
  }
  return out;
}

// ---- the programs' sequences ----

namespace {

FileError loadPosition(SaveSetContents& set, PositionOptions options) {
  RecordReader in = RecordReader::openFile(kPositionFile);
  return readPosition(in, set.position, set.teams, set.squad, set.master, options);
}

}  // namespace

FileError loadMenuSaveSet(SaveSetContents& set) {
  set = SaveSetContents{};
  FileError first = recoverSaveSet();

  // The load is an argument of `keepFirst` and so runs even when `first` already holds an error.
  keepFirst(first, loadUserRecord(set.user));
  const int userTeam = set.user.userTeam;  // 0..8: the reader keeps it in range
  set.teams[userTeam].captainName = set.user.userName;

  keepFirst(first, loadTeamList(set.teams));
  keepFirst(first, loadSquad(kUserTeamFile, set.squad));

  MasterStatsOptions options;
  options.dropCaptainNameOf = userTeam;
  // This test needs the year as it was read, so it must come before year 0 is turned into 1 below.
  if (set.user.year == 0) options.dropCaptainRecordOf = userTeam;
  keepFirst(first, loadMasterStats(kStatsSaveFile, set.master, set.teams, options));

  // A missing "user.sav" also ends up here, since the fresh set's year is 0; the caller then gets
  // a set for team 0 in year 1 together with the error.
  if (set.user.year == 0) {
    // A new career: the position data start empty even when an old "kav.pos" is there.
    set.user.year = 1;
    return first;
  }
  keepFirst(first, loadPosition(set, {}));
  // The launcher's saves write the flag as 1 and `saveMenuSaveSet` writes 0, so the year advances
  // only when the last "user.sav" came from the menu program. The new year exists in memory alone
  // until the next save.
  if (set.user.resumeFlag == 0) {
    // A tournament has just been played: the cycle moves on, the World Cup year wrapping to 1.
    set.user.year = static_cast<Int16>(set.user.year + 1);
    if (set.user.year > kMaxUserYear) set.user.year = 1;
  }
  return first;
}

FileError saveMenuSaveSet(const SaveSetContents& set) {
  UserRecord user = set.user;
  // The changes go into a copy, so the caller's set keeps its own flag and name. If the team index
  // is out of range, the name already in the record is written instead of a captain's.
  user.resumeFlag = 0;
  if (isTeamIndex(user.userTeam)) user.userName = set.teams[user.userTeam].captainName;
  const std::array<SaveFile, 2> files = {
      SaveFile{std::string(kUserRecordFile), writeUserRecord(user), false},
      SaveFile{std::string(kPositionFile),
               writePosition(set.position, set.teams, set.squad, set.master), false},
  };
  return commitSaveFiles(files);
}

FileError loadTournamentSaveSet(SaveSetContents& set) {
  set = SaveSetContents{};
  FileError first = recoverSaveSet();

  UserRecordOptions userOptions;
  userOptions.allLines = false;
  userOptions.lowestYear = 1;
  keepFirst(first, loadUserRecord(set.user, userOptions));
  keepFirst(first, loadTeamList(set.teams));
  keepFirst(first, loadMasterStats(kStatsSaveFile, set.master, set.teams));
  keepFirst(first, loadMatchData(set.match, set.teams));
  keepFirst(first, loadSquad(kUserTeamFile, set.squad));
  PositionOptions positionOptions;
  // With the stored counts skipped, `readPosition` leaves the league table as it stood, and
  // earlier years' counts are not carried into what `saveTournamentSaveSet` writes.
  positionOptions.keepLeagueTable = false;
  keepFirst(first, loadPosition(set, positionOptions));
  return first;
}

// "user.sav" is not among these files: the flag 0 left there by the menu save survives the
// tournament and makes the next menu load advance the year.
FileError saveTournamentSaveSet(const SaveSetContents& set) {
  const std::array<SaveFile, 3> files = {
      SaveFile{std::string(kUserTeamFile), writeSquad(set.squad), false},
      SaveFile{std::string(kStatsSaveFile), writeMasterStats(set.master, set.teams), false},
      SaveFile{std::string(kPositionFile),
               writePosition(set.position, set.teams, set.squad, set.master), false},
  };
  return commitSaveFiles(files);
}

// Both sources are read before anything is committed. An old "kav.pos" is left alone; a user with
// year 0 makes the menu load ignore it.
FileError saveNewCareer(const UserRecord& user, std::string_view squadFile) {
  std::string masterBytes;
  if (FileError e = readWholeFile(kMasterStatsFile, masterBytes)) return e;
  std::string squadBytes;
  if (FileError e = readWholeFile(squadFile, squadBytes)) return e;
  UserRecord written = user;
  written.resumeFlag = 1;
  const std::array<SaveFile, 3> files = {
      SaveFile{std::string(kStatsSaveFile), copyLines(masterBytes), false},
      SaveFile{std::string(kUserTeamFile), copyLines(squadBytes), false},
      SaveFile{std::string(kUserRecordFile), writeUserRecord(written), false},
  };
  return commitSaveFiles(files);
}

FileError saveResumedCareer(const UserRecord& user) {
  UserRecord written = user;
  written.resumeFlag = 1;
  const std::array<SaveFile, 1> files = {
      SaveFile{std::string(kUserRecordFile), writeUserRecord(written), false}};
  return commitSaveFiles(files);
}

// The last member marks the file for deletion, so its bytes are empty. The squad, statistics and
// position files stay on disk.
FileError deleteUserRecord() {
  const std::array<SaveFile, 1> files = {SaveFile{std::string(kUserRecordFile), {}, true}};
  return commitSaveFiles(files);
}

// `saveNewCareer` does not call this function, because each call is a commit of its own and its
// three files must change together.
FileError copyFile(std::string_view source, std::string_view destination) {
  std::string bytes;
  if (FileError e = readWholeFile(source, bytes)) return e;
  const std::array<SaveFile, 1> files = {
      SaveFile{std::string(destination), copyLines(bytes), false}};
  return commitSaveFiles(files);
}

}  // namespace kav
