#pragma once
// Loaders and writers of the game's data files, field by field in their fixed order: the list of
// teams "kavteams.dat", the squad files ("kavteams\<squad>.dat" and its copy
// "kavsaves\userteam.dat"), the master statistics "kav.dat" (and its copy "kavsaves\kav.sav") and
// the match data "kavmatch.dat".
//
// Every reader takes a `RecordReader` (a file or bytes in memory), fills what it could read and
// returns the first error: the file missing, the file ending before a field (code 62), or a value
// outside the range the programs index with (team, tournament kind, screen positions, phrase
// numbers), which is stored clamped into its range and reported; a field out of its kind, or
// anything after the last field (but for the list of teams), is damage (field_table.h). Every `load...` opens the file by
// its game name and reads it. Every `write...` gives the bytes of the whole file in the layout the
// readers take, one record per line, lines ended by CR LF.
#include <string>
#include <string_view>

#include <vector>

#include "common/files/field_table.h"
#include "common/files/file_error.h"
#include "common/files/game_records.h"
#include "common/files/record_io.h"

namespace kav {

inline constexpr std::string_view kTeamListFile = "kavteams.dat";
inline constexpr std::string_view kMasterStatsFile = "kav.dat";
inline constexpr std::string_view kMatchDataFile = "kavmatch.dat";

// "kavteams.dat": the nine team names in index order; fields after the ninth are not read.
FileError readTeamList(RecordReader& in, Teams& teams);
FileError loadTeamList(Teams& teams, std::string_view file = kTeamListFile);
std::string writeTeamList(const Teams& teams);

// A squad file: players 1..25, fifteen lines each; the fields with their kinds and ranges are its
// table (`syncSquad` in data_files.cpp; `squadFields` lists them).
FileError readSquad(RecordReader& in, Squad& squad);
FileError loadSquad(std::string_view file, Squad& squad);
std::string writeSquad(const Squad& squad);

// How a program takes the master statistics: the menu program reads the captain text of the
// user's team and drops it (the user's name stays), and in a new career it also drops that
// team's CaptainRecord, so the record starts at zero. -1 drops nothing.
struct MasterStatsOptions {
  int dropCaptainNameOf = -1;
  int dropCaptainRecordOf = -1;
};

// The master statistics: the all-time records, each team's rating, World Cup venues, captain and
// CaptainRecord, then per kind its grounds, history and overs; the fields with their kinds and
// ranges are its table (`syncMasterStats` in data_files.cpp; `masterStatsFields` lists them).
FileError readMasterStats(RecordReader& in, MasterStats& master, Teams& teams,
                          MasterStatsOptions options = {});
FileError loadMasterStats(std::string_view file, MasterStats& master, Teams& teams,
                          MasterStatsOptions options = {});
std::string writeMasterStats(const MasterStats& master, const Teams& teams);

// One block of a player's statistics (0 recent, 1 the tournament, 2 the career), one a line, each
// held to its range (see `maxStatistic`) as it is read and as it is written: a statistic that play
// has carried past its range (an innings added to the largest count) is written at the end of it.
template <class Io, class PlayerOf>
void syncStatistics(Io& io, PlayerOf& player, int block, int playerNumber) {
  for (int s = 0; s < kStatsPerBlock; ++s) {
    const int stat = block * kStatsPerBlock + s;
    io.statistic(player.playerStats[stat], 0.0, maxStatistic(s), {"player # PlayerStats #", playerNumber, stat});
    io.endLine();
  }
}

// Each file's fields as its table describes them, in file order (field_table.h).
std::vector<FieldSpec> teamListFields();
std::vector<FieldSpec> squadFields();
std::vector<FieldSpec> masterStatsFields();
std::vector<FieldSpec> matchDataFields();

// The match data: each team's eleven, the field placings, per kind the grounds map and history,
// the commentary phrases and the stroke selection table (each entry picks phrase 17 + entry); the
// fields with their kinds and ranges are its table (`syncMatchData` in data_files.cpp;
// `matchDataFields` lists them).
FileError readMatchData(RecordReader& in, MatchData& match, Teams& teams);
FileError loadMatchData(MatchData& match, Teams& teams, std::string_view file = kMatchDataFile);
std::string writeMatchData(const MatchData& match, const Teams& teams);

}  // namespace kav
