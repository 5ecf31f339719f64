#include "common/files/data_files.h"

#include "common/screen_types.h"

namespace kav {

// ---- list of teams ----

FileError readTeamList(RecordReader& in, Teams& teams) {
  for (int t = 0; t < kTeamCount; ++t) readText(in, teams[t].teamName, {"teamName of team #", t}, kMaxTeamNameLength);
  return in.error();
}

FileError loadTeamList(Teams& teams, std::string_view file) {
  RecordReader in = RecordReader::openFile(file);
  return readTeamList(in, teams);
}

std::string writeTeamList(const Teams& teams) {
  std::string out;
  for (const TeamRecord& team : teams) writeRecord(out, {team.teamName});
  return out;
}

// ---- squad files ----

bool readStatistic(RecordReader& in, Real& into, int statInBlock, const FieldName& field) {
  return readHeldReal(in, into, 0.0, maxStatistic(statInBlock), field);
}

Real heldStatistic(Real value, int statInBlock) {
  const double v = static_cast<double>(value);
  if (!(v >= 0.0)) return 0.0f;  // below 0, or not a number at all
  const double highest = maxStatistic(statInBlock);
  return static_cast<Real>(v > highest ? highest : v);
}

FileError readSquad(RecordReader& in, Squad& squad) {
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = squad[p];
    readText(in, player.name, {"player # name", p});
    readText(in, player.countyClub, {"player # countyClub", p});
    readIndex(in, player.batting, kMinBatting, kMaxSkill, {"player # batting", p});
    readIndex(in, player.bowling, 0, kMaxSkill, {"player # bowling", p});
    for (int s = 0; s < kStatsPerBlock; ++s) {
      int stat = kCareerBlock * kStatsPerBlock + s;
      readStatistic(in, player.playerStats[stat], s, {"player # PlayerStats #", p, stat});
    }
    readText(in, player.description, {"player # description", p});
    readText(in, player.highScoreText[kCareerBlock], {"player # HighScoreText #", p, kCareerBlock});
  }
  return in.error();
}

FileError loadSquad(std::string_view file, Squad& squad) {
  RecordReader in = RecordReader::openFile(file);
  return readSquad(in, squad);
}

std::string writeSquad(const Squad& squad) {
  std::string out;
  for (int p = 1; p <= kSquadSize; ++p) {
    const PlayerRecord& player = squad[p];
    writeRecord(out, {player.name});
    writeRecord(out, {player.countyClub});
    writeRecord(out, {player.batting, player.bowling});
    for (int s = 0; s < kStatsPerBlock; ++s) {
      writeRecord(out, {heldStatistic(player.playerStats[kCareerBlock * kStatsPerBlock + s], s)});
    }
    writeRecord(out, {player.description});
    writeRecord(out, {player.highScoreText[kCareerBlock]});
  }
  return out;
}

// ---- master statistics ----

namespace {

void readRecordTexts(RecordReader& in, RecordTexts& texts, const char* pattern, int kind) {
  for (int r = 0; r < kRecordTextCount; ++r) readText(in, texts[r], {pattern, kind, r});
}

}  // namespace

FileError readMasterStats(RecordReader& in, MasterStats& master, Teams& teams,
                          MasterStatsOptions options) {
  for (int r = 0; r < kRecordTextCount; ++r) {
    readText(in, master.allTimeRecords[r], {"AllTimeRecords #", r});
  }
  for (int t = 0; t < kTeamCount; ++t) {
    readInteger(in, teams[t].teamRating, {"TeamRating of team #", t});
    readIndex(in, teams[t].worldCupVenues, 0, kVenueKindCount - 1, {"worldCupVenues of team #", t});
  }
  for (int t = 0; t < kTeamCount; ++t) {
    if (t == options.dropCaptainNameOf) {
      skipField(in, {"captainName of team #", t});
    } else {
      readText(in, teams[t].captainName, {"captainName of team #", t}, kMaxCaptainNameLength);
    }
    for (int c = 0; c < 5; ++c) {
      FieldName field{"CaptainRecord # of team #", c, t};
      if (t == options.dropCaptainRecordOf) {
        skipField(in, field);
      } else {
        readIndex(in, teams[t].captainRecord[c], 0, kMaxCount, field);
      }
    }
  }
  for (int k = 0; k < kKindCount; ++k) {
    if (k < kVenueKindCount) {
      for (int v = 0; v <= kGroundCount; ++v) {
        readText(in, master.venueNames[k][v], {"VenueNames # of kind #", v, k});
      }
    }
    readText(in, master.holderName[k], {"HolderName of kind #", k}, kMaxTeamNameLength);
    readText(in, master.unusedHistoryText[k], {"unused history text of kind #", k});
    readRecordTexts(in, master.kindRecords[k], "KindRecords of kind # record #", k);
    readIndex(in, master.oversOfKind[k], 1, kMaxOvers, {"OversOfKind #", k});
  }
  return in.error();
}

FileError loadMasterStats(std::string_view file, MasterStats& master, Teams& teams,
                          MasterStatsOptions options) {
  RecordReader in = RecordReader::openFile(file);
  return readMasterStats(in, master, teams, options);
}

std::string writeMasterStats(const MasterStats& master, const Teams& teams) {
  std::string out;
  for (const std::string& record : master.allTimeRecords) writeRecord(out, {record});
  for (const TeamRecord& team : teams) {
    writeRecord(out, {team.teamRating});
    writeRecord(out, {team.worldCupVenues});
  }
  for (const TeamRecord& team : teams) {
    writeRecord(out, {team.captainName});
    for (Int16 value : team.captainRecord) writeRecord(out, {value});
  }
  for (int k = 0; k < kKindCount; ++k) {
    if (k < kVenueKindCount) {
      for (const std::string& name : master.venueNames[k]) writeRecord(out, {name});
    }
    writeRecord(out, {master.holderName[k]});
    writeRecord(out, {master.unusedHistoryText[k]});
    for (const std::string& record : master.kindRecords[k]) writeRecord(out, {record});
    writeRecord(out, {master.oversOfKind[k]});
  }
  return out;
}

// ---- match data ----

namespace {

void readPoint(RecordReader& in, ScreenPoint& point, const char* xPattern, const char* yPattern,
               int a, int b) {
  readIndex(in, point.x, 0, kPageWidth - 1, {xPattern, a, b});
  readIndex(in, point.y, 0, kPageHeight - 1, {yPattern, a, b});
}

}  // namespace

FileError readMatchData(RecordReader& in, MatchData& match, Teams& teams) {
  for (int t = 0; t < kTeamCount; ++t) {
    for (int p = 1; p <= kElevenSize; ++p) {
      ElevenPlayer& player = teams[t].eleven[p];
      readText(in, player.name, {"eleven of team # player # name", t, p});
      readIndex(in, player.batting, kMinBatting, kMaxSkill, {"eleven of team # player # batting", t, p});
      readIndex(in, player.bowling, 0, kMaxSkill, {"eleven of team # player # bowling", t, p});
    }
  }
  for (int f = 0; f < kFieldPlacingCount; ++f) {
    FieldPlacing& placing = match.fieldPlacings[f];
    readText(in, placing.name, {"field placing # name", f});
    readText(in, placing.description, {"field placing # description", f});
    for (int i = 0; i < kFieldFigureCount; ++i) {
      readPoint(in, placing.positions[i], "field placing # figure # x", "field placing # figure # y",
                f, i);
    }
  }
  for (int k = 0; k < kKindCount; ++k) {
    if (k < kVenueKindCount) {
      GroundsMap& map = match.groundsMaps[k];
      readText(in, map.title, {"grounds map title of kind #", k});
      readText(in, map.macro, {"grounds map macro of kind #", k}, kMaxMacroLength);
      for (int g = 1; g <= kGroundCount; ++g) {
        GroundMark& mark = map.grounds[g];
        readIndex(in, mark.labelRow, 1, kTextRows, {"kind # ground # label row", k, g});
        readIndex(in, mark.labelColumn, 1, kTextCols, {"kind # ground # label column", k, g});
        readIndex(in, mark.markerX, 0, kPageWidth - 1, {"kind # ground # marker x", k, g});
        readIndex(in, mark.markerY, 0, kPageHeight - 1, {"kind # ground # marker y", k, g});
      }
    }
    for (int h = 0; h < kHistoryLineCount; ++h) {
      readText(in, match.historyLines[k][h], {"history line # of kind #", h, k});
    }
  }
  for (int n = 0; n < kPhraseCount; ++n) readText(in, match.commentary[n], {"commentary phrase #", n});
  for (int n = 0; n < kPhrasePairCount; ++n) {
    // The entry is added to phrase 17, so it is checked against what is left of the table.
    readIndex(in, match.phrasePairs[n], 0, kMaxStrokeSelection, {"phrase pair entry #", n});
  }
  return in.error();
}

FileError loadMatchData(MatchData& match, Teams& teams, std::string_view file) {
  RecordReader in = RecordReader::openFile(file);
  return readMatchData(in, match, teams);
}

std::string writeMatchData(const MatchData& match, const Teams& teams) {
  std::string out;
  for (const TeamRecord& team : teams) {
    for (int p = 1; p <= kElevenSize; ++p) {
      const ElevenPlayer& player = team.eleven[p];
      writeRecord(out, {player.name, player.batting, player.bowling});
    }
  }
  for (const FieldPlacing& placing : match.fieldPlacings) {
    writeRecord(out, {placing.name});
    writeRecord(out, {placing.description});
    for (const ScreenPoint& point : placing.positions) writeRecord(out, {point.x, point.y});
  }
  for (int k = 0; k < kKindCount; ++k) {
    if (k < kVenueKindCount) {
      const GroundsMap& map = match.groundsMaps[k];
      writeRecord(out, {map.title});
      writeRecord(out, {map.macro});
      for (int g = 1; g <= kGroundCount; ++g) {
        const GroundMark& mark = map.grounds[g];
        writeRecord(out, {mark.labelRow, mark.labelColumn, mark.markerX, mark.markerY});
      }
    }
    for (const std::string& line : match.historyLines[k]) writeRecord(out, {line});
  }
  for (const std::string& phrase : match.commentary) writeRecord(out, {phrase});
  for (Int16 number : match.phrasePairs) writeRecord(out, {number});
  return out;
}

}  // namespace kav
