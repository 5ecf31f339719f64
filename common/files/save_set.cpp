#include "common/files/save_set.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/safe_save.h"
#include "common/files/squad_marks.h"
#include "common/platform/host/i_files.h"

namespace kav {

namespace {

// Each year's draw places every team once: the stages look teams up by draw position, so a team
// drawn twice would leave another out of the year and could meet itself. No draw within range
// can stand for one that does not hold each team once, so such a file is damaged.
void checkYearDraw(RecordReader& in, const std::array<Int16, kYearDrawSize>& draw) {
  for (int y = 0; y < 3; ++y) {
    std::array<int, kTeamCount> firstAt{};
    firstAt.fill(-1);
    for (int pos = 0; pos < kTeamCount; ++pos) {
      const int entry = pos + kTeamCount * y;
      const int team = draw[entry];
      if (firstAt[team] >= 0) {
        in.reportUnusable(FieldName{"YearDraw #", entry},
                          "team " + std::to_string(team) + " stands at positions " + std::to_string(firstAt[team]) +
                              " and " + std::to_string(pos) + " of year " + std::to_string(y + 1) +
                              "'s draw, which must hold each team once");
        return;
      }
      firstAt[team] = pos;
    }
  }
}

}  // namespace

// Each file's fields, once, in file order: the sync functions below are their tables (see
// field_table.h), walked by a reader, a writer or a lister.

// ---- user record ----

namespace {

template <class Io, class UserOf>
void syncUserRecord(Io& io, UserOf& user, UserRecordOptions options) {
  // The year and the resume flag say where the career stands in the cycle, and the team whose
  // career it is: no value within their ranges can stand for one outside them (a year held to 0
  // would begin a new career, one held to 4 would skip to the next cycle), so such a file is
  // damaged.
  int yearLine = 0;
  if constexpr (Io::kReading) yearLine = io.in().atEnd() ? 0 : io.in().line();
  io.exact(user.year, options.lowestYear, kMaxUserYear, "year");
  io.endLine();
  io.exact(user.resumeFlag, kResumeAfterMenuSave, kResumeAfterTournament, "resumeFlag");
  io.held(user.speedCount, 1, kMaxSpeedCount, "speedCount");
  io.exact(user.userTeam, 0, kTeamCount - 1, "userTeam");
  io.held(user.level, 1, kMaxLevel, "level");
  io.held(user.soundOn, -1, 0, "soundOn");
  io.text(user.versionText, "versionText", kMaxVersionLength);
  io.endLine();
  if constexpr (Io::kReading) {
    RecordReader& in = io.in();
    if (!in.ranOut() && user.year == 0 && user.resumeFlag != kResumeYearStands) {
      // Year 0 is only the launcher's new career, which it writes with the year standing.
      in.reportUnusable("year", "year 0 (a career the menu has not entered) beside resumeFlag " +
                                    std::to_string(user.resumeFlag) + ", which follows a year of the cycle",
                        yearLine);
    }
  }
  // The texts are held to the lengths the reader takes, so a name of 14 characters never
  // travels on from one program to the next.
  if (!options.allLines) return;
  io.text(user.startDate, "startDate", kMaxDateLength);
  io.endLine();
  io.text(user.userName, "user's name", kMaxUserNameLength);
  io.endLine();
  io.endFile();
}

}  // namespace

FileError readUserRecord(RecordReader& in, UserRecord& user, UserRecordOptions options) {
  FieldReader io(in);
  syncUserRecord(io, user, options);
  return in.error();
}

FileError loadUserRecord(UserRecord& user, UserRecordOptions options) {
  RecordReader in = RecordReader::openFile(kUserRecordFile);
  return readUserRecord(in, user, options);
}

std::string writeUserRecord(const UserRecord& user) {
  FieldWriter io;
  syncUserRecord(io, user, {});
  return io.bytes();
}

std::vector<FieldSpec> userRecordFields() {
  FieldLister io;
  const UserRecord user{};
  syncUserRecord(io, user, {});
  return io.fields();
}

// ---- position file ----

namespace {

template <class Io, class PositionOf, class TeamsOf, class SquadOf, class MasterOf>
void syncPosition(Io& io, PositionOf& position, TeamsOf& teams, SquadOf& squad, MasterOf& master,
                  PositionOptions options) {
  io.held(position.nonQualifier, -1, kTeamCount - 1, "nonQualifier");
  io.held(position.tableLeader, -1, kTeamCount - 1, "tableLeader");
  io.held(position.excludedCount, 0, 1, "excludedCount");
  io.endLine();
  for (int l = 0; l < 2; ++l) {
    io.text(position.resultLines[l], {"resultLines #", l}, kMaxResultLineLength);
    io.endLine();
  }
  for (int c = 0; c < 3; ++c) {
    for (int t = 0; t < kTeamCount; ++t) {
      io.held(teams[t].internationalTable[c], 0, kMaxCount, {"InternationalTable # of team #", c, t});
      io.endLine();
    }
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    io.text(master.holderName[k], {"HolderName of kind #", k}, kMaxTeamNameLength);
    io.endLine();
    for (int t = 0; t < kTeamCount; ++t) {
      io.held(teams[t].captainRecord[k], 0, kMaxCount, {"CaptainRecord # of team #", k, t});
      io.endLine();
      for (int c = 0; c < 5; ++c) {
        // Dropped values are checked all the same: a file is vouched for whole or not at all.
        const FieldName field{"LeagueTable of kind # team # count #", k, t, c};
        if (options.keepLeagueTable) {
          io.held(teams[t].leagueTable[k][c], 0, kMaxCount, field);
        } else {
          io.droppedHeld(teams[t].leagueTable[k][c], 0, kMaxCount, field);
        }
        io.endLine();
      }
    }
  }
  for (int p = 1; p <= kSquadSize; ++p) {
    auto& player = squad[p];
    syncStatistics(io, player, kRecentBlock, p);
    io.text(player.highScoreText[kRecentBlock], {"player # HighScoreText #", p, kRecentBlock});
    io.endLine();
    io.held(player.squadMark, kSquadMarkNotChosen, kSquadMarkChosen, {"player # SquadMark", p});
    io.endLine();
  }
  // Marks that break the quotas would give a squad list with players twice or in the wrong
  // places (a bowler keeping wicket): the squad becomes the default one.
  bool marksRead = false;
  if constexpr (Io::kReading) {
    RecordReader& in = io.in();
    marksRead = !in.ranOut();
    if (marksRead && !squadMarksMeetQuotas(squad)) {
      in.reportValue("SquadMark", "the marks do not choose 6 batsmen, 4 all-rounders, 4 bowlers and "
                                  "2 keepers (the default squad is taken)");
      markDefaultSquad(squad);
    }
  }
  for (int i = 1; i <= kSquadListSize; ++i) {
    io.held(position.squadList[i], 1, kSquadSize, {"SquadList #", i});
    io.endLine();
  }
  if constexpr (Io::kReading) {
    RecordReader& in = io.in();
    if (marksRead && !in.ranOut() && !squadListMatchesMarks(position.squadList, squad)) {
      in.reportValue("SquadList", "the list does not hold each chosen player once (made again from "
                                  "the marks)");
      position.squadList = squadListFromMarks(squad);
    }
  }
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (int s = 0; s < 2; ++s) {
      io.held(position.fixtureTable[kKindWorldCup][m][s], 0, kTeamCount - 1, {"FixtureTable kind 5 match # side #", m, s});
      io.endLine();
    }
  }
  for (int pos = 0; pos < kTeamCount; ++pos) {
    for (int y = 0; y < 3; ++y) {
      const int entry = pos + kTeamCount * y;
      io.held(position.yearDraw[entry], 0, kTeamCount - 1, {"YearDraw #", entry});
      io.endLine();
    }
  }
  if constexpr (Io::kReading) {
    if (!io.in().ranOut()) checkYearDraw(io.in(), position.yearDraw);
  }
  for (int m = 0; m < kFixtureCount; ++m) {
    io.held(position.groundOfMatch[m], 1, kGroundCount, {"GroundOfMatch #", m});
    io.endLine();
  }
  for (int place = 0; place < kSavedStandingsRows; ++place) {
    for (int col = 0; col < kStandingsColumns; ++col) {
      const int highest = col == 0 ? kSquadSize : kTeamCount - 1;
      io.held(position.standingsOrder[place][col], 0, highest, {"StandingsOrder place # column #", place, col});
      io.endLine();
    }
  }
  for (int m = 28; m < kFixtureCount; ++m) {
    for (int k = 1; k < kVenueKindCount; ++k) {
      for (int s = 0; s < 2; ++s) {
        io.held(position.fixtureTable[k][m][s], 0, kTeamCount - 1, {"FixtureTable kind # match # side #", k, m, s});
        io.endLine();
      }
    }
  }
  io.endFile();
}

}  // namespace

FileError readPosition(RecordReader& in, PositionData& position, Teams& teams, Squad& squad,
                       MasterStats& master, PositionOptions options) {
  FieldReader io(in);
  syncPosition(io, position, teams, squad, master, options);
  return in.error();
}

std::string writePosition(const PositionData& position, const Teams& teams, const Squad& squad,
                          const MasterStats& master) {
  FieldWriter io;
  syncPosition(io, position, teams, squad, master, {});
  return io.bytes();
}

std::vector<FieldSpec> positionFields() {
  FieldLister io;
  const SaveSetContents set{};
  syncPosition(io, set.position, set.teams, set.squad, set.master, {});
  return io.fields();
}

// ---- the programs' sequences ----

namespace {

FileError loadPosition(SaveSetContents& set, PositionOptions options) {
  RecordReader in = RecordReader::openFile(kPositionFile);
  return readPosition(in, set.position, set.teams, set.squad, set.master, options);
}

// How much an error of a load weighs: a passing fault (nothing may be written after it), then
// damage to the save set, then damage to a data file, then a value held within its range.
int weight(const FileError& e) {
  if (e.ok()) return 0;
  if (isPassingFault(e)) return 4;
  if (!isDamage(e)) return 1;
  return isSaveSetFile(e.file) ? 3 : 2;
}

// Keeps the first of the heaviest errors of the load.
void keepDamage(FileError& first, const FileError& next) {
  // Strictly greater, so among equal weights the earliest error stays, and a success, weighing 0,
  // never replaces anything.
  if (weight(next) > weight(first)) first = next;
}

}  // namespace

FileError setDisagreement(const SaveSetContents& set) {
  if (set.user.year != kMaxUserYear) return {};
  const PositionData& position = set.position;
  auto damage = [](std::string_view file, std::string field, std::string what) {
    return fileFault(FileErrorKind::Unusable, 0, file, std::move(what), std::move(field));
  };
  if (!isTeamIndex(position.tableLeader)) {
    return damage(kUserRecordFile, "year",
                  "year 4 (the World Cup) beside kavsaves\\kav.pos, whose tableLeader " + std::to_string(position.tableLeader) +
                      " says the World Cup places are not settled: the files of the save disagree");
  }
  return {};
}

namespace {

std::string previousName(std::string_view file) { return std::string(file) + std::string(kPreviousSuffix); }

// Whether the bytes of a file of the save set read whole by its own reader: every field there,
// every value within its range or held to it. A file that is damaged is never kept.
bool readsWhole(std::string_view file, std::string bytes) {
  RecordReader in(file, std::move(bytes));
  SaveSetContents scratch;
  FileError e;
  if (file == kUserRecordFile) {
    e = readUserRecord(in, scratch.user);
  } else if (file == kUserTeamFile) {
    e = readSquad(in, scratch.squad);
  } else if (file == kStatsSaveFile) {
    e = readMasterStats(in, scratch.master, scratch.teams);
  } else {
    e = readPosition(in, scratch.position, scratch.teams, scratch.squad, scratch.master);
  }
  return !isDamage(e) && !isPassingFault(e);
}

// The save set as the disk holds it now becomes the previous generation, within the same save:
// only when all four files are there and each reads whole, so that a damaged file never takes
// the place of a good previous generation. Otherwise the previous generation stays as it is.
void keepPreviousGeneration(std::vector<SaveFile>& files) {
  std::vector<SaveFile> previous;
  for (std::string_view file : kSaveSetFiles) {
    std::string bytes;
    if (readWholeFile(file, bytes)) return;
    if (!readsWhole(file, bytes)) return;
    previous.push_back(SaveFile{previousName(file), std::move(bytes), false});
  }
  for (SaveFile& file : previous) files.push_back(std::move(file));
  // How far the scorebook had got goes with the set it was saved beside; without one that
  // reads now, the set kept says nothing of it.
  std::string mark;
  host::FileKind kind = host::FileKind::Missing;
  if (!lookAtGameName(kScorebookMarkFile, kind) && kind == host::FileKind::Regular && !readWholeFile(kScorebookMarkFile, mark)) {
    files.push_back(SaveFile{previousName(kScorebookMarkFile), std::move(mark), false});
  } else {
    files.push_back(SaveFile{previousName(kScorebookMarkFile), {}, true});
  }
}

}  // namespace

void dropPreviousGeneration(std::vector<SaveFile>& files) {
  for (std::string_view file : kSaveSetFiles) files.push_back(SaveFile{previousName(file), {}, true});
  files.push_back(SaveFile{previousName(kScorebookMarkFile), {}, true});
}

void dropScorebookMark(std::vector<SaveFile>& files) { files.push_back(SaveFile{std::string(kScorebookMarkFile), {}, true}); }

FileError loadMenuSaveSet(SaveSetContents& set) { return loadMenuSaveSet(set, false); }

FileError loadMenuSaveSet(SaveSetContents& set, bool takenAsResumed) {
  set = SaveSetContents{};
  FileError first = recoverSaveSet();

  keepDamage(first, loadUserRecord(set.user));
  const int userTeam = set.user.userTeam;  // 0..8: the reader keeps it in range
  set.teams[userTeam].captainName = set.user.userName;

  keepDamage(first, loadTeamList(set.teams));
  keepDamage(first, loadSquad(kUserTeamFile, set.squad));

  MasterStatsOptions options;
  options.dropCaptainNameOf = userTeam;
  if (set.user.year == 0) options.dropCaptainRecordOf = userTeam;
  keepDamage(first, loadMasterStats(kStatsSaveFile, set.master, set.teams, options));

  if (set.user.year == 0) {
    // A new career: the position data start empty even when an old "kav.pos" is there.
    set.user.year = 1;
    return first;
  }
  keepDamage(first, loadPosition(set, {}));
  // Files that disagree are damage of the set, under the file that holds the odd value, as the
  // year stands in the file (before the menu moves it on).
  keepDamage(first, setDisagreement(set));
  if (takenAsResumed && set.user.resumeFlag == kResumeAfterMenuSave) set.user.resumeFlag = kResumeYearStands;
  if (advancesYear(set.user.resumeFlag)) {
    // A tournament has just been played: the cycle moves on, the World Cup year wrapping to 1.
    set.user.year = static_cast<Int16>(set.user.year + 1);
    if (set.user.year > kMaxUserYear) set.user.year = 1;
  }
  return first;
}

FileError saveMenuSaveSet(const SaveSetContents& set, Int16 resumeFlag) { return saveMenuSaveSet(set, resumeFlag, {}); }

FileError saveMenuSaveSet(const SaveSetContents& set, Int16 resumeFlag, std::span<const SaveFile> alongside) {
  UserRecord user = set.user;
  user.resumeFlag = resumeFlag;
  if (isTeamIndex(user.userTeam)) user.userName = set.teams[user.userTeam].captainName;
  std::vector<SaveFile> files = {
      SaveFile{std::string(kUserRecordFile), writeUserRecord(user), false},
      SaveFile{std::string(kPositionFile),
               writePosition(set.position, set.teams, set.squad, set.master), false},
  };
  keepPreviousGeneration(files);
  files.insert(files.end(), alongside.begin(), alongside.end());
  return commitSaveFiles(files);
}

FileError loadTournamentSaveSet(SaveSetContents& set) {
  set = SaveSetContents{};
  FileError first = recoverSaveSet();

  // The whole user record, although the run uses only its first two lines: the save at the end
  // of the year writes it back, and a file the program cannot vouch for is never written.
  UserRecordOptions userOptions;
  userOptions.lowestYear = 1;
  keepDamage(first, loadUserRecord(set.user, userOptions));
  keepDamage(first, loadTeamList(set.teams));
  keepDamage(first, loadMasterStats(kStatsSaveFile, set.master, set.teams));
  keepDamage(first, loadMatchData(set.match, set.teams));
  keepDamage(first, loadSquad(kUserTeamFile, set.squad));
  PositionOptions positionOptions;
  positionOptions.keepLeagueTable = false;
  keepDamage(first, loadPosition(set, positionOptions));
  return first;
}

FileError saveTournamentSaveSet(const SaveSetContents& set) { return saveTournamentSaveSet(set, {}); }

FileError saveTournamentSaveSet(const SaveSetContents& set, std::span<const SaveFile> alongside) {
  std::vector<SaveFile> files = {
      SaveFile{std::string(kUserTeamFile), writeSquad(set.squad), false},
      SaveFile{std::string(kStatsSaveFile), writeMasterStats(set.master, set.teams), false},
      SaveFile{std::string(kPositionFile),
               writePosition(set.position, set.teams, set.squad, set.master), false},
  };
  // The user record as the menu left it, read whole at the start of the run, marked as
  // following the year's results, so that the year moves on even when the next start is through
  // the launcher.
  UserRecord user = set.user;
  user.resumeFlag = kResumeAfterTournament;
  files.push_back(SaveFile{std::string(kUserRecordFile), writeUserRecord(user), false});
  keepPreviousGeneration(files);
  files.insert(files.end(), alongside.begin(), alongside.end());
  return commitSaveFiles(files);
}

FileError saveNewCareer(const UserRecord& user, std::string_view squadFile) {
  std::string masterBytes;
  if (FileError e = readWholeFile(kMasterStatsFile, masterBytes)) return e;
  std::string squadBytes;
  if (FileError e = readWholeFile(squadFile, squadBytes)) return e;
  UserRecord written = user;
  written.resumeFlag = kResumeYearStands;
  std::vector<SaveFile> files = {
      SaveFile{std::string(kStatsSaveFile), copyLines(masterBytes), false},
      SaveFile{std::string(kUserTeamFile), copyLines(squadBytes), false},
      SaveFile{std::string(kUserRecordFile), writeUserRecord(written), false},
  };
  dropPreviousGeneration(files);
  dropScorebookMark(files);
  return commitSaveFiles(files);
}

FileError saveResumedCareer(const UserRecord& user) {
  UserRecord written = user;
  // The flag of a tournament just played is kept, because the next menu load still has to move the
  // year on. Every other value becomes kResumeYearStands.
  if (written.resumeFlag != kResumeAfterTournament) written.resumeFlag = kResumeYearStands;
  const std::array<SaveFile, 1> files = {
      SaveFile{std::string(kUserRecordFile), writeUserRecord(written), false}};
  return commitSaveFiles(files);
}

FileError deleteUserRecord() {
  std::vector<SaveFile> files = {SaveFile{std::string(kUserRecordFile), {}, true}};
  // Deleted in the same commit, so no whole previous generation is left from which the career
  // could be restored.
  dropPreviousGeneration(files);
  return commitSaveFiles(files);
}

// ---- damage ----

bool isDamage(const FileError& e) {
  if (e.kind == FileErrorKind::Platform) return !isPassingFault(e);
  return e.kind == FileErrorKind::Truncated || e.kind == FileErrorKind::Unusable;
}

bool isSaveSetFile(std::string_view gameName) {
  // Compares the full game name, so neither a previous copy nor a file set aside counts as part of
  // the set.
  return std::find(kSaveSetFiles.begin(), kSaveSetFiles.end(), gameName) != kSaveSetFiles.end();
}

namespace {

constexpr int kMaxDamagedKept = 99;

FileError presentOnDisk(const std::string& gameName, bool& present) {
  host::FileKind kind = host::FileKind::Missing;
  FileError e = lookAtGameName(gameName, kind);
  present = kind != host::FileKind::Missing;
  return e;
}

}  // namespace

FileError previousGenerationWhole(bool& whole) {
  whole = true;
  for (std::string_view file : kSaveSetFiles) {
    host::FileKind kind = host::FileKind::Missing;
    // A look that gives no answer says nothing of the save before: never "there is none".
    if (FileError e = lookAtGameFile(previousName(file), kind)) {
      whole = false;
      return e;
    }
    if (kind != host::FileKind::Regular) whole = false;
  }
  return {};
}

DamageReport setAsideDamage(const FileError& damage) {
  DamageReport report;
  report.damage = damage;
  if (!isSaveSetFile(damage.file)) return report;
  if (FileError e = recoverSaveSet()) {
    report.failure = e;
    return report;
  }

  // Whether there is a save before to go back to, looked at before anything is touched: a look
  // that fails leaves everything as it is.
  bool previousWhole = false;
  if (FileError e = previousGenerationWhole(previousWhole)) {
    report.failure = e;
    return report;
  }

  // The damaged file aside, under a name no earlier damage holds.
  bool damagedThere = false;
  if (FileError e = presentOnDisk(damage.file, damagedThere)) {
    report.failure = e;
    return report;
  }
  if (damagedThere) {
    std::string aside;
    for (int n = 1; n <= kMaxDamagedKept && aside.empty(); ++n) {
      std::string candidate = damage.file + std::string(kDamagedSuffix) + (n == 1 ? "" : std::to_string(n));
      bool taken = false;
      if (FileError e = presentOnDisk(candidate, taken)) {
        report.failure = e;
        return report;
      }
      if (!taken) aside = candidate;
    }
    if (aside.empty()) {
      // Never over a damaged file kept earlier: with all the names taken nothing is done.
      report.failure.kind = FileErrorKind::Platform;
      report.failure.code = kCodePathAccess;
      report.failure.file = damage.file;
      report.failure.what = "too many damaged copies are kept beside it already";
      return report;
    }
    if (host::FileOutcome renamed = host::replaceFile(hostPath(damage.file), hostPath(aside))) {
      report.failure = platformError(renamed.error, damage.file, "setting it aside");
      return report;
    }
    report.keptAs = aside;
  }

  // The previous generation, when whole, becomes the set; it is used once.
  if (!previousWhole) return report;
  std::vector<SaveFile> files;
  for (std::string_view file : kSaveSetFiles) {
    std::string bytes;
    if (FileError e = readWholeFile(previousName(file), bytes)) {
      report.failure = e;
      return report;
    }
    files.push_back(SaveFile{std::string(file), std::move(bytes), false});
  }
  // The scorebook's mark of that set with it, or none when it kept none: a look or read that
  // fails leaves everything as it is.
  host::FileKind markKind = host::FileKind::Missing;
  if (FileError e = lookAtGameName(previousName(kScorebookMarkFile), markKind)) {
    report.failure = e;
    return report;
  }
  std::string mark;
  if (markKind == host::FileKind::Regular) {
    if (FileError e = readWholeFile(previousName(kScorebookMarkFile), mark)) {
      report.failure = e;
      return report;
    }
  }
  files.push_back(SaveFile{std::string(kScorebookMarkFile), std::move(mark), markKind != host::FileKind::Regular});
  dropPreviousGeneration(files);
  if (FileError e = commitSaveFiles(files)) {
    report.failure = e;
    return report;
  }
  report.restored = true;
  return report;
}

FileError copyFile(std::string_view source, std::string_view destination) {
  std::string bytes;
  if (FileError e = readWholeFile(source, bytes)) return e;
  // The destination must be a plain name inside kavsaves, or commitSaveFiles refuses it; the
  // source may be any game name that can be read.
  const std::array<SaveFile, 1> files = {
      SaveFile{std::string(destination), copyLines(bytes), false}};
  return commitSaveFiles(files);
}

}  // namespace kav
