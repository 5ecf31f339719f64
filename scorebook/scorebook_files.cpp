#include "scorebook/scorebook_files.h"

#include <array>
#include <cctype>

#include "common/files/file_error.h"
#include "common/platform/host/i_files.h"
#include "scorebook/scorebook_csv.h"
#include "scorebook/scorecard_text.h"

namespace kav {

namespace {

// A CSV file of the scorebook may grow over many careers' years; it is still read whole.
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

// A file of the scorebook as it stands: false when it is there but cannot be read whole.
bool readExisting(std::string_view gameName, std::string& bytes) {
  bytes.clear();
  const std::string host = hostPath(gameName);
  if (host::nameKind(host) == host::FileKind::Missing) return true;
  return host::readWholeFile(host, kMaxCsvBytes, bytes).ok();
}

// The old contents with the new rows after them; a missing or empty file starts with its header.
std::string appended(std::string old, std::string_view header, const std::string& rows) {
  if (old.empty()) old = std::string(header) + "\r\n";
  if (old.back() != '\n') old += "\r\n";
  return old + rows;
}

}  // namespace

std::string scorecardFileName(const MatchRecord& r, int number) {
  const auto kind = static_cast<std::size_t>(r.tournamentKind >= 0 && r.tournamentKind < kKindCount ? r.tournamentKind : 0);
  return fourDigits(number) + "-y" + std::to_string(r.year) + "-" + kKindCodes[kind] + "-f" + twoDigits(r.fixture) + "-" +
         nameWord(r.nameA, 16) + "-v-" + nameWord(r.nameB, 16) + ".txt";
}

ScorebookSave scorebookSave(std::span<const MatchRecord> matches, const Squad& squad, const UserRecord* user) {
  ScorebookSave save;
  std::string matchesCsv;
  std::string inningsCsv;
  std::string bowlingCsv;
  std::string oversCsv;
  if (!readExisting(kMatchesCsvFile, matchesCsv) || !readExisting(kInningsCsvFile, inningsCsv) ||
      !readExisting(kBowlingCsvFile, bowlingCsv) || !readExisting(kOversCsvFile, oversCsv)) {
    save.ok = false;
    return save;
  }
  int number = csvRowCount(matchesCsv);
  std::string matchRows;
  std::string inningsNew;
  std::string bowlingNew;
  std::string oversNew;
  for (const MatchRecord& record : matches) {
    ++number;
    const std::string fileName = scorecardFileName(record, number);
    const std::string gameName = std::string(kScorebookDirectory) + "\\" + fileName;
    save.files.push_back(SaveFile{gameName, scorecardText(record), false});
    save.scorecards.push_back(gameName);
    save.numbers.push_back(number);
    matchRows += matchRow(record, number, fileName);
    inningsNew += inningsRows(record, number);
    bowlingNew += bowlingRows(record, number);
    oversNew += oversRows(record, number);
  }
  if (!matches.empty()) {
    save.files.push_back(SaveFile{std::string(kMatchesCsvFile), appended(matchesCsv, kMatchesHeader, matchRows), false});
    save.files.push_back(SaveFile{std::string(kInningsCsvFile), appended(inningsCsv, kInningsHeader, inningsNew), false});
    save.files.push_back(SaveFile{std::string(kBowlingCsvFile), appended(bowlingCsv, kBowlingHeader, bowlingNew), false});
    save.files.push_back(SaveFile{std::string(kOversCsvFile), appended(oversCsv, kOversHeader, oversNew), false});
  }
  save.files.push_back(SaveFile{std::string(kCareerCsvFile), careerCsv(squad), false});
  if (user != nullptr) {
    save.files.push_back(SaveFile{std::string(kCareerNoteFile),
                                  "Name: " + user->userName + "\r\nStarted: " + user->startDate + "\r\n", false});
  }
  return save;
}

ScorebookSave friendlySave(const MatchRecord& record) {
  ScorebookSave save;
  std::vector<std::string> names;
  int number = 0;
  if (!host::listDirectory(hostPath(kFriendliesDirectory), names)) {
    for (const std::string& name : names) {
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) ++number;
    }
  }
  std::string gameName;
  do {
    ++number;
    gameName = std::string(kFriendliesDirectory) + "\\" + fourDigits(number) + "-friendly-" + nameWord(record.nameA, 16) +
               "-v-" + nameWord(record.nameB, 16) + ".txt";
  } while (host::nameKind(hostPath(gameName)) != host::FileKind::Missing);
  save.files.push_back(SaveFile{gameName, scorecardText(record), false});
  save.scorecards.push_back(gameName);
  save.numbers.push_back(number);
  return save;
}

std::string scorebookStartDate() {
  std::string bytes;
  if (!readExisting(kCareerNoteFile, bytes)) return {};
  const std::string label = "Started: ";
  const std::size_t at = bytes.find(label);
  if (at == std::string::npos) return {};
  std::string date = bytes.substr(at + label.size(), 10);
  return date.size() == 10 ? date : std::string();
}

std::string moveScorebookAside(const std::string& oldStartDate, FileError& error) {
  error = {};
  const std::string from = hostPath(kScorebookDirectory);
  if (host::nameKind(from) == host::FileKind::Missing) return {};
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
    if (host::nameKind(hostPath(aside)) != host::FileKind::Missing) continue;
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
