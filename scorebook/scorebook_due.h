#pragma once
// The scorebook's entries not yet in it. A save makes the entries of the matches it keeps (each
// scorecard and chart whole, the rows each CSV file gains); when the scorebook can be written
// they become its files in the save's all-or-nothing commit. When it cannot be written now (a
// file of it that cannot be read or looked at, a stray file or a directory where one of its
// files or its directory goes, a file over the size a CSV may have) the entries are kept instead
// in "kavsaves\scorebook.due", a file of its own in the same commit as the save set, so that no
// match record is lost; the next save that can write the scorebook adds them, in playing order,
// before its own, and deletes the file in the same commit.
//
// The due file: a title record "KAVALLO SCOREBOOK DUE" with the count of entries, then each
// entry as a record of its game name, "whole", "append" or "delete", the length of its header
// and the length in bytes, followed by exactly those bytes and CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/safe_save.h"

namespace kav {

inline constexpr std::string_view kScorebookDueFile = "kavsaves\\scorebook.due";

// One entry: a file of the scorebook whole, or rows to add at the end of a CSV file (which a
// missing or empty file begins with its header).
struct ScorebookEntry {
  std::string name;  // game name inside "scorebook\"
  std::string bytes;
  bool append = false;
  std::string header;  // for append: the header row, without its line end
  bool remove = false;  // the file is deleted (a scorecard kept aside under another name)
};

// A CSV file after rows are added: the old rows with the new after them (a missing or empty
// file begins with its header), or, for a file an earlier scorebook wrote with other columns
// (its first line is not today's header), the new rows under today's header: the settled save
// keeps the old file whole beside it, as "<name>-old.csv" ("-old2" and on, never over one).
std::string csvAfterRows(const std::string& old, std::string_view header, const std::string& rows);
bool hasCsvHeader(const std::string& bytes, std::string_view header);

std::string writeScorebookDue(const std::vector<ScorebookEntry>& entries);
// False when the bytes are not a due file this program wrote whole.
bool readScorebookDue(const std::string& bytes, std::vector<ScorebookEntry>& entries);

// The entries kept due on the disk (none when there is no due file); a file that cannot be read
// is the error, a damaged one is named as damage.
FileError loadScorebookDue(std::vector<ScorebookEntry>& entries);

// The number a plain scorebook name begins with ("0007-..."), or 0.
int numberOfName(std::string_view base);
// The plain name of a game name ("scorebook\\matches.csv" gives "matches.csv").
std::string baseName(std::string_view gameName);

// The number the next match of the career takes: one past the highest number a scorecard or
// chart of "scorebook\" or an entry still due begins with. A scorebook directory that cannot be
// listed is the error (a passing fault): a number taken blindly could fall on a match kept.
FileError nextMatchNumber(const std::vector<ScorebookEntry>& due, int& number);

// What a save writes of the scorebook: its files (or the due file), and, when the scorebook
// could not be written now, why, in one line for the player.
struct ScorebookFiles {
  std::vector<SaveFile> files;
  FileError notWritten;  // set when the entries are kept due
  FileError stop;        // set when the due file itself cannot be read: the save cannot be made
};

// The entries of `due` and then `entries`, as the save's files: the scorebook's own when every
// file of it can be written now (`keepDue` false), else the due file that holds them all.
ScorebookFiles settleScorebook(const std::vector<ScorebookEntry>& due, const std::vector<ScorebookEntry>& entries,
                               bool keepDue);

// The one line that tells the player the scorebook is behind, with the cause and what to do.
std::string scorebookBehindText(const FileError& e);

}  // namespace kav
