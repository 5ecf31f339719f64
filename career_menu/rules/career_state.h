#pragma once
// The career menu's whole in-memory state: everything loaded from the save set, plus the tables
// the menu makes up for itself while it runs. The menu program keeps nothing between runs; what
// it changes goes back to the save set through `saveMenuSaveSet` (user record and position file).
//
// Where each table lives:
//   year, resumeFlag, speedCount, userTeam, level, soundOn, versionText, startDate
//                                     save.user
//   captainName, teamName, TeamRating, CaptainRecord, InternationalTable, LeagueTable
//                                     save.teams[team]
//   VenueNames, HolderName, OversOfKind, AllTimeRecords
//                                     save.master (venueNames[5][0] is " WORLD CUP ")
//   nonQualifier, tableLeader, resultLines, SquadList, FixtureTable, YearDraw, GroundOfMatch,
//   StandingsOrder                    save.position
//   the user's 25 players (names, skills, PlayerStats, HighScoreText, SquadMark)
//                                     save.squad[1..25]
#include <array>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "match/rules/match_record.h"

namespace kav {

constexpr int kRecordLabelCount = 4;
constexpr int kDomesticBatting = 0;
constexpr int kDomesticBowling = 1;

// The labels of the all-time records on the career page, in the program's constant table.
inline constexpr std::array<const char*, kRecordLabelCount> kRecordLabelTexts = {"HTS - ", "LTS - ", "HS  - ",
                                                                                 "BB  - "};

struct CareerState {
  SaveSetContents save;

  // Made up afresh at every main-menu entry from the players' skills; never saved.
  // [player 1..25][kDomesticBatting or kDomesticBowling]; entry 0 unused.
  std::array<std::array<Real, 2>, kSquadSize + 1> domesticAverages{};

  // Read from the constant table at start-up (kRecordLabelTexts).
  std::array<std::string, kRecordLabelCount> recordLabels{};

  // Set when an operation failed and was skipped; the menu carries on and never consults it.
  bool errorFlag = false;

  // The records of the matches the menu itself decided (the year-1 quick results), which its
  // next save writes into the scorebook.
  std::vector<MatchRecord> playedMatches;

  // Shorthands for the fields every screen needs.
  int year() const { return save.user.year; }
  int userTeam() const { return isTeamIndex(save.user.userTeam) ? save.user.userTeam : 0; }
  const std::string& teamName(int team) const { return save.teams[team].teamName; }
  TeamRecord& team(int team) { return save.teams[team]; }
  const TeamRecord& team(int team) const { return save.teams[team]; }
  PositionData& position() { return save.position; }
  const PositionData& position() const { return save.position; }

  // ---------------------------------------------------------------------------------------------
  // Squad selection, table and career page
  // (fields of the squad-selection screen, the international table and the career page go here)
  // ---------------------------------------------------------------------------------------------

  // The squad-selection list on the screen: positions squadListLow..squadListHigh of
  // StandingsOrder column 0 (the players of the current category in the displayed order) and the
  // highlighted position, which the arrow-key events move.
  int squadListLow = 1;
  int squadListHigh = 8;
  int squadCursor = 1;
};

}  // namespace kav
