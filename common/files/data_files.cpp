/*
 * Moves the game's four kinds of data file between bytes and records. A load function opens the
 * file and hands it to the matching read function, which walks the file's sync function with a
 * FieldReader; writing and listing walk the same function with a FieldWriter or a FieldLister. A
 * field moved or added in a sync function therefore changes all three at once, and files already
 * written in the old layout no longer match. Errors gather in the RecordReader and are returned
 * once the walk is over.
 */
#include "common/files/data_files.h"

#include "common/screen_types.h"

namespace kav {

// Each file's fields, once, in file order: the sync functions below are their tables. Each is
// walked by a reader, a writer or a lister (field_table.h); `Of` is the record itself when read
// and a const record when written or listed.

// ---- list of teams ----

namespace {

// Nine names, one a line. Fields after the ninth are not read: the file may go on.
template <class Io, class TeamsOf>
void syncTeamList(Io& io, TeamsOf& teams) {
  for (int t = 0; t < kTeamCount; ++t) {
    io.text(teams[t].teamName, {"teamName of team #", t}, kMaxTeamNameLength);
    io.endLine();
  }
}

}  // namespace

// The walk does not stop at the first error, so names that were read stay in teams even when an
// error is returned. A caller has to check the result before relying on the whole list.
FileError readTeamList(RecordReader& in, Teams& teams) {
  FieldReader io(in);
  syncTeamList(io, teams);
  return in.error();
}

FileError loadTeamList(Teams& teams, std::string_view file) {
  RecordReader in = RecordReader::openFile(file);
  return readTeamList(in, teams);
}

std::string writeTeamList(const Teams& teams) {
  FieldWriter io;
  syncTeamList(io, teams);
  return io.bytes();
}

// The empty teams are there just to give the walk something to refer to; the lister takes names,
// kinds and limits, not values.
std::vector<FieldSpec> teamListFields() {
  FieldLister io;
  const Teams teams{};
  syncTeamList(io, teams);
  return io.fields();
}

// ---- squad files ----

namespace {

// Players 1..25, fifteen lines each.
template <class Io, class SquadOf>
void syncSquad(Io& io, SquadOf& squad) {
  // Players are numbered from 1, so element 0 of the squad is neither read nor written.
  for (int p = 1; p <= kSquadSize; ++p) {
    auto& player = squad[p];
    io.text(player.name, {"player # name", p});
    io.endLine();
    io.text(player.countyClub, {"player # countyClub", p});
    io.endLine();
    // Batting and bowling share one line: the line is ended after the second, not between them.
    io.held(player.batting, kMinBatting, kMaxSkill, {"player # batting", p});
    io.held(player.bowling, 0, kMaxSkill, {"player # bowling", p});
    io.endLine();
    // The career block is the one block of statistics a squad file holds; the recent and
    // tournament blocks are left as they were. The call ends its own lines, one per statistic, so
    // no endLine follows it.
    syncStatistics(io, player, kCareerBlock, p);
    io.text(player.description, {"player # description", p});
    io.endLine();
    io.text(player.highScoreText[kCareerBlock], {"player # HighScoreText #", p, kCareerBlock});
    io.endLine();
  }
  // When reading, this reports anything left after player 25. The list of teams has no such call
  // because its file may go on.
  io.endFile();
}

}  // namespace

FileError readSquad(RecordReader& in, Squad& squad) {
  FieldReader io(in);
  syncSquad(io, squad);
  return in.error();
}

FileError loadSquad(std::string_view file, Squad& squad) {
  RecordReader in = RecordReader::openFile(file);
  return readSquad(in, squad);
}

std::string writeSquad(const Squad& squad) {
  FieldWriter io;
  syncSquad(io, squad);
  return io.bytes();
}

std::vector<FieldSpec> squadFields() {
  FieldLister io;
  const Squad squad{};
  syncSquad(io, squad);
  return io.fields();
}

// ---- master statistics ----

namespace {

// The record is spread over two targets: what belongs to a team goes into teams, the rest into
// master. The options matter when reading, where a dropped field is still taken from the file but
// not stored.
template <class Io, class MasterOf, class TeamsOf>
void syncMasterStats(Io& io, MasterOf& master, TeamsOf& teams, MasterStatsOptions options) {
  for (int r = 0; r < kRecordTextCount; ++r) {
    io.text(master.allTimeRecords[r], {"AllTimeRecords #", r});
    io.endLine();
  }
  for (int t = 0; t < kTeamCount; ++t) {
    io.integer(teams[t].teamRating, {"TeamRating of team #", t});
    io.endLine();
    // The upper limit is the last kind that has grounds, the same bound that decides below which
    // kinds have venue names.
    io.held(teams[t].worldCupVenues, 0, kVenueKindCount - 1, {"worldCupVenues of team #", t});
    io.endLine();
  }
  // This is a second pass over the teams on purpose: the file holds the ratings and venues of all
  // teams before the first captain. Joining the two loops would change the layout.
  for (int t = 0; t < kTeamCount; ++t) {
    const FieldName captain{"captainName of team #", t};
    // The captain's text has to be consumed even when it is not wanted, or each field after it
    // would be read one place too early. With the default of -1 no team matches and nothing is
    // dropped.
    if (t == options.dropCaptainNameOf) {
      io.droppedText(teams[t].captainName, captain, kMaxCaptainNameLength);
    } else {
      io.text(teams[t].captainName, captain, kMaxCaptainNameLength);
    }
    io.endLine();
    for (int c = 0; c < 5; ++c) {
      const FieldName field{"CaptainRecord # of team #", c, t};
      // The record has a switch of its own, so a name can be dropped while the five counts are
      // still read.
      if (t == options.dropCaptainRecordOf) {
        io.droppedHeld(teams[t].captainRecord[c], 0, kMaxCount, field);
      } else {
        io.held(teams[t].captainRecord[c], 0, kMaxCount, field);
      }
      io.endLine();
    }
  }
  for (int k = 0; k < kKindCount; ++k) {
    // Kinds from kVenueKindCount on have no venue lines in the file, but their holder, history,
    // records and overs follow all the same.
    if (k < kVenueKindCount) {
      // The loop runs from 0 to kGroundCount inclusive, one line more than there are grounds.
      // Entry 0 is the text the year-1 records use as the tournament's name.
      for (int v = 0; v <= kGroundCount; ++v) {
        io.text(master.venueNames[k][v], {"VenueNames # of kind #", v, k});
        io.endLine();
      }
    }
    io.text(master.holderName[k], {"HolderName of kind #", k}, kMaxTeamNameLength);
    io.endLine();
    // Nothing may be left out here: the text keeps its line in the layout and is written back as
    // it was read.
    io.text(master.unusedHistoryText[k], {"unused history text of kind #", k});
    io.endLine();
    for (int r = 0; r < kRecordTextCount; ++r) {
      io.text(master.kindRecords[k][r], {"KindRecords of kind # record #", k, r});
      io.endLine();
    }
    io.held(master.oversOfKind[k], 1, kMaxOvers, {"OversOfKind #", k});
    io.endLine();
  }
  io.endFile();
}

}  // namespace

FileError readMasterStats(RecordReader& in, MasterStats& master, Teams& teams,
                          MasterStatsOptions options) {
  FieldReader io(in);
  syncMasterStats(io, master, teams, options);
  return in.error();
}

FileError loadMasterStats(std::string_view file, MasterStats& master, Teams& teams,
                          MasterStatsOptions options) {
  RecordReader in = RecordReader::openFile(file);
  return readMasterStats(in, master, teams, options);
}

std::string writeMasterStats(const MasterStats& master, const Teams& teams) {
  FieldWriter io;
  // Default options drop nothing, so all captains and their records are written.
  syncMasterStats(io, master, teams, {});
  return io.bytes();
}

std::vector<FieldSpec> masterStatsFields() {
  FieldLister io;
  const MasterStats master{};
  const Teams teams{};
  syncMasterStats(io, master, teams, {});
  return io.fields();
}

// ---- match data ----

namespace {

// Both numbers go on one line, which the caller ends. a and b fill the # marks of the two patterns
// in that order, so the patterns must name the outer number first.
template <class Io, class PointOf>
void syncPoint(Io& io, PointOf& point, const char* xPattern, const char* yPattern, int a, int b) {
  io.held(point.x, 0, kPageWidth - 1, {xPattern, a, b});
  io.held(point.y, 0, kPageHeight - 1, {yPattern, a, b});
}

// The elevens go into teams and everything else into match, so a load changes both. The sections
// follow each other without any marker, and the fixed counts alone tell where one ends.
template <class Io, class MatchOf, class TeamsOf>
void syncMatchData(Io& io, MatchOf& match, TeamsOf& teams) {
  for (int t = 0; t < kTeamCount; ++t) {
    for (int p = 1; p <= kElevenSize; ++p) {
      auto& player = teams[t].eleven[p];
      io.text(player.name, {"eleven of team # player # name", t, p});
      io.held(player.batting, kMinBatting, kMaxSkill, {"eleven of team # player # batting", t, p});
      io.held(player.bowling, 0, kMaxSkill, {"eleven of team # player # bowling", t, p});
      io.endLine();
    }
  }
  for (int f = 0; f < kFieldPlacingCount; ++f) {
    auto& placing = match.fieldPlacings[f];
    io.text(placing.name, {"field placing # name", f});
    io.endLine();
    io.text(placing.description, {"field placing # description", f});
    io.endLine();
    for (int i = 0; i < kFieldFigureCount; ++i) {
      syncPoint(io, placing.positions[i], "field placing # figure # x", "field placing # figure # y", f, i);
      io.endLine();
    }
  }
  for (int k = 0; k < kKindCount; ++k) {
    // A map is present just for kinds with venues, while the history lines after it are there for
    // each kind.
    if (k < kVenueKindCount) {
      auto& map = match.groundsMaps[k];
      io.text(map.title, {"grounds map title of kind #", k});
      io.endLine();
      io.text(map.macro, {"grounds map macro of kind #", k}, kMaxMacroLength);
      io.endLine();
      // Grounds are numbered from 1 here, so element 0 is not part of the file. The label is
      // placed in text rows and columns, counted from 1, and the marker in page positions, counted
      // from 0; all four share one line.
      for (int g = 1; g <= kGroundCount; ++g) {
        auto& mark = map.grounds[g];
        io.held(mark.labelRow, 1, kTextRows, {"kind # ground # label row", k, g});
        io.held(mark.labelColumn, 1, kTextCols, {"kind # ground # label column", k, g});
        io.held(mark.markerX, 0, kPageWidth - 1, {"kind # ground # marker x", k, g});
        io.held(mark.markerY, 0, kPageHeight - 1, {"kind # ground # marker y", k, g});
        io.endLine();
      }
    }
    for (int h = 0; h < kHistoryLineCount; ++h) {
      io.text(match.historyLines[k][h], {"history line # of kind #", h, k});
      io.endLine();
    }
  }
  for (int n = 0; n < kPhraseCount; ++n) {
    io.text(match.commentary[n], {"commentary phrase #", n});
    io.endLine();
  }
  // An entry is an offset, not a phrase number: 3 stands for phrase 20.
  for (int n = 0; n < kPhrasePairCount; ++n) {
    // The entry is added to phrase 17, so it is checked against what is left of the table.
    io.held(match.phrasePairs[n], 0, kMaxStrokeSelection, {"phrase pair entry #", n});
    io.endLine();
  }
  io.endFile();
}

}  // namespace

// The squads' elevens are overwritten as the file is read, so after an error teams may hold a mix
// of new and earlier players.
FileError readMatchData(RecordReader& in, MatchData& match, Teams& teams) {
  FieldReader io(in);
  syncMatchData(io, match, teams);
  return in.error();
}

FileError loadMatchData(MatchData& match, Teams& teams, std::string_view file) {
  RecordReader in = RecordReader::openFile(file);
  return readMatchData(in, match, teams);
}

std::string writeMatchData(const MatchData& match, const Teams& teams) {
  FieldWriter io;
  syncMatchData(io, match, teams);
  return io.bytes();
}

std::vector<FieldSpec> matchDataFields() {
  FieldLister io;
  const MatchData match{};
  const Teams teams{};
  syncMatchData(io, match, teams);
  return io.fields();
}

}  // namespace kav
