#pragma once
// The records the data files and the save set fill: `PlayerRecord` (one player of the user's
// squad), `TeamRecord` (one national team) and the tables the programs share through the files.
// Every table has a fixed size; where the game numbers from 1 (players 1-25, places 1-11,
// grounds 1-4, squad list positions 1-16) entry 0 is left unused so the game's numbers index
// the table directly.
#include <array>
#include <cstddef>
#include <string>

#include "common/files/numbers.h"

namespace kav {

constexpr int kTeamCount = 9;          // team index 0..8
// The six tournament kinds. A kind indexes every per-kind table of the save set (venue names,
// holders, overs, league tables, fixtures); what each kind is and how it is played is its
// descriptor in common/rules/tournament_kinds.h.
constexpr int kKindWestIndies = 0;     // a league of five
constexpr int kKindSouthAfrica = 1;    // semi-finals and a final
constexpr int kKindEngland = 2;        // the three-match series
constexpr int kKindAustralia = 3;      // a league of three and a final
constexpr int kKindIndiaPakistan = 4;  // two groups of three, semi-finals and a final
constexpr int kKindWorldCup = 5;       // a league of eight in seven weeks, semi-finals and a final
constexpr int kKindCount = 6;
constexpr int kVenueKindCount = 5;     // kinds 0..4 have their own grounds; the World Cup none
// The World Cup's title: kinds 0..4 take theirs from the master statistics, the World Cup has
// this one, set with the master statistics' fresh contents and never read from a file.
inline constexpr const char* kWorldCupTitle = " WORLD CUP ";
constexpr int kSquadSize = 25;         // players 1..25
constexpr int kStatsPerBlock = 10;
constexpr int kStatCount = 30;         // three blocks: 0-9 recent, 10-19 tournament, 20-29 career
constexpr int kRecentBlock = 0;
constexpr int kTournamentBlock = 1;
constexpr int kCareerBlock = 2;
constexpr int kElevenSize = 11;        // places 1..11
constexpr int kGroundCount = 4;        // grounds 1..4
constexpr int kFixtureCount = 31;      // fixtures 0..30; 28, 29 semi-finals, 30 final
constexpr int kLeagueFixtureCount = 28;
constexpr int kFirstSemiFinal = 28;
constexpr int kSecondSemiFinal = 29;
constexpr int kFinal = 30;
constexpr int kYearDrawSize = 27;      // 9 draw positions for each of years 1..3
constexpr int kStandingsRows = 31;
constexpr int kStandingsColumns = 7;
constexpr int kSavedStandingsRows = 5; // only places 0..4 travel in the position file
constexpr int kSquadListSize = 16;     // positions 1..16
constexpr int kRecordTextCount = 5;
constexpr int kFieldPlacingCount = 5;
constexpr int kFieldFigureCount = 13;
constexpr int kHistoryLineCount = 7;
constexpr int kPhraseCount = 53;       // commentary phrases 0..52
constexpr int kPhrasePairCount = 16;   // eight pairs of entries of the stroke selection table
// An entry X of the selection table picks phrase kStrokePhraseBase + X as the middle of a stroke's
// commentary, so X may run only as far as the last phrase of the table.
constexpr int kStrokePhraseBase = 17;
constexpr int kMaxStrokeSelection = kPhraseCount - 1 - kStrokePhraseBase;  // 35
constexpr int kMaxOvers = 99;          // the scoreboard shows the overs of an innings in two digits
constexpr int kSquadMarkChosen = 15;   // among the 16 chosen for the next tournament
constexpr int kSquadMarkNotChosen = 14;
constexpr int kMaxUserYear = 4;
constexpr int kMaxLevel = 5;
constexpr int kMaxSpeedCount = 30000;
constexpr int kMaxCount = 32767;        // a count of matches, balls or runs in the tables
// A player's skills: batting 1..20, bowling 0..20 (0 for a player who does not bowl).
constexpr int kMinBatting = 1;
constexpr int kMaxSkill = 20;
// A statistic of a block counts innings, runs, overs or wickets: never below 0, and at most the
// largest number the files write exactly (seven significant digits). The wickets of the best
// bowling are those of one innings, 0..10.
constexpr double kMaxStatistic = 9999999.0;
constexpr double kMaxBestWickets = 10.0;
// The longest texts of the teams: a team's name and a captain's (a column of the tables is 22
// characters wide; the user's own name, the captain of the user's team, has at most 13).
constexpr std::size_t kMaxTeamNameLength = 20;
constexpr std::size_t kMaxCaptainNameLength = 20;
constexpr std::size_t kMaxMacroLength = 2048;  // the drawing macro of a grounds map
constexpr std::size_t kMaxResultLineLength = 80;

// Ten statistics per block, three blocks per player (see kStatCount): 0 innings batted, 1 times
// out, 2 runs, 3 innings of 50 or more, 4 overs bowled, 5 runs conceded, 6 wickets, 7 innings
// with 5 wickets or more, 8 wickets of the best bowling, 9 runs of the best bowling.
using PlayerStats = std::array<Real, kStatCount>;
constexpr int kStatInnings = 0;
constexpr int kStatTimesOut = 1;
constexpr int kStatRuns = 2;
constexpr int kStatFifties = 3;
constexpr int kStatOversBowled = 4;
constexpr int kStatRunsConceded = 5;
constexpr int kStatWickets = 6;
constexpr int kStatFiveWickets = 7;
constexpr int kStatBestWickets = 8;
constexpr int kStatBestRuns = 9;
// Highest-score text of each block: the runs with a leading blank, then " " when out or
// " not out " when not (" 87 not out ").
using HighScoreText = std::array<std::string, 3>;

struct PlayerRecord {
  std::string name;
  std::string countyClub;
  std::string description;
  Int16 batting = 0;
  Int16 bowling = 0;   // 0 for a player who does not bowl
  Int16 fitness = 0;   // 0..20, set by the tournament program; not saved
  Int16 form = 0;      // 0..20, set by the tournament program; not saved
  PlayerStats playerStats{};
  HighScoreText highScoreText{};
  Int16 squadMark = 0; // kSquadMarkChosen or kSquadMarkNotChosen once a squad has been picked
  bool operator==(const PlayerRecord&) const = default;
};

// The user's squad: players 1..25 at their own numbers; entry 0 is unused.
using Squad = std::array<PlayerRecord, kSquadSize + 1>;

// Won, lost, drawn, World Cups won, tournaments won.
using CaptainRecord = std::array<Int16, 5>;
constexpr int kCaptainWon = 0;
constexpr int kCaptainLost = 1;
constexpr int kCaptainDrawn = 2;
constexpr int kCaptainWorldCups = 3;
constexpr int kCaptainTrophies = 4;
// International matches won, lost, drawn since the start of the four-year cycle.
using InternationalRow = std::array<Int16, 3>;
// Won, lost, drawn, balls faced, runs scored in the league of one tournament kind.
using LeagueRow = std::array<Int16, 5>;
constexpr int kLeagueWon = 0;
constexpr int kLeagueLost = 1;
constexpr int kLeagueDrawn = 2;
constexpr int kLeagueBallsFaced = 3;
constexpr int kLeagueRunsScored = 4;

struct ElevenPlayer {
  std::string name;
  Int16 batting = 0;
  Int16 bowling = 0;
  bool operator==(const ElevenPlayer&) const = default;
};

struct TeamRecord {
  std::string teamName;
  std::string captainName;   // for the user's team the user's name
  Int16 teamRating = 0;      // lower is stronger
  Int16 worldCupVenues = 0;  // kind 0..4 whose grounds a World Cup hosted by this team uses
  CaptainRecord captainRecord{};
  InternationalRow internationalTable{};
  std::array<LeagueRow, kKindCount> leagueTable{};
  std::array<ElevenPlayer, kElevenSize + 1> eleven{};  // places 1..11 in batting order
  bool operator==(const TeamRecord&) const = default;
};

using Teams = std::array<TeamRecord, kTeamCount>;

// Highest team score, lowest team score, highest individual score, best-bowling wickets,
// best-bowling rest (" for 19 " and the bowler's name).
using RecordTexts = std::array<std::string, kRecordTextCount>;
constexpr int kRecordHighestTeamScore = 0;
constexpr int kRecordLowestTeamScore = 1;
constexpr int kRecordHighestScore = 2;
constexpr int kRecordBestBowlingWickets = 3;
constexpr int kRecordBestBowlingRest = 4;

// The master statistics ("kav.dat", copied to "kavsaves\kav.sav") apart from the team fields,
// which fill `TeamRecord`.
struct MasterStats {
  MasterStats();
  RecordTexts allTimeRecords{};
  // Per kind: entry 0 the tournament's title, 1..4 its grounds. Kind 5 has only its title,
  // " WORLD CUP ", fixed in the programs.
  std::array<std::array<std::string, kGroundCount + 1>, kKindCount> venueNames{};
  std::array<std::string, kKindCount> holderName{};         // current champions of each kind
  std::array<std::string, kKindCount> unusedHistoryText{};  // kept so the file is written whole
  std::array<RecordTexts, kKindCount> kindRecords{};
  std::array<Int16, kKindCount> oversOfKind{};
  bool operator==(const MasterStats&) const = default;
};

// Where one ground stands on its grounds map.
struct GroundMark {
  Int16 labelRow = 0;     // text row 1..25
  Int16 labelColumn = 0;  // text column 1..80
  Int16 markerX = 0;      // pixel 0..639
  Int16 markerY = 0;      // pixel 0..349
  bool operator==(const GroundMark&) const = default;
};

struct GroundsMap {
  std::string title;  // the country's name
  std::string macro;  // drawing macro of the map
  std::array<GroundMark, kGroundCount + 1> grounds{};  // grounds 1..4
  bool operator==(const GroundsMap&) const = default;
};

struct ScreenPoint {
  Int16 x = 0;  // 0..639
  Int16 y = 0;  // 0..349
  bool operator==(const ScreenPoint&) const = default;
};

struct FieldPlacing {
  std::string name;
  std::string description;
  std::array<ScreenPoint, kFieldFigureCount> positions{};  // 0 bowler, 1 keeper, 2..12 fielders
  bool operator==(const FieldPlacing&) const = default;
};

// The match data "kavmatch.dat" apart from the elevens, which fill `TeamRecord`.
struct MatchData {
  std::array<FieldPlacing, kFieldPlacingCount> fieldPlacings{};
  std::array<GroundsMap, kKindCount> groundsMaps{};  // kinds 0..4; kind 5 uses a host's map
  std::array<std::array<std::string, kHistoryLineCount>, kKindCount> historyLines{};
  std::array<std::string, kPhraseCount> commentary{};
  // The stroke selection table: entry X picks phrase 17 + X, so X is 0..kMaxStrokeSelection.
  std::array<Int16, kPhrasePairCount> phrasePairs{};
  bool operator==(const MatchData&) const = default;
};

// The user record "kavsaves\user.sav".
struct UserRecord {
  Int16 year = 0;        // 0 for a career the menu program has not entered, else 1..4
  Int16 resumeFlag = 0;  // 1 written by the launcher, 0 by the menu program
  Int16 speedCount = 0;  // 1..30000
  Int16 userTeam = 0;    // 0..8
  Int16 level = 0;       // 1..5, 5 the hardest
  Int16 soundOn = 0;     // -1 on, 0 off
  std::string versionText;
  std::string startDate;  // "mm-dd-yyyy"
  std::string userName;   // the captainName of the user's team
  bool operator==(const UserRecord&) const = default;
};

// [kind][fixture][side]: team index of side 0 or 1; after a knock-out match side 0 is the winner.
using FixtureTable = std::array<std::array<std::array<Int16, 2>, kFixtureCount>, kKindCount>;
// [position][column]. Column 0 doubles as the sort buffer of the squad, averages and career
// screens, so its entries may be player numbers 1..25 as well as team indexes; a screen that
// takes a team from it checks the value (see `isTeamIndex`).
using StandingsOrder = std::array<std::array<Int16, kStandingsColumns>, kStandingsRows>;

// What the position file "kavsaves\kav.pos" holds apart from the team tables (CaptainRecord,
// InternationalTable, LeagueTable), the champions (MasterStats::holderName) and the squad's
// recent block, which it fills in their own records.
struct PositionData {
  Int16 nonQualifier = 0;  // -1 while none
  Int16 tableLeader = 0;   // -1 while none
  Int16 excludedCount = 0;
  std::array<std::string, 2> resultLines{};
  std::array<Int16, kSquadListSize + 1> squadList{};  // positions 1..16: player numbers 1..25
  FixtureTable fixtureTable{};
  std::array<Int16, kYearDrawSize> yearDraw{};
  std::array<Int16, kFixtureCount> groundOfMatch{};  // ground 1..4 of each fixture
  StandingsOrder standingsOrder{};
  bool operator==(const PositionData&) const = default;
};

// Everything the save set and the data files hand to a program.
struct SaveSetContents {
  UserRecord user;
  Teams teams{};
  Squad squad{};
  MasterStats master;
  PositionData position;
  MatchData match;  // read by the tournament program only
  bool operator==(const SaveSetContents&) const = default;
};

inline bool isTeamIndex(int value) { return value >= 0 && value < kTeamCount; }

// The highest value statistic `s` of a block (0..9) may hold; the lowest is 0.
inline double maxStatistic(int s) { return s == kStatBestWickets ? kMaxBestWickets : kMaxStatistic; }

}  // namespace kav
