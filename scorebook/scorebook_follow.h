#pragma once
// The scorebook follows the save set that loads. Every save of the set writes beside it
// "kavsaves\scorebook.mark", the number of the last match the scorebook holds (on the disk or
// still due) for that set, and the mark goes with the set: kept as the previous generation with
// it, put back with it (save_set.h). When a damaged file makes the previous generation the set,
// its year is played again, and the scorebook holds matches the set no longer keeps: those
// numbered past the mark.
//
// The next save moves them aside in its own all-or-nothing commit, before the matches it adds:
// each scorecard, data file and chart numbered past the mark is kept whole as
// "scorebook\abandoned-N-<its name>" and deleted under its own name, and the rows of those
// matches leave each CSV file for "scorebook\abandoned-N-<the file's name>" (N the first number
// no earlier move aside holds). Entries still due are moved aside the same way. Nothing is
// deleted that is not kept; the matches played again take the numbers after the mark, so that
// the scorebook lists each match the set keeps once.
//
// Without a mark (a career saved before marks were kept, a set kept without one) nothing is
// moved. When a CSV file cannot be read now, or the scorebook is another career's (a set
// copied or imported without its scorebook), nothing is moved either: its rows stay where they
// are and the year's matches follow them, as the matches of a career always have.
//
// The mark: one record, "KAVALLO SCOREBOOK MARK" and the number.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_error.h"
#include "scorebook/scorebook_due.h"

namespace kav {

std::string writeScorebookMark(int lastMatch);
// False when the bytes are not a mark this program wrote whole.
bool readScorebookMark(const std::string& bytes, int& lastMatch);

// One CSV file of the scorebook's matches as a save has read it.
struct CsvOnDisk {
  std::string_view name;    // "scorebook\\matches.csv"
  std::string_view header;  // today's header row
  std::string* bytes;       // as read; the rows moved aside are taken out of it
};

// What a save moved aside.
struct ScorebookFollowed {
  bool moved = false;
  int first = 0, last = 0;  // the numbers of the matches moved aside
  std::string prefix;       // "scorebook\\abandoned-1-"
};

// Moves aside what the scorebook holds past the mark of the set that loaded (see above):
// `due` becomes the entries that do it followed by the entries still due up to the mark, the
// CSV files' bytes lose their rows past it, and `nextNumber` becomes the number after the mark.
// `mayMove` false: the CSV files could not be read now, or the scorebook is not known to be
// this career's (its career.txt names another or cannot be read), and nothing is moved. A mark, listing
// or scorecard that cannot be read now is the error (the save cannot be made now); a damaged
// mark is taken as none.
FileError followLoadedSet(std::vector<ScorebookEntry>& due, std::array<CsvOnDisk, 6> csv, bool mayMove, int& nextNumber,
                          ScorebookFollowed& followed);

// What the player is told of a move aside, in one line, and what it means.
std::string scorebookFollowedText(const ScorebookFollowed& followed);
std::string scorebookFollowedOutcome();

}  // namespace kav
