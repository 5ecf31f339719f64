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
//   scorebook\career.txt                        the career's name and start date (the menu's
//                                               saves), which names the scorebook when a new
//                                               career moves it aside
//   scorebook\friendlies\                       the scorecards, data files and CSV files of
//                                               friendly matches, numbered there
// Its files are written as entries of the save's all-or-nothing commit (safe_save.h), so that
// it never holds a match the save set does not keep.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/safe_save.h"
#include "match/rules/match_record.h"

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
  // The entries for the save's commit. Other writers of the scorebook add theirs here before
  // the commit: the charts' pictures beside each scorecard (`scorecards` names them, in the
  // order of the matches).
  std::vector<SaveFile> files;
  std::vector<std::string> scorecards;  // the game name of each new match's scorecard
  std::vector<int> numbers;             // the number in the career of each new match
  // False when a file of the scorebook on the disk could not be read whole: then no entry is
  // made (the save set is saved without the scorebook, which is never written over blindly).
  bool ok = true;
};

// A scorecard's plain file name: "0007-y2-ip-f03-england-v-india.txt".
std::string scorecardFileName(const MatchRecord& record, int number);

// The entries of a save that keeps `matches` (in playing order, after those the scorebook
// already holds) with the squad as saved: a scorecard for each match, the three CSV files as
// they stand on the disk with the new rows after the old, and career.csv; with the user record
// (the menu's saves) also career.txt.
// `userTeamName` names the user's team, whose bowlers' part-overs career.csv adds to their
// statistics' whole overs (none without it).
ScorebookSave scorebookSave(std::span<const MatchRecord> matches, const Squad& squad,
                            const UserRecord* user = nullptr, const std::string& userTeamName = {});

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
