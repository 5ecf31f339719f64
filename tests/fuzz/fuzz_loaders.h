#pragma once
// One input through the record reader or one of the file loaders, and the properties that must
// hold for any input at all: no crash (the sanitizers watch), every value that was read is inside
// the range the programs index with, a file written from what was read reads back whole and
// without an error, and writing it again changes nothing but the last digit of a real.
// Shared by the libFuzzer targets and the corpus replay of the ordinary test run.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "common/files/save_set.h"

namespace kav::fuzz {

enum class Target { RecordReader, TeamList, Squad, MasterStats, MatchData, UserRecord, Position };

struct TargetInfo {
  Target target;
  const char* name;  // also the corpus directory tests/fuzz/corpus/<name>
};

inline constexpr std::array<TargetInfo, 7> kTargets = {{
    {Target::RecordReader, "record_reader"},
    {Target::TeamList, "team_list"},
    {Target::Squad, "squad"},
    {Target::MasterStats, "master_stats"},
    {Target::MatchData, "match_data"},
    {Target::UserRecord, "user_record"},
    {Target::Position, "position"},
}};

namespace detail {

inline std::string outside(const char* what, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return {};
  return std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
         std::to_string(hi);
}

#define KAV_FUZZ_RANGE(what, value, lo, hi)                                  \
  do {                                                                       \
    std::string broken_ = ::kav::fuzz::detail::outside(what, value, lo, hi); \
    if (!broken_.empty()) return broken_;                                    \
  } while (0)

inline bool realsClose(Real a, Real b) {
  if (a == b) return true;
  double scale = std::fmax(std::fabs(static_cast<double>(a)), std::fabs(static_cast<double>(b)));
  return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= scale * 1e-6;
}

// What one read of a file gave: its first error, and whether every field was there.
struct LoadResult {
  FileError error;
  bool whole = false;
};

inline std::string rangesOfTeams(const Teams& teams) {
  for (const TeamRecord& team : teams) KAV_FUZZ_RANGE("worldCupVenues", team.worldCupVenues, 0, 4);
  return {};
}

inline std::string rangesOfMaster(const MasterStats& master) {
  for (Int16 overs : master.oversOfKind) KAV_FUZZ_RANGE("OversOfKind", overs, 1, kMaxOvers);
  return {};
}

inline std::string rangesOfMatch(const MatchData& match) {
  for (const FieldPlacing& placing : match.fieldPlacings) {
    for (const ScreenPoint& p : placing.positions) {
      KAV_FUZZ_RANGE("figure x", p.x, 0, 639);
      KAV_FUZZ_RANGE("figure y", p.y, 0, 349);
    }
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    for (int g = 1; g <= kGroundCount; ++g) {
      const GroundMark& m = match.groundsMaps[k].grounds[g];
      KAV_FUZZ_RANGE("label row", m.labelRow, 1, 25);
      KAV_FUZZ_RANGE("label column", m.labelColumn, 1, 80);
      KAV_FUZZ_RANGE("marker x", m.markerX, 0, 639);
      KAV_FUZZ_RANGE("marker y", m.markerY, 0, 349);
    }
  }
  for (Int16 n : match.phrasePairs) KAV_FUZZ_RANGE("stroke selection", n, 0, kMaxStrokeSelection);
  return {};
}

inline std::string rangesOfSquad(const Squad& squad) {
  for (int p = 1; p <= kSquadSize; ++p) {
    KAV_FUZZ_RANGE("batting", squad[p].batting, kMinBatting, kMaxSkill);
    KAV_FUZZ_RANGE("bowling", squad[p].bowling, 0, kMaxSkill);
    for (int s = 0; s < kStatCount; ++s) {
      const double stat = static_cast<double>(squad[p].playerStats[s]);
      if (stat < 0.0 || stat > maxStatistic(s % kStatsPerBlock)) return "a statistic outside its range";
    }
  }
  return {};
}

inline std::string rangesOfUser(const UserRecord& user) {
  KAV_FUZZ_RANGE("year", user.year, 0, 4);
  KAV_FUZZ_RANGE("userTeam", user.userTeam, 0, 8);
  KAV_FUZZ_RANGE("level", user.level, 1, 5);
  return {};
}

inline std::string rangesOfPosition(const SaveSetContents& s) {
  const PositionData& p = s.position;
  KAV_FUZZ_RANGE("nonQualifier", p.nonQualifier, -1, 8);
  KAV_FUZZ_RANGE("tableLeader", p.tableLeader, -1, 8);
  for (int i = 1; i <= kSquadListSize; ++i) KAV_FUZZ_RANGE("SquadList", p.squadList[i], 1, 25);
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (Int16 side : p.fixtureTable[kKindWorldCup][m]) KAV_FUZZ_RANGE("World Cup side", side, 0, 8);
  }
  for (int m = 28; m < kFixtureCount; ++m) {
    for (int k = 1; k < kVenueKindCount; ++k) {
      for (Int16 side : p.fixtureTable[k][m]) KAV_FUZZ_RANGE("knock-out side", side, 0, 8);
    }
  }
  for (Int16 team : p.yearDraw) KAV_FUZZ_RANGE("YearDraw", team, 0, 8);
  for (Int16 ground : p.groundOfMatch) KAV_FUZZ_RANGE("GroundOfMatch", ground, 1, 4);
  for (int place = 0; place < kSavedStandingsRows; ++place) {
    for (int col = 0; col < kStandingsColumns; ++col) {
      KAV_FUZZ_RANGE("StandingsOrder", p.standingsOrder[place][col], 0, col == 0 ? 25 : 8);
    }
  }
  for (int pl = 1; pl <= kSquadSize; ++pl) KAV_FUZZ_RANGE("SquadMark", s.squad[pl].squadMark, 14, 15);
  return {};
}

// Every real of the squad of `b` close to that of `a`; then `b` takes `a`'s reals so that the
// rest can be compared exactly.
inline bool takeCloseReals(const Squad& a, Squad& b) {
  for (int p = 0; p <= kSquadSize; ++p) {
    for (int s = 0; s < kStatCount; ++s) {
      if (!realsClose(a[p].playerStats[s], b[p].playerStats[s])) return false;
      b[p].playerStats[s] = a[p].playerStats[s];
    }
  }
  return true;
}

// Loads `bytes` as the target's file into `into`.
inline LoadResult load(Target target, std::string_view bytes, SaveSetContents& into) {
  RecordReader in("fuzz.dat", std::string(bytes));
  LoadResult result;
  switch (target) {
    case Target::TeamList: result.error = readTeamList(in, into.teams); break;
    case Target::Squad: result.error = readSquad(in, into.squad); break;
    case Target::MasterStats: result.error = readMasterStats(in, into.master, into.teams); break;
    case Target::MatchData: result.error = readMatchData(in, into.match, into.teams); break;
    case Target::UserRecord: result.error = readUserRecord(in, into.user); break;
    case Target::Position:
      result.error = readPosition(in, into.position, into.teams, into.squad, into.master);
      break;
    case Target::RecordReader: break;
  }
  result.whole = !in.ranOut();
  return result;
}

inline std::string write(Target target, const SaveSetContents& s) {
  switch (target) {
    case Target::TeamList: return writeTeamList(s.teams);
    case Target::Squad: return writeSquad(s.squad);
    case Target::MasterStats: return writeMasterStats(s.master, s.teams);
    case Target::MatchData: return writeMatchData(s.match, s.teams);
    case Target::UserRecord: return writeUserRecord(s.user);
    case Target::Position: return writePosition(s.position, s.teams, s.squad, s.master);
    case Target::RecordReader: break;
  }
  return {};
}

inline std::string ranges(Target target, const SaveSetContents& s) {
  switch (target) {
    case Target::MasterStats: {
      std::string broken = rangesOfTeams(s.teams);
      return broken.empty() ? rangesOfMaster(s.master) : broken;
    }
    case Target::MatchData: return rangesOfMatch(s.match);
    case Target::Squad: return rangesOfSquad(s.squad);
    case Target::UserRecord: return rangesOfUser(s.user);
    case Target::Position: return rangesOfPosition(s);
    default: return {};
  }
}

// The reader alone: fields of every kind in turn, each taking at least one byte, a text written
// and read back as its safe form, an index within its range.
inline std::string runRecordReader(std::string_view bytes) {
  RecordReader in("fuzz.dat", std::string(bytes));
  std::size_t fields = 0;
  std::size_t lastOffset = 0;
  while (!in.atEnd()) {
    std::size_t before = in.offset();
    switch (fields % 4) {
      case 0: {
        std::string text;
        if (!readText(in, text, "text")) return "a text field was not taken before the end";
        std::string line;
        writeRecord(line, {text, 1});
        RecordReader back("back.dat", line);
        std::string again;
        Int16 one = 0;
        if (!readText(back, again, "again") || again != safeText(text)) return "a written text read back differently";
        if (!readInteger(back, one, "one") || one != 1) return "a written text broke its record";
        break;
      }
      case 1: {
        Int16 value = 0;
        readInteger(in, value, "integer");
        break;
      }
      case 2: {
        Real value = 0;
        readReal(in, value, "real");
        if (!std::isfinite(value)) return "a real read as infinite";
        break;
      }
      default: {
        Int16 value = 0;
        readIndex(in, value, 1, 25, "index");
        if (value < 1 || value > 25) return "an index outside its range";
        break;
      }
    }
    if (in.offset() <= before || in.offset() < lastOffset) return "a field took no byte";
    if (in.offset() > bytes.size()) return "the reader ran past the end";
    lastOffset = in.offset();
    ++fields;
  }
  std::string copied = copyLines(bytes);
  if (copyLines(copied) != copied) return "a copied file changes when copied again";
  return {};
}

}  // namespace detail

// Runs the input; returns what property broke, or an empty text.
inline std::string runTarget(Target target, std::string_view bytes) {
  using namespace detail;
  if (target == Target::RecordReader) return runRecordReader(bytes);

  SaveSetContents first;
  LoadResult r0 = load(target, bytes, first);
  // A file that ran out reports it unless an earlier error came first; a clean read was whole.
  if ((r0.error.kind == FileErrorKind::Truncated && r0.whole) || (r0.error.ok() && !r0.whole)) {
    return "the error does not agree with what was read: " + r0.error.message();
  }
  // A read that finds damage stops at it, and no program takes what it read (the file is set
  // aside): only a whole read without damage must hold every value within its range.
  if (r0.whole && !isDamage(r0.error)) {
    std::string broken = ranges(target, first);
    if (!broken.empty()) return "after the first read: " + broken;
  }
  // A file written from what was read reads back whole; written from that, it is stable. A read
  // that found damage is never written back by the programs: its written file must read whole,
  // but may hold the same damage (a draw cut short is a draw that leaves teams out) or, past the
  // damage where the read stopped, fields left at zero that their ranges do not hold.
  const bool damaged = isDamage(r0.error);
  auto fine = [damaged](const FileError& e) { return e.ok() || damaged; };
  std::string w1 = write(target, first);
  SaveSetContents second;
  LoadResult r1 = load(target, w1, second);
  if (!r1.whole) return "a written file did not read back whole: " + r1.error.message();
  if (r0.whole && !fine(r1.error)) return "a file written from a whole read has an error: " + r1.error.message();
  std::string broken = ranges(target, second);
  if (!broken.empty()) return "after reading the written file: " + broken;

  std::string w2 = write(target, second);
  SaveSetContents third;
  LoadResult r2 = load(target, w2, third);
  if (!r2.whole || !fine(r2.error)) return "the file written a second time has an error: " + r2.error.message();
  if (!takeCloseReals(second.squad, third.squad)) return "a real changed beyond its last digit";
  if (!(third == second)) return "writing the file again changed it";
  return {};
}

}  // namespace kav::fuzz
