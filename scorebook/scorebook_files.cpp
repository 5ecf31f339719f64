#include "scorebook/scorebook_files.h"

#include <array>
#include <cctype>

#include "common/files/file_error.h"
#include "common/platform/host/i_files.h"
#include "scorebook/scorebook_csv.h"
#include "scorebook/scorecard_text.h"

namespace kav {

namespace {

// A file of the scorebook is read whole, however long the career.
constexpr std::size_t kMaxCsvBytes = std::size_t{256} << 20;

constexpr std::array<const char*, kKindCount> kKindCodes = {"wi", "sa", "eng", "aus", "ip", "wc"};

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

}  // namespace

std::string scorecardFileName(const MatchRecord& r, int number) {
  const auto kind = static_cast<std::size_t>(r.tournamentKind >= 0 && r.tournamentKind < kKindCount ? r.tournamentKind : 0);
  return fourDigits(number) + "-y" + std::to_string(r.year) + "-" + kKindCodes[kind] + "-f" + twoDigits(r.fixture) + "-" +
         nameWord(r.nameA, 16) + "-v-" + nameWord(r.nameB, 16) + ".txt";
}

ScorebookSave scorebookSave(std::span<const MatchRecord> matches, const Squad& squad, const UserRecord* user) {
  ScorebookSave save;
  int number = 0;
  if ((save.failure = loadScorebookDue(save.due)) || (save.failure = nextMatchNumber(save.due, number))) {
    save.ok = false;
    return save;
  }
  std::string matchRows;
  std::string inningsNew;
  std::string bowlingNew;
  std::string oversNew;
  for (const MatchRecord& record : matches) {
    const std::string fileName = scorecardFileName(record, number);
    const std::string gameName = std::string(kScorebookDirectory) + "\\" + fileName;
    save.entries.push_back(ScorebookEntry{gameName, scorecardText(record), false, {}});
    save.scorecards.push_back(gameName);
    save.numbers.push_back(number);
    matchRows += matchRow(record, number, fileName);
    inningsNew += inningsRows(record, number);
    bowlingNew += bowlingRows(record, number);
    oversNew += oversRows(record, number);
    ++number;
  }
  if (!matches.empty()) {
    save.entries.push_back(ScorebookEntry{std::string(kMatchesCsvFile), matchRows, true, std::string(kMatchesHeader)});
    save.entries.push_back(ScorebookEntry{std::string(kInningsCsvFile), inningsNew, true, std::string(kInningsHeader)});
    save.entries.push_back(ScorebookEntry{std::string(kBowlingCsvFile), bowlingNew, true, std::string(kBowlingHeader)});
    save.entries.push_back(ScorebookEntry{std::string(kOversCsvFile), oversNew, true, std::string(kOversHeader)});
  }
  save.entries.push_back(ScorebookEntry{std::string(kCareerCsvFile), careerCsv(squad), false, {}});
  if (user != nullptr) {
    save.entries.push_back(ScorebookEntry{std::string(kCareerNoteFile),
                                          "Name: " + user->userName + "\r\nStarted: " + user->startDate + "\r\n", false, {}});
  }
  settleScorebookSave(save);
  return save;
}

void settleScorebookSave(ScorebookSave& save, bool keepDue) {
  ScorebookFiles settled = settleScorebook(save.due, save.entries, keepDue);
  save.files = std::move(settled.files);
  save.notWritten = settled.notWritten;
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
  if ((save.failure = listGameDirectory(kFriendliesDirectory, names))) {
    save.ok = false;
    return save;
  }
  for (const std::string& name : names) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) ++number;
  }
  std::string gameName;
  host::FileKind kind = host::FileKind::Missing;
  do {
    ++number;
    gameName = std::string(kFriendliesDirectory) + "\\" + fourDigits(number) + "-friendly-" + nameWord(record.nameA, 16) +
               "-v-" + nameWord(record.nameB, 16) + ".txt";
    if ((save.failure = lookAtGameName(gameName, kind))) {
      save.ok = false;
      return save;
    }
  } while (kind != host::FileKind::Missing);
  save.files.push_back(SaveFile{gameName, scorecardText(record), false});
  save.scorecards.push_back(gameName);
  save.numbers.push_back(number);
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
  host::FileKind kind = host::FileKind::Missing;
  if (lookAtGameName(kCareerNoteFile, kind) || kind != host::FileKind::Regular) return {};
  if (host::readWholeFile(hostPath(kCareerNoteFile), kMaxCsvBytes, bytes)) return {};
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
