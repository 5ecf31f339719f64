#include "scorebook/scorebook_files.h"

#include <array>
#include <cctype>

#include "common/files/file_error.h"
#include "common/files/save_set.h"
#include "common/files/trimmed.h"
#include "common/platform/host/i_files.h"
#include "common/rules/tournament_kinds.h"
#include "scorebook/cricsheet_json.h"
#include "scorebook/scorebook_csv.h"
#include "scorebook/scorecard_text.h"

namespace kav {

namespace {

// A CSV file of the scorebook may grow over many careers' years; it is still read whole.
constexpr std::size_t kMaxCsvBytes = std::size_t{256} << 20;


// Letters and digits in lower case, any other run of characters one "-", cut to `length`.
std::string nameWord(const std::string& text, std::size_t length) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      out += static_cast<char>(std::tolower(u));
    } else if (!out.empty() && out.back() != '-') {
      out += '-';
    }
  }
  if (out.size() > length) out.resize(length);
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out.empty() ? "team" : out;
}

std::string fourDigits(int number) {
  std::string text = std::to_string(number);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

std::string twoDigits(int number) { return number < 10 ? "0" + std::to_string(number) : std::to_string(number); }

// A file of the scorebook as it stands: false when it is there but cannot be read whole, or
// cannot be looked at (which is not "missing": the file may hold the career's rows).
FileError readExisting(std::string_view gameName, std::string& bytes) {
  bytes.clear();
  host::FileKind kind = host::FileKind::Missing;
  if (FileError e = lookAtGameName(gameName, kind)) return e;
  if (kind == host::FileKind::Missing) return {};
  if (host::FileOutcome read = host::readWholeFile(hostPath(gameName), kMaxCsvBytes, bytes)) return hostFailure(read, gameName);
  return {};
}

// The scorebook's CSV files of matches, in one place so that a save writes them all.
struct MatchCsvFiles {
  std::string matches, innings, bowling, totals, overs, deliveries;
};

struct CsvFileNames {
  std::string_view matches, innings, bowling, totals, overs, deliveries;
};

constexpr CsvFileNames kCareerCsvFiles{kMatchesCsvFile, kInningsCsvFile, kBowlingCsvFile,
                                       kTotalsCsvFile,  kOversCsvFile,   kDeliveriesCsvFile};

std::string inFolder(std::string_view folder, std::string_view file) {
  return std::string(folder) + "\\" + std::string(file);
}

// The six CSV files of a folder of the scorebook, each with today's header and its text in
// `files`: the one list of them.
std::array<CsvOnDisk, 6> csvFilesOf(const CsvFileNames& names, MatchCsvFiles& files) {
  return {{{names.matches, kMatchesHeader, &files.matches},
           {names.innings, kInningsHeader, &files.innings},
           {names.bowling, kBowlingHeader, &files.bowling},
           {names.totals, kTotalsHeader, &files.totals},
           {names.overs, kOversHeader, &files.overs},
           {names.deliveries, kDeliveriesHeader, &files.deliveries}}};
}

// The CSV files of a folder of the scorebook as they stand; false when one cannot be read whole.
FileError readCsvFiles(const CsvFileNames& names, MatchCsvFiles& files) {
  for (const CsvOnDisk& file : csvFilesOf(names, files)) {
    if (FileError e = readExisting(file.name, *file.bytes)) return e;
  }
  return {};
}

// The rows of one match after those already there, its data file named in its matches row.
void addMatchRows(MatchCsvFiles& rows, const MatchRecord& record, int number, const std::string& scorecard,
                  const std::string& dataFile) {
  rows.matches += matchRow(record, number, scorecard, dataFile);
  rows.innings += inningsRows(record, number);
  rows.bowling += bowlingRows(record, number);
  rows.totals += totalsRows(record, number);
  rows.overs += oversRows(record, number);
  rows.deliveries += deliveriesRows(record, number);
}

// The rows of a save for each CSV file, as entries added at the end of the file as it stands
// when the save is settled (scorebook_due.h).
void addCsvEntries(std::vector<ScorebookEntry>& entries, const CsvFileNames& names, MatchCsvFiles rows) {
  for (const CsvOnDisk& file : csvFilesOf(names, rows)) {
    entries.push_back(ScorebookEntry{std::string(file.name), std::move(*file.bytes), true, std::string(file.header)});
  }
}

// The rows of a file still due, in order.
std::string dueRows(const std::vector<ScorebookEntry>& due, std::string_view name) {
  std::string rows;
  for (const ScorebookEntry& entry : due) {
    if (entry.name == name && entry.append) rows += entry.bytes;
  }
  return rows;
}

// The data file beside a scorecard: its name with ".json" for ".txt".
std::string dataFileName(const std::string& scorecard) { return scorecard.substr(0, scorecard.size() - 4) + ".json"; }

bool keepsBalls(const MatchRecord& record) { return record.kind == MatchKind::BallByBall && record.inningsCount == 2; }

// The fields of one CSV row of the scorebook: quotes taken off, doubled quotes made single.
std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields(1);
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        inQuotes = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      inQuotes = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r' && c != '\n') {
      fields.back() += c;
    }
  }
  return fields;
}

// The data rows of a CSV file, each as its fields.
std::vector<std::vector<std::string>> rowsOf(const std::string& bytes) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = bytes.find('\n');
  while (start != std::string::npos && start + 1 < bytes.size()) {
    const std::size_t end = bytes.find('\n', start + 1);
    const std::string_view line(bytes.data() + start + 1, (end == std::string::npos ? bytes.size() : end) - start - 1);
    if (!line.empty() && line != "\r") rows.push_back(fieldsOf(line));
    start = end;
  }
  return rows;
}

int numberOf(const std::string& field) {
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return field.empty() ? -1 : value;
}

// The number of the last match matches.csv holds: its last row's first field (the rows after
// an earlier scorebook's file was kept aside go on from its numbers), or the count of its rows.
int lastMatchNumber(const std::string& matches) {
  const std::vector<std::vector<std::string>> rows = rowsOf(matches);
  const int counted = csvRowCount(matches);
  if (rows.empty() || rows.back().empty()) return counted;
  return std::max(counted, numberOf(rows.back().front()));
}

bool allZero(const PlayerRecord& player, int block) {
  for (int k = 0; k < kStatsPerBlock; ++k) {
    if (player.playerStats[static_cast<std::size_t>(block * kStatsPerBlock + k)] != 0) return false;
  }
  return true;
}

// The balls of the user's bowlers' part-overs by block, from the scorebook's rows (the
// statistics keep whole overs only). The career block holds every match of the scorebook (it is
// the career's); the recent block the matches of the cycle being played (a cycle ends with the
// World Cup, after which the year starts again at 1), none once the menu has cleared it at the
// end of a cycle; the tournament block, which only the World Cup fills, the World Cup matches of
// this save.
PartOverBalls partOversOf(const std::string& matchesCsv, const std::string& bowlingCsv, const Squad& squad,
                          const std::string& userTeamName, const std::vector<int>& worldCupNumbers) {
  PartOverBalls balls{};
  if (userTeamName.empty()) return balls;
  int cycleStart = 0;
  int previousYear = 0;
  for (const auto& row : rowsOf(matchesCsv)) {
    if (row.size() < 2) continue;
    const int number = numberOf(row[0]);
    const int year = numberOf(row[1]);
    if (year < previousYear) cycleStart = number;
    previousYear = year;
  }
  bool recentCleared = true;
  for (int p = 1; p <= kSquadSize; ++p) recentCleared = recentCleared && allZero(squad[static_cast<std::size_t>(p)], 0);
  const std::string team = trimmed(userTeamName);
  for (const auto& row : rowsOf(bowlingCsv)) {
    // match, innings, team, bowler, overs, balls, ...
    if (row.size() < 6 || trimmed(row[2]) != team) continue;
    const int number = numberOf(row[0]);
    const int bowled = numberOf(row[5]);
    if (number < 0 || bowled < 0 || bowled % 6 == 0) continue;
    for (int p = 1; p <= kSquadSize; ++p) {
      if (trimmed(squad[static_cast<std::size_t>(p)].name) != trimmed(row[3])) continue;
      auto& player = balls[static_cast<std::size_t>(p)];
      player[2] += bowled % 6;
      if (number >= cycleStart && !recentCleared) player[0] += bowled % 6;
      for (int n : worldCupNumbers) player[1] += n == number ? bowled % 6 : 0;
      break;
    }
  }
  return balls;
}

}  // namespace

std::string scorecardFileName(const MatchRecord& r, int number) {
  const int kind = r.tournamentKind >= 0 && r.tournamentKind < kKindCount ? r.tournamentKind : 0;
  return fourDigits(number) + "-y" + std::to_string(r.year) + "-" + std::string(tournamentKindInfo(kind).code) + "-f" + twoDigits(r.fixture) + "-" +
         nameWord(r.nameA, 16) + "-v-" + nameWord(r.nameB, 16) + ".txt";
}

ScorebookSave scorebookSave(std::span<const MatchRecord> matches, const Squad& squad, const UserRecord* user,
                            const std::string& userTeamName) {
  ScorebookSave save;
  int number = 0;
  if ((save.failure = loadScorebookDue(save.due)) || (save.failure = nextMatchNumber(save.due, number))) {
    save.ok = false;
    return save;
  }
  // The CSV files as they stand, for the part-overs of career.csv; a file an earlier scorebook
  // numbered on past its scorecards moves the numbers on too.
  MatchCsvFiles old;
  const FileError unread = readCsvFiles(kCareerCsvFiles, old);
  const bool oldRead = unread.ok();
  if (oldRead) number = std::max(number, lastMatchNumber(old.matches) + 1);
  const std::array<CsvOnDisk, 6> onDisk = csvFilesOf(kCareerCsvFiles, old);
  // The scorebook of another career (a new career's whose old scorebook could not be moved
  // aside) keeps that career's name, date and players' statistics; the new career's matches
  // follow its matches, as the player was told. A note that cannot be read now says nothing of
  // whose it is: the save's entries are kept due, as for a CSV file that cannot be read.
  bool ownCareer = true;
  std::string note;
  FileError noteUnread;
  if (user != nullptr) {
    note = "Name: " + user->userName + "\r\nStarted: " + user->startDate + "\r\n";
    std::string noteOnDisk;
    noteUnread = readExisting(kCareerNoteFile, noteOnDisk);
    ownCareer = noteUnread || noteOnDisk.empty() || noteOnDisk == note;
  }
  // The matches of a set given up for the one before it leave the scorebook first: only a
  // scorebook known to be this career's, since a mark says how far this career's scorebook had
  // got (a set copied or imported without its scorebook brings a mark that speaks of another).
  const bool mayMove = oldRead && ownCareer && noteUnread.ok();
  if ((save.failure = followLoadedSet(save.due, onDisk, mayMove, number, save.followed))) {
    save.ok = false;
    return save;
  }
  MatchCsvFiles rows;
  std::vector<int> worldCupNumbers;
  for (const MatchRecord& record : matches) {
    const std::string fileName = scorecardFileName(record, number);
    const std::string gameName = inFolder(kScorebookDirectory, fileName);
    save.entries.push_back(ScorebookEntry{gameName, scorecardText(record), false, {}});
    std::string dataFile;
    if (keepsBalls(record)) {
      dataFile = dataFileName(fileName);
      save.entries.push_back(ScorebookEntry{inFolder(kScorebookDirectory, dataFile), cricsheetJson(record), false, {}});
    }
    save.scorecards.push_back(gameName);
    save.numbers.push_back(number);
    if (record.tournamentKind == kKindWorldCup) worldCupNumbers.push_back(number);
    addMatchRows(rows, record, number, fileName, dataFile);
    ++number;
  }
  save.lastMatch = number - 1;
  if (!matches.empty()) addCsvEntries(save.entries, kCareerCsvFiles, rows);
  if (oldRead && ownCareer) {
    // Counted over every row: those on the disk, those still due and this save's.
    const auto all = [&](const std::string& bytes, std::string_view header, std::string_view name, const std::string& added) {
      return csvAfterRows(bytes, header, dueRows(save.due, name) + added);
    };
    const PartOverBalls partOvers =
        partOversOf(all(old.matches, kMatchesHeader, kMatchesCsvFile, rows.matches),
                    all(old.bowling, kBowlingHeader, kBowlingCsvFile, rows.bowling), squad, userTeamName, worldCupNumbers);
    save.entries.push_back(ScorebookEntry{std::string(kCareerCsvFile), careerCsv(squad, partOvers), false, {}});
  }
  if (user != nullptr && ownCareer) save.entries.push_back(ScorebookEntry{std::string(kCareerNoteFile), note, false, {}});
  // CSV files that cannot be read now are not written now either: the entries wait.
  save.unread = unread.ok() ? noteUnread : unread;
  settleScorebookSave(save);
  return save;
}

void settleScorebookSave(ScorebookSave& save, bool keepDue) {
  ScorebookFiles settled = settleScorebook(save.due, save.entries, keepDue || !save.unread.ok());
  save.files = std::move(settled.files);
  save.notWritten = save.unread.ok() ? settled.notWritten : save.unread;
  // How far the scorebook has got for the set saved with it, written or due.
  save.files.push_back(SaveFile{std::string(kScorebookMarkFile), writeScorebookMark(save.lastMatch), false});
}

FileError commitWithScorebook(ScorebookSave& save, const std::function<FileError(std::span<const SaveFile>)>& commit) {
  FileError e = commit(save.files);
  const bool scorebookFile = e.file.rfind(std::string(kScorebookDirectory), 0) == 0;
  if (!e || e.committed || !scorebookFile || !save.notWritten.ok()) return e;
  // A file of the scorebook stopped the save before its commit: the set is saved without it,
  // the scorebook's entries kept due.
  const FileError cause = e;
  settleScorebookSave(save, true);
  save.notWritten = cause;
  return commit(save.files);
}

ScorebookSave friendlySave(const MatchRecord& record) {
  ScorebookSave save;
  std::vector<std::string> names;
  int number = 0;
  // A folder that cannot be listed, or a name that cannot be looked at, numbers nothing: the
  // scorecard is not kept rather than written over another.
  if ((save.failure = listGameDirectory(kFriendliesDirectory, names))) {
    save.ok = false;
    return save;
  }
  for (const std::string& name : names) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) ++number;
  }
  std::string fileName;
  host::FileKind kind = host::FileKind::Missing;
  do {
    ++number;
    fileName = fourDigits(number) + "-friendly-" + nameWord(record.nameA, 16) + "-v-" + nameWord(record.nameB, 16) + ".txt";
    if ((save.failure = lookAtGameName(inFolder(kFriendliesDirectory, fileName), kind))) {
      save.ok = false;
      return save;
    }
  } while (kind != host::FileKind::Missing);
  const std::string gameName = inFolder(kFriendliesDirectory, fileName);
  save.files.push_back(SaveFile{gameName, scorecardText(record), false});
  save.scorecards.push_back(gameName);
  save.numbers.push_back(number);
  std::string dataFile;
  if (keepsBalls(record)) {
    dataFile = dataFileName(fileName);
    save.files.push_back(SaveFile{inFolder(kFriendliesDirectory, dataFile), cricsheetJson(record), false});
  }
  // The friendlies' own CSV files, a match keyed by its scorecard's number there.
  const std::string folder(kFriendliesDirectory);
  const std::string names6[] = {inFolder(folder, "matches.csv"), inFolder(folder, "innings.csv"),
                                inFolder(folder, "bowling.csv"), inFolder(folder, "totals.csv"),
                                inFolder(folder, "overs.csv"),   inFolder(folder, "deliveries.csv")};
  const CsvFileNames friendlyFiles{names6[0], names6[1], names6[2], names6[3], names6[4], names6[5]};
  MatchCsvFiles old;
  if (readCsvFiles(friendlyFiles, old)) {
    // The scorecard and the data file are kept; rows are never added to a file not read whole.
    save.ok = false;
    return save;
  }
  MatchCsvFiles rows;
  addMatchRows(rows, record, number, fileName, dataFile);
  std::vector<ScorebookEntry> csv;
  addCsvEntries(csv, friendlyFiles, rows);
  const ScorebookFiles settled = settleScorebook({}, csv, false);
  if (settled.notWritten) {
    save.ok = false;
    return save;
  }
  save.files.insert(save.files.end(), settled.files.begin(), settled.files.end());
  return save;
}

FileError catchUpScorebook() {
  std::vector<ScorebookEntry> due;
  if (FileError e = loadScorebookDue(due)) return e;
  if (due.empty()) return {};
  const ScorebookFiles settled = settleScorebook(due, {}, false);
  if (settled.notWritten) return settled.notWritten;
  return commitSaveFiles(settled.files);
}

std::string scorebookStartDate() {
  std::string bytes;
  if (readExisting(kCareerNoteFile, bytes)) return {};
  const std::string label = "Started: ";
  const std::size_t at = bytes.find(label);
  if (at == std::string::npos) return {};
  std::string date = bytes.substr(at + label.size(), 10);
  return date.size() == 10 ? date : std::string();
}

std::string moveScorebookAside(const std::string& oldStartDate, FileError& error) {
  error = {};
  const std::string from = hostPath(kScorebookDirectory);
  host::FileKind kind = host::FileKind::Missing;
  if ((error = lookAtGameName(kScorebookDirectory, kind))) return {};
  if (kind == host::FileKind::Missing) return {};
  // "mm-dd-yyyy" becomes "yyyy-mm-dd", so that the old scorebooks list in the order of their careers.
  std::string started = scorebookStartDate();
  if (started.empty()) started = oldStartDate;
  std::string date = "undated";
  if (started.size() == 10 && started[2] == '-' && started[5] == '-') {
    date = started.substr(6, 4) + "-" + started.substr(0, 2) + "-" + started.substr(3, 2);
  }
  const std::string base = std::string(kScorebookDirectory) + "-" + nameWord(date, 10);
  for (int n = 1; n <= 99; ++n) {
    const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
    if ((error = lookAtGameName(aside, kind))) return {};
    if (kind != host::FileKind::Missing) continue;
    if (host::FileOutcome moved = host::replaceFile(from, hostPath(aside))) {
      error = platformError(moved.error, kScorebookDirectory, "moving it aside");
      return {};
    }
    (void)host::syncDirectory(hostPath("."));
    return aside;
  }
  error.kind = FileErrorKind::Platform;
  error.code = kCodePathAccess;
  error.file = std::string(kScorebookDirectory);
  error.what = "too many old scorebooks are kept beside it already";
  return {};
}

}  // namespace kav
