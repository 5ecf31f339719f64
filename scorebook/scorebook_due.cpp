/*
 * Turns scorebook entries into the list of files a save commits, or packs them into one due file
 * when the scorebook cannot be written now. A save first loads the entries still waiting with
 * loadScorebookDue, takes its number from nextMatchNumber, and passes both lists to
 * settleScorebook. That joins them into one entry per file, then looks at each target on the disk
 * and builds its full new contents. Nothing here writes to the disk: the result is a list of
 * SaveFile for the caller to commit. writeScorebookDue and readScorebookDue must agree byte for
 * byte on the due file's layout.
 */
#include "scorebook/scorebook_due.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>

#include "common/files/record_io.h"
#include "common/platform/host/i_files.h"

namespace kav {

namespace {

constexpr std::string_view kDueTitle = "KAVALLO SCOREBOOK DUE";
// A CSV file of the scorebook may grow over many careers' years; it is still read whole.
constexpr std::size_t kMaxCsvBytes = std::size_t{256} << 20;

// Reads one line (up to CR LF) from `at`; false at the end.
bool takeLine(const std::string& bytes, std::size_t& at, std::string& line) {
  // A last line without its CR LF is not taken, and `at` and `line` then keep their values.
  const std::size_t end = bytes.find("\r\n", at);
  if (end == std::string::npos) return false;
  line = bytes.substr(at, end - at);
  at = end + 2;
  return true;
}

// The comma-separated fields of a line, quotes taken off the texts (the names hold no comma).
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    std::string field = line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    fields.push_back(field);
    if (comma == std::string::npos) return fields;
    from = comma + 1;
  }
}

// Digits only, at most ten of them, so a 64-bit value cannot overflow and two lengths can be added
// without wrapping. `value` may have changed even when the answer is false: "12x" leaves 12 in it.
bool wholeNumber(const std::string& text, std::size_t& value) {
  if (text.empty() || text.size() > 10) return false;
  value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

}  // namespace

// Needs exactly four digits and then "-": "0007-y1.txt" gives 7, while "matches.csv" gives 0
// because its fifth character is "h".
int numberOfName(std::string_view base) {
  if (base.size() < 5 || base[4] != '-') return 0;
  int number = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(base[i]))) return 0;
    number = number * 10 + (base[i] - '0');
  }
  return number;
}

std::string baseName(std::string_view gameName) {
  const std::size_t slash = gameName.rfind('\\');
  return std::string(slash == std::string_view::npos ? gameName : gameName.substr(slash + 1));
}

namespace {

// The old contents with the new rows after them; a missing or empty file starts with its header.
std::string appended(std::string old, std::string_view header, const std::string& rows) {
  if (old.empty()) old = std::string(header) + "\r\n";
  // A file whose last line was left open gets its line end first, or the first new row would run
  // on into the old last one. The step before has made `old` non-empty, which back() needs.
  if (old.back() != '\n') old += "\r\n";
  return old + rows;
}

// "scorebook\\matches.csv" kept aside as "scorebook\\matches-old.csv" (or -old2, -old3 ...: never
// over an earlier one); a look that gives no answer is the error.
FileError asideName(std::string_view name, std::string& aside) {
  // Cuts off ".csv", so the name must end in those four characters.
  const std::string base(name.substr(0, name.size() - 4));
  for (int n = 1; n < 1000; ++n) {
    aside = base + "-old" + (n == 1 ? std::string() : std::to_string(n)) + ".csv";
    host::FileKind kind = host::FileKind::Missing;
    if (FileError e = lookAtGameName(aside, kind)) return e;
    if (kind == host::FileKind::Missing) return {};
  }
  return platformError(EEXIST, name, "keeping it aside");
}

FileError notAFileForTheScorebook(std::string_view gameName, host::FileKind kind) {
  if (kind == host::FileKind::Directory) return platformError(EISDIR, gameName, "writing it");
  return fileFault(FileErrorKind::Platform, kCodeBadFileMode, gameName,
                   kind == host::FileKind::Link ? "a link stands where the file goes" : "not a regular file");
}

// The entries in playing order, one per file: a later whole entry replaces an earlier one, rows
// to add follow the rows before them.
std::vector<ScorebookEntry> merged(const std::vector<ScorebookEntry>& due, const std::vector<ScorebookEntry>& entries) {
  std::vector<ScorebookEntry> out;
  std::map<std::string, std::size_t> at;
  for (const std::vector<ScorebookEntry>* list : {&due, &entries}) {
    for (const ScorebookEntry& entry : *list) {
      const auto found = at.find(entry.name);
      if (found == at.end()) {
        at[entry.name] = out.size();
        out.push_back(entry);
      } else if (entry.append && out[found->second].append) {
        out[found->second].bytes += entry.bytes;
      } else if (entry.append) {
        // Rows after a whole file: the file with the rows after it (a deleted file begins anew).
        ScorebookEntry& before = out[found->second];
        before.bytes = appended(before.remove ? std::string() : before.bytes, entry.header, entry.bytes);
        before.remove = false;
      } else {
        // A whole or delete entry drops what waited for that file, rows included, but keeps its
        // place in the order.
        out[found->second] = entry;
      }
    }
  }
  return out;
}

// The save's files of the scorebook written now, or the error that says it cannot be.
FileError scorebookFilesNow(const std::vector<ScorebookEntry>& all, std::vector<SaveFile>& files) {
  host::FileKind kind = host::FileKind::Missing;
  if (FileError e = lookAtGameFile(kScorebookDirectory, kind)) return e;
  if (kind != host::FileKind::Missing && kind != host::FileKind::Directory) {
    return platformError(ENOTDIR, kScorebookDirectory, "writing into it");
  }
  for (const ScorebookEntry& entry : all) {
    if (FileError e = lookAtGameName(entry.name, kind)) return e;
    if (entry.remove) {
      // Only a scorecard of the scorebook's own is deleted; anything else standing there stays.
      if (kind == host::FileKind::Regular) files.push_back(SaveFile{entry.name, {}, true});
      continue;
    }
    if (kind != host::FileKind::Missing && kind != host::FileKind::Regular) return notAFileForTheScorebook(entry.name, kind);
    // Stays empty for a missing file and for a whole entry; only rows to add need the old
    // contents.
    std::string old;
    if (entry.append && kind == host::FileKind::Regular) {
      if (host::FileOutcome read = host::readWholeFile(hostPath(entry.name), kMaxCsvBytes, old)) {
        return hostFailure(read, entry.name);
      }
      // A file with another header goes into the same save under its aside name, and csvAfterRows
      // below then begins the file anew. Both steps must test the header alike, or the old rows
      // would be lost.
      if (!old.empty() && !hasCsvHeader(old, entry.header)) {
        std::string aside;
        if (FileError e = asideName(entry.name, aside)) return e;
        files.push_back(SaveFile{aside, old, false});
      }
    }
    files.push_back(SaveFile{entry.name, entry.append ? csvAfterRows(old, entry.header, entry.bytes) : entry.bytes, false});
  }
  return {};
}

}  // namespace

// The header must be followed by a line end or the end of the file. Without that test a first line
// that begins with today's columns and has one more after them would pass as today's.
bool hasCsvHeader(const std::string& bytes, std::string_view header) {
  return bytes.compare(0, header.size(), header) == 0 &&
         (bytes.size() == header.size() || bytes[header.size()] == '\r' || bytes[header.size()] == '\n');
}

std::string csvAfterRows(const std::string& old, std::string_view header, const std::string& rows) {
  if (!old.empty() && !hasCsvHeader(old, header)) return std::string(header) + "\r\n" + rows;
  return appended(old, header, rows);
}

std::string writeScorebookDue(const std::vector<ScorebookEntry>& entries) {
  std::string out;
  writeRecord(out, {kDueTitle, static_cast<int>(entries.size())});
  for (const ScorebookEntry& entry : entries) {
    const char* action = entry.remove ? "delete" : entry.append ? "append" : "whole";
    // With the 31-character header of overs.csv and one row of 11 bytes, the record ends in 31,11;
    // then come those 42 bytes and CR LF. The lengths let the contents hold line ends and quotes
    // without escaping.
    out += "\"" + entry.name + "\",\"" + action + "\"," + std::to_string(entry.header.size()) +
           "," + std::to_string(entry.bytes.size()) + "\r\n" + entry.header + entry.bytes + "\r\n";
  }
  return out;
}

// On false, `entries` may still hold those read before the fault, so the caller must not use them.
bool readScorebookDue(const std::string& bytes, std::vector<ScorebookEntry>& entries) {
  entries.clear();
  std::size_t at = 0;
  std::string line;
  if (!takeLine(bytes, at, line)) return false;
  std::vector<std::string> title = fieldsOf(line);
  std::size_t count = 0;
  if (title.size() != 2 || title[0] != kDueTitle || !wholeNumber(title[1], count)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!takeLine(bytes, at, line)) return false;
    const std::vector<std::string> fields = fieldsOf(line);
    std::size_t headerLength = 0;
    std::size_t length = 0;
    if (fields.size() != 4 || (fields[1] != "append" && fields[1] != "whole" && fields[1] != "delete") || !wholeNumber(fields[2], headerLength) ||
        !wholeNumber(fields[3], length)) {
      return false;
    }
    if (fields[0].rfind(std::string(kScorebookDirectory) + "\\", 0) != 0) return false;
    // Checked before anything is cut out, so a file that breaks off is refused. The 2 is the CR LF
    // that closes the entry.
    if (bytes.size() - at < headerLength + length + 2) return false;
    ScorebookEntry entry{fields[0], bytes.substr(at + headerLength, length), fields[1] == "append", bytes.substr(at, headerLength),
                         fields[1] == "delete"};
    at += headerLength + length;
    if (bytes.compare(at, 2, "\r\n") != 0) return false;
    at += 2;
    entries.push_back(std::move(entry));
  }
  // A file is whole only when it ends where its last entry ends.
  return at == bytes.size();
}

FileError loadScorebookDue(std::vector<ScorebookEntry>& entries) {
  entries.clear();
  host::FileKind kind = host::FileKind::Missing;
  if (FileError e = lookAtGameName(kScorebookDueFile, kind)) return e;
  if (kind == host::FileKind::Missing) return {};
  std::string bytes;
  if (FileError e = readWholeFile(kScorebookDueFile, bytes)) return e;
  if (!readScorebookDue(bytes, entries)) {
    return fileFault(FileErrorKind::Unusable, 0, kScorebookDueFile, "the scorebook's entries not yet written are not whole");
  }
  return {};
}

FileError nextMatchNumber(const std::vector<ScorebookEntry>& due, int& number) {
  int highest = 0;
  std::vector<std::string> names;
  if (FileError e = listGameDirectory(kScorebookDirectory, names)) return e;
  for (const std::string& name : names) highest = std::max(highest, numberOfName(name));
  // Due entries count too, since their numbers are taken though no file shows it yet: 0007 on the
  // disk and 0009 due give 10.
  for (const ScorebookEntry& entry : due) highest = std::max(highest, numberOfName(baseName(entry.name)));
  number = highest + 1;
  return {};
}

ScorebookFiles settleScorebook(const std::vector<ScorebookEntry>& due, const std::vector<ScorebookEntry>& entries,
                               bool keepDue) {
  ScorebookFiles out;
  const std::vector<ScorebookEntry> all = merged(due, entries);
  if (all.empty()) return out;
  if (!keepDue) {
    out.notWritten = scorebookFilesNow(all, out.files);
    if (out.notWritten.ok()) {
      // Goes in the same list as the scorebook's files, so the entries leave the due file in the
      // commit that writes them, and are not added twice.
      if (!due.empty()) out.files.push_back(SaveFile{std::string(kScorebookDueFile), {}, true});
      return out;
    }
    // Files gathered before the failure are dropped, so the scorebook is not half updated while
    // all its entries also wait in the due file.
    out.files.clear();
  }
  // Reached without a cause only when the caller asked for `keepDue`; a cause found above is kept
  // as it is.
  if (out.notWritten.ok()) {
    out.notWritten.kind = FileErrorKind::Platform;
    out.notWritten.code = kCodeDeviceIo;
    out.notWritten.file = std::string(kScorebookDirectory);
    out.notWritten.what = "its files could not be written";
  }
  // Whole entries of the same file stand once; rows wait in order.
  out.files.push_back(SaveFile{std::string(kScorebookDueFile), writeScorebookDue(all), false});
  return out;
}

std::string scorebookBehindText(const FileError& e) {
  return "The scorebook is behind (" + e.message() +
         "): the career is saved, and its matches go into the scorebook at the next save that can write it.";
}

}  // namespace kav
