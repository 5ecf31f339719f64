#pragma once
// The scorebook on the disk, in the career's directory beside "kavsaves":
//   scorebook\NNNN-yY-KIND-fFF-TEAM-v-TEAM.txt  one text scorecard per match, NNNN its number
//                                               in the career, so that `ls` lists them in
//                                               playing order
//   scorebook\NNNN-....json                     the same match ball by ball, in Cricsheet's
//                                               format, beside the scorecard of each match
//                                               played ball by ball (cricsheet_json.h)
//   scorebook\matches.csv, innings.csv, bowling.csv, totals.csv, overs.csv, deliveries.csv
//                                               the matches' rows (scorebook_csv.h)
//   scorebook\career.csv                        the user's players' statistics, rewritten at
//                                               every save
//   scorebook\career.txt                        the career's name and start date (every
//                                               save of the set), which names the scorebook
//                                               when a new career moves it aside
//   scorebook\friendlies\                       the scorecards, data files and CSV files of
//                                               friendly matches, numbered there
// Its files are written as entries of the save's all-or-nothing commit (safe_save.h), so that
// it never holds a match the save set does not keep.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/game_records.h"
#include "common/files/safe_save.h"
#include "match/rules/match_record.h"
#include "scorebook/scorebook_due.h"
#include "scorebook/scorebook_follow.h"

namespace kav {

inline constexpr std::string_view kMatchesCsvFile = "scorebook\\matches.csv";
inline constexpr std::string_view kInningsCsvFile = "scorebook\\innings.csv";
inline constexpr std::string_view kBowlingCsvFile = "scorebook\\bowling.csv";
inline constexpr std::string_view kTotalsCsvFile = "scorebook\\totals.csv";
inline constexpr std::string_view kOversCsvFile = "scorebook\\overs.csv";
inline constexpr std::string_view kDeliveriesCsvFile = "scorebook\\deliveries.csv";
inline constexpr std::string_view kCareerCsvFile = "scorebook\\career.csv";
inline constexpr std::string_view kCareerNoteFile = "scorebook\\career.txt";

// The scorebook's part of one save.
struct ScorebookSave {
  // This save's entries. Other writers of the scorebook add theirs here and settle the save
  // again (`settleScorebookSave`) before the commit: the charts' pictures beside each scorecard
  // (`scorecards` names them, in the order of the matches).
  std::vector<ScorebookEntry> entries;
  std::vector<ScorebookEntry> due;      // the entries of earlier saves not yet in the scorebook
  // The entries settled, for the save's commit: the scorebook's files, or the due file
  // (scorebook_due.h) when it cannot be written now (`notWritten` says why).
  std::vector<SaveFile> files;
  FileError notWritten;
  FileError unread;  // a CSV file that could not be read now: the entries are kept due
  std::vector<std::string> scorecards;  // the game name of each new match's scorecard
  std::vector<int> numbers;             // the number in the career of each new match
  // What the save moved aside: the matches of a set given up for the one before it
  // (scorebook_follow.h), told to the player in one line.
  ScorebookFollowed followed;
  int lastMatch = 0;  // the last match the scorebook holds after the save: its mark beside the set
  // False when the save cannot be made now: the due file or the scorebook's directory could not
  // be read (a number taken blindly could fall on a match kept). `failure` says why.
  bool ok = true;
  FileError failure;
};

// Settles the save's entries again (after another writer added its own): into the scorebook's
// files, or, with `keepDue` or when the scorebook cannot be written now, into the due file; and
// the scorebook's mark beside the set (scorebook_follow.h).
void settleScorebookSave(ScorebookSave& save, bool keepDue = false);

// Commits a save of the set with the scorebook's part: when the commit fails before it is made
// because of a file of the scorebook, the save is made again with the scorebook's entries kept
// due, so that the save set is saved all the same (`save.notWritten` then says why).
FileError commitWithScorebook(ScorebookSave& save, const std::function<FileError(std::span<const SaveFile>)>& commit);

// A scorecard's plain file name: "0007-y2-ip-f03-england-v-india.txt".
std::string scorecardFileName(const MatchRecord& record, int number);

// The entries of a save that keeps `matches` (in playing order, after those the scorebook
// already holds or has due) with the squad as saved: a scorecard (and, for a match played ball by
// ball, its data file) for each match, numbered after the highest number on the disk or due, the
// CSV files' new rows, and career.csv (only when the CSV files it is counted from could be read:
// otherwise the next save writes it); with the user record also career.txt. A scorebook whose
// career.txt names another career (a new career's, when the old scorebook could not be moved
// aside) keeps that career's career.txt and career.csv: the matches follow its own.
// First it moves aside what the scorebook holds past the mark of the set that loaded, so that
// it follows that set (scorebook_follow.h). Settled at once (`files`).
// `userTeamName` names the user's team, whose bowlers' part-overs career.csv adds to their
// statistics' whole overs (none without it).
ScorebookSave scorebookSave(std::span<const MatchRecord> matches, const Squad& squad,
                            const UserRecord* user = nullptr, const std::string& userTeamName = {});

// The scorebook brought up to the entries kept due, in a save of its own (nothing to do when
// none are due): the error when it cannot be read or written now, the entries staying due.
FileError catchUpScorebook();

// The start date ("mm-dd-yyyy") career.txt holds, or empty.
std::string scorebookStartDate();

// The entry of a friendly match's scorecard in "scorebook\friendlies", numbered after the
// scorecards already there.
ScorebookSave friendlySave(const MatchRecord& record);

// A new career: the scorebook of the career given up is moved aside, to "scorebook-<its start
// date as yyyy-mm-dd>" (with "-2", "-3" ... after it when that is taken), never deleted. The
// date is career.txt's, else `oldStartDate` (the old user record's), else "undated". Nothing is
// done without a scorebook. Returns the new name, or empty.
std::string moveScorebookAside(const std::string& oldStartDate, FileError& error);

}  // namespace kav
