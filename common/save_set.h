#pragma once
// The save set in "kavsaves": the user record "user.sav", the user's squad "userteam.dat" (a squad
// file), the master statistics copy "kav.sav" and the position file "kav.pos"; their readers and
// writers, and each program's load and save as one operation.
//
// Every load first runs `recoverSaveSet` (safe_save.h), so it sees the whole old or the whole new
// set of an interrupted save; it then reads the files in the program's order, goes on after a
// failing file with the next one (the menu program carries on with what it could read; the
// tournament program ends with the returned error), and returns the first error. Every load starts
// from a fresh `SaveSetContents`, so a missing or short file leaves the fields it would have
// filled at their initial values (0, empty text; the World Cup's title " WORLD CUP ").
//
// Every save goes through `commitSaveFiles`: written to temporary files, flushed, renamed over the
// old files, all the files of one save together or none of them. The formats are exactly those
// the programs have always read.
#include <string>
#include <string_view>

#include "common/file_error.h"
#include "common/game_records.h"
#include "common/record_io.h"

namespace kav {

inline constexpr std::string_view kUserRecordFile = "kavsaves\\user.sav";
inline constexpr std::string_view kUserTeamFile = "kavsaves\\userteam.dat";
inline constexpr std::string_view kStatsSaveFile = "kavsaves\\kav.sav";
inline constexpr std::string_view kPositionFile = "kavsaves\\kav.pos";

// ---- user record ----

struct UserRecordOptions {
  bool allLines = true;  // false: lines 1 and 2 only (the tournament program)
  int lowestYear = 0;    // the tournament program takes years 1..4 only
};

// Line 1 `year` (0..4); line 2 `resumeFlag`, `speedCount`, `userTeam` (0..8), `level` (1..5),
// `soundOn`, `versionText`; line 3 `startDate`; line 4 the user's name.
FileError readUserRecord(RecordReader& in, UserRecord& user, UserRecordOptions options = {});
FileError loadUserRecord(UserRecord& user, UserRecordOptions options = {});
std::string writeUserRecord(const UserRecord& user);

// ---- position file ----

struct PositionOptions {
  bool keepLeagueTable = true;  // false: the LeagueTable values are read and dropped
};

// In order: nonQualifier, tableLeader (-1..8), excludedCount; the two resultLines; the
// InternationalTable (won of teams 0..8, then lost, then drawn); per kind 0..4 its HolderName and
// per team that team's CaptainRecord entry of the kind's number and its five LeagueTable values;
// per player 1..25 the recent block of PlayerStats, its HighScoreText and the SquadMark (14, 15);
// SquadList (1..25); the World Cup fixtures 0..27; YearDraw by position then year; GroundOfMatch
// (1..4); StandingsOrder places 0..4 by column (column 0 0..25, the others 0..8); the knock-out
// fixtures 28..30 of kinds 1..4. Team entries are 0..8.
FileError readPosition(RecordReader& in, PositionData& position, Teams& teams, Squad& squad,
                       MasterStats& master, PositionOptions options = {});
std::string writePosition(const PositionData& position, const Teams& teams, const Squad& squad,
                          const MasterStats& master);

// ---- the programs' load and save sequences ----

// Menu program start: "user.sav" whole (the user's name becomes the captainName of the user's
// team), "kavteams.dat", "userteam.dat", "kav.sav" (the user's team's captain text dropped; in a
// new career, year 0, also its CaptainRecord). Year rule: year 0 becomes 1 and "kav.pos" is not
// read even if it exists; otherwise "kav.pos" is read in full (its CaptainRecord and HolderName
// replace those of "kav.sav") and, when resumeFlag is 0, year advances by 1, 5 becoming 1.
FileError loadMenuSaveSet(SaveSetContents& set);
// Menu program save (before the tournament and at quit): "user.sav" with resumeFlag 0 and the
// user's name from the captainName of the user's team, and "kav.pos", as one save.
FileError saveMenuSaveSet(const SaveSetContents& set);

// Tournament program start: "user.sav" lines 1 and 2 (year 1..4), "kavteams.dat", "kav.sav" in
// full, "kavmatch.dat", "userteam.dat", "kav.pos" with its LeagueTable values dropped.
FileError loadTournamentSaveSet(SaveSetContents& set);
// Tournament program save at the end of the year: "userteam.dat", "kav.sav" and "kav.pos" as
// held (its LeagueTable counts are the year's own), as one save.
FileError saveTournamentSaveSet(const SaveSetContents& set);

// Launcher, new career: `copyFile` "kav.dat" to "kavsaves\kav.sav" and the squad file (its game
// name, "kavteams\westindi.dat") to "kavsaves\userteam.dat", and "user.sav" with resumeFlag 1, as
// one save. A missing source is reported by its name and nothing is written.
FileError saveNewCareer(const UserRecord& user, std::string_view squadFile);
// Launcher, resumed career: "user.sav" alone, with resumeFlag 1.
FileError saveResumedCareer(const UserRecord& user);
// Menu program, dismissal: "user.sav" is deleted (through the same safe path).
FileError deleteUserRecord();

// The launcher's copy: every line of the source written with CR LF (see `copyLines`), the
// destination replaced safely. The destination must be a file inside "kavsaves".
FileError copyFile(std::string_view source, std::string_view destination);

}  // namespace kav
