#include "scorebook/scorebook_follow.h"

#include <algorithm>
#include <cctype>

#include "common/files/record_io.h"
#include "common/files/save_set.h"
#include "common/platform/host/i_files.h"

namespace kav {

namespace {

constexpr std::string_view kMarkTitle = "KAVALLO SCOREBOOK MARK";
constexpr std::string_view kAbandonedWord = "abandoned-";
// A file of the scorebook is read whole, as its CSV files are.
constexpr std::size_t kMaxScorebookBytes = std::size_t{256} << 20;

// The match number a CSV row begins with, or -1 when it begins with none.
int rowNumber(std::string_view row) {
  int number = 0;
  std::size_t i = 0;
  for (; i < row.size() && i < 9 && std::isdigit(static_cast<unsigned char>(row[i])); ++i) number = number * 10 + (row[i] - '0');
  return i > 0 && i < row.size() && row[i] == ',' ? number : -1;
}

// The rows of a CSV text split at the mark: those up to it (and any row that names no number,
// which is never moved) and those past it, each with its line end; the header line apart.
struct SplitRows {
  std::string head, kept, past;
  int first = 0, last = 0;
};

SplitRows splitAtMark(const std::string& bytes, bool withHeader, int mark) {
  SplitRows out;
  std::size_t at = 0;
  if (withHeader) {
    const std::size_t end = bytes.find('\n');
    at = end == std::string::npos ? bytes.size() : end + 1;
    out.head = bytes.substr(0, at);
  }
  while (at < bytes.size()) {
    const std::size_t end = bytes.find('\n', at);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    const std::string_view row(bytes.data() + at, next - at);
    const int number = rowNumber(row);
    if (number > mark) {
      out.past += row;
      out.first = out.first == 0 ? number : std::min(out.first, number);
      out.last = std::max(out.last, number);
    } else {
      out.kept += row;
    }
    at = next;
  }
  return out;
}

// The number after "abandoned-" in a plain name ("abandoned-2-matches.csv" gives 2), or 0.
int abandonedNumber(std::string_view base) {
  if (base.substr(0, kAbandonedWord.size()) != kAbandonedWord) return 0;
  int number = 0;
  std::size_t i = kAbandonedWord.size();
  for (; i < base.size() && i < kAbandonedWord.size() + 4 && std::isdigit(static_cast<unsigned char>(base[i])); ++i) {
    number = number * 10 + (base[i] - '0');
  }
  return i < base.size() && base[i] == '-' ? number : 0;
}

std::string inScorebook(std::string_view base) { return std::string(kScorebookDirectory) + "\\" + std::string(base); }

void noteMoved(ScorebookFollowed& followed, int first, int last) {
  if (first <= 0) return;
  followed.moved = true;
  followed.first = followed.first == 0 ? first : std::min(followed.first, first);
  followed.last = std::max(followed.last, last);
}

// The mark of the set that loaded; `known` false without one that reads whole.
FileError loadMark(int& mark, bool& known) {
  known = false;
  host::FileKind kind = host::FileKind::Missing;
  if (FileError e = lookAtGameName(kScorebookMarkFile, kind)) return e;
  if (kind != host::FileKind::Regular) return {};
  std::string bytes;
  if (FileError e = readWholeFile(kScorebookMarkFile, bytes)) return e;
  known = readScorebookMark(bytes, mark);
  return {};
}

}  // namespace

std::string writeScorebookMark(int lastMatch) {
  std::string out;
  writeRecord(out, {kMarkTitle, lastMatch});
  return out;
}

bool readScorebookMark(const std::string& bytes, int& lastMatch) {
  RecordReader in(kScorebookMarkFile, bytes);
  std::string title;
  Int16 number = 0;
  if (!readText(in, title, "title") || title != kMarkTitle) return false;
  if (!readInteger(in, number, "last match") || number < 0) return false;
  if (!in.ok() || !in.atEnd()) return false;
  lastMatch = number;
  return true;
}

FileError followLoadedSet(std::vector<ScorebookEntry>& due, std::array<CsvOnDisk, 6> csv, bool mayMove, int& nextNumber,
                          ScorebookFollowed& followed) {
  followed = {};
  int mark = 0;
  bool known = false;
  if (FileError e = loadMark(mark, known)) return e;
  if (!known || nextNumber - 1 <= mark || !mayMove) return {};

  // The first number no earlier move aside holds, on the disk or still due.
  std::vector<std::string> names;
  if (FileError e = listGameDirectory(kScorebookDirectory, names)) return e;
  int taken = 0;
  for (const std::string& name : names) taken = std::max(taken, abandonedNumber(name));
  for (const ScorebookEntry& entry : due) taken = std::max(taken, abandonedNumber(baseName(entry.name)));
  followed.prefix = inScorebook(std::string(kAbandonedWord) + std::to_string(taken + 1) + "-");
  const auto aside = [&](std::string_view gameName) { return followed.prefix + baseName(gameName); };

  // A file of the disk that an entry still due deletes or replaces (an earlier move aside not
  // yet written) is that entry's: it is moved with the entries, never twice.
  const auto superseded = [&](const std::string& game, bool byWholeOnly) {
    return std::any_of(due.begin(), due.end(), [&](const ScorebookEntry& e) { return e.name == game && (!byWholeOnly || !e.append); });
  };
  std::vector<ScorebookEntry> moved;
  std::array<std::string, 6> pastRows;
  bool otherColumns = false;
  // The CSV files on the disk lose their rows past the mark; one an earlier scorebook wrote with
  // other columns is left as it is.
  for (std::size_t i = 0; i < csv.size(); ++i) {
    std::string& bytes = *csv[i].bytes;
    if (bytes.empty() || superseded(std::string(csv[i].name), true)) continue;
    if (!hasCsvHeader(bytes, csv[i].header)) {
      otherColumns = true;
      continue;
    }
    SplitRows rows = splitAtMark(bytes, true, mark);
    if (rows.past.empty()) continue;
    noteMoved(followed, rows.first, rows.last);
    pastRows[i] += rows.past;
    bytes = rows.head + rows.kept;
    moved.push_back(ScorebookEntry{std::string(csv[i].name), bytes, false, {}, false});
  }
  // Each scorecard, data file and chart past the mark, kept whole under its new name.
  for (const std::string& name : names) {
    const int number = numberOfName(name);
    if (number <= mark) continue;
    const std::string game = inScorebook(name);
    if (superseded(game, false)) continue;
    host::FileKind kind = host::FileKind::Missing;
    if (FileError e = lookAtGameName(game, kind)) return e;
    if (kind != host::FileKind::Regular) continue;
    std::string bytes;
    if (host::FileOutcome read = host::readWholeFile(hostPath(game), kMaxScorebookBytes, bytes)) return hostFailure(read, game);
    noteMoved(followed, number, number);
    moved.push_back(ScorebookEntry{aside(game), std::move(bytes), false, {}, false});
    moved.push_back(ScorebookEntry{game, {}, false, {}, true});
  }
  // The entries still due, split the same way, in their order.
  std::vector<ScorebookEntry> kept;
  for (ScorebookEntry& entry : due) {
    const auto file = std::find_if(csv.begin(), csv.end(), [&](const CsvOnDisk& c) { return c.name == entry.name; });
    if (entry.remove) {
      kept.push_back(std::move(entry));
    } else if (file != csv.end()) {
      const bool whole = !entry.append;
      if (whole && !hasCsvHeader(entry.bytes, file->header)) {
        kept.push_back(std::move(entry));
        continue;
      }
      SplitRows rows = splitAtMark(entry.bytes, whole, mark);
      noteMoved(followed, rows.first, rows.last);
      pastRows[static_cast<std::size_t>(file - csv.begin())] += rows.past;
      entry.bytes = rows.head + rows.kept;
      if (whole || !entry.bytes.empty()) kept.push_back(std::move(entry));
    } else if (const int number = numberOfName(baseName(entry.name)); number > mark) {
      noteMoved(followed, number, number);
      entry.name = aside(entry.name);
      moved.push_back(std::move(entry));
    } else {
      kept.push_back(std::move(entry));
    }
  }
  for (std::size_t i = 0; i < csv.size(); ++i) {
    if (pastRows[i].empty()) continue;
    moved.push_back(ScorebookEntry{aside(csv[i].name), std::string(csv[i].header) + "\r\n" + pastRows[i], false, {}, false});
  }
  moved.insert(moved.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  due = std::move(moved);
  // The matches the set keeps end at the mark, and the next takes the number after it; only the
  // rows of a file with other columns, which are never moved, keep their numbers from coming back.
  if (followed.moved || !otherColumns) nextNumber = mark + 1;
  return {};
}

std::string scorebookFollowedText(const ScorebookFollowed& followed) {
  const std::string range =
      followed.first == followed.last ? "Match " + std::to_string(followed.first)
                                      : "Matches " + std::to_string(followed.first) + " to " + std::to_string(followed.last);
  return range + ", of a save given up for the one before it, are kept as " + followed.prefix + "*.";
}

std::string scorebookFollowedOutcome() {
  return "The scorebook holds the matches of the save that loaded; those played again take their numbers.";
}

}  // namespace kav
