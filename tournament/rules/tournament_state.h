#pragma once
// The tournament program's whole in-memory state for one run, in parts: the save set and data
// files as loaded, the run (TournamentRun), the stage tables, the team-selection list, the team
// sheets and ratings of the nine teams and the fixture being played (both defined with the
// match, which takes a narrow context over them). The program body owns one of these for the
// run; the rules and the screens take the parts they read and change by name (the run, the
// stage, the selection, the sides, the fixture's match, the save set), and only the program's
// flow, the kept run and the hand-over of a match take the whole.
//
// Where the shared tables live:
//   year, userTeam, level, soundOn, speedCount           save.user (copied into year, userTeam, level)
//   teamName, captainName, TeamRating, worldCupVenues, CaptainRecord, InternationalTable,
//   LeagueTable [kind], eleven                            save.teams[team]
//   AllTimeRecords, VenueNames, HolderName, KindRecords, OversOfKind
//                                                         save.master (venueNames[5][0] " WORLD CUP ")
//   FixtureTable, YearDraw, GroundOfMatch, StandingsOrder, SquadList, resultLines,
//   nonQualifier, tableLeader, excludedCount              save.position (copied into the fields)
//   field placings, grounds maps, history lines, phrases save.match
//   the user's 25 players                                 save.squad[1..25]
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "common/rules/highlight_list.h"
#include "common/rules/tournament_kinds.h"
#include "common/screen_types.h"
#include "match/rules/match_context.h"
#include "match/user_match.h"

namespace kav {

constexpr int kNoChampion = 10;  // a drawn series

// Results of `MatchResult`.
constexpr int kNotPlayed = 0;
constexpr int kSideZeroWon = 1;
constexpr int kSideZeroLost = 2;
constexpr int kMatchDrawn = 3;

// Roles on the team-selection screen (also the colour of the player's row).
constexpr int kRoleOther = kMagenta;
constexpr int kRoleWicketKeeper = kGreen;
constexpr int kRoleBowler = kCyan;
constexpr int kRoleDropped = kLightGrey;

// What the tournament menu screen is drawn for (`menuMode`).
enum class MenuMode : int {
  NotSet = 0,      // at start-up, before the first stage
  BeforeMatch = 1, // the match driver is playing a batch: the menu before the user's match
  DrawOnly = 2,    // a stage end draws the screen behind its messages, without items or waiting
  AfterFinal = 3,  // after the World Cup final: "1. Continue"
};

inline constexpr std::array<const char*, 4> kTournamentRecordLabels = {"HTS - ", "LTS - ", "HS  - ", "BB  - "};

// Blocks of `RecordsTable`.
constexpr int kRecentRecords = 0;      // the user's team since the last World Cup
constexpr int kTournamentRecords = 1;  // all teams of the current World Cup

// The World Cup figures of a player of another team (the user's players keep theirs in the
// tournament block of their own `PlayerStats`).
struct TournamentFigures {
  std::array<Real, kStatsPerBlock> stats{};
  std::string highScoreText;
};
// By team and place 1..11 (the user's team's places are unused).
using OtherTeamFigures = std::array<std::array<TournamentFigures, kPlaces>, kTeamCount>;

// The run: where the year's tournaments stand (all zero at start-up unless stated).
struct TournamentRun {
  int year = 0;
  int tournamentKind = 0;
  int stageIndex = 0;
  int userStage = 0;
  int currentMatch = 0;
  int week = 0;
  int batchFirst = 0;
  int batchLast = 0;
  MenuMode menuMode = MenuMode::NotSet;
  int hasTableItem = 0;
  int knockoutKind = 0;
  int groupCount = 0;
  int tableFirst = 0;
  int tableLast = 0;
  int qualifierCount = 0;
  int nonQualifier = -1;
  int excludedCount = 0;
  int tableLeader = -1;
  int venueSet = 0;
  int championsShown = 0;
  int replayFlag = 0;
  int userQualifies = 0;
  int championTeam = 0;
  int seriesWins = 0;
  int seriesDraws = 0;
  int userTeam = 0;
  int level = 1;
  // Drawn replays in a row of the knock-out fixture being played: counted by `recordResult`,
  // so a knock-out between two sides that can only draw is settled in the end (see
  // `decideQuickly`).
  int drawnReplays = 0;

  // The tournament menu: the last item chosen and whether the lower right panel stands at the
  // current table (item 3 flips it) rather than the fixtures.
  int lastMenuChoice = 0;
  bool panelShowsTable = false;
};

// The stage: the results of its fixtures and the record texts.
struct StageTables {
  std::array<Int16, kFixtureCount> matchResult{};  // kNotPlayed .. kMatchDrawn
  // [kRecentRecords or kTournamentRecords][kind]: the five record texts.
  std::array<std::array<RecordTexts, kKindCount>, 2> recordsTable{};
};

// The team-selection list: roles by SquadList position 1..16 (with the roles as they were
// before the screen, for its undo), and the highlight list the arrow keys move.
struct TeamSelectionList : HighlightList {
  std::array<Int16, kSquadListSize + 1> role{};
  std::array<Int16, kSquadListSize + 1> roleBackup{};
};

// The team at draw position p of the given year 1..3.
inline int drawnTeam(const PositionData& position, int drawYear, int p) {
  return position.yearDraw[p + 9 * (drawYear - 1)];
}

// The fixtures of the kind being played.
using StageFixtures = std::array<std::array<Int16, 2>, kFixtureCount>;
inline StageFixtures& stageFixtures(PositionData& position, const TournamentRun& run) {
  return position.fixtureTable[run.tournamentKind];
}
inline const StageFixtures& stageFixtures(const PositionData& position, const TournamentRun& run) {
  return position.fixtureTable[run.tournamentKind];
}

// The tournament program's state for the run, in parts named for what they hold: the run, the
// stage, the team-selection list, the nine teams' sheets and ratings (TeamSheets) and the
// fixture being played (FixtureInPlay), beside the save set and the constant tables. Each part
// is handed on alone by its name (run(), stage(), selection(), sides()); the match takes its
// narrow context (MatchContext) over the sheets, the fixture and the list.
struct TournamentState : TournamentRun, StageTables, TeamSelectionList, TeamSheets, FixtureInPlay {
  SaveSetContents save;

  // Constant tables built at start-up.
  std::array<std::string, kRiskLevelCount> riskLevelNames{};
  std::array<std::string, 4> recordLabels{};

  // World Cup figures of the other teams' players by place 1..11.
  OtherTeamFigures otherTeamFigures{};

  // The records of the run's matches in playing order, which the save at the end of the year
  // writes into the scorebook (a run that ends without that save keeps none of them).
  std::vector<MatchRecord> playedMatches;

  // The ball's animation on the match screen, which only the match's screens draw from and
  // which lasts, as the program does, from one of the user's matches to the next.
  BallAnimation ballAnimation;

  // The tournament menu, which the tournament shows before each of the user's matches. The
  // program body sets it, so the fixture driver needs nothing of the menu's screens.
  std::function<void()> showTournamentMenu;

  // The run kept on the disk after each finished match (kept_run.h): the fingerprint of the
  // save set it belongs to, how many times it has been kept, and the keeping itself, which the
  // program body sets (the batch driver calls it; without it nothing is kept).
  std::uint64_t saveSetIdentity = 0;
  int keptCount = 0;
  std::function<void()> keepRun;
  // Set while a kept run is being carried on: the stages skip what was done before the batch
  // the run was kept in, and the batch driver goes on after its last kept fixture.
  bool resuming = false;
  // A friendly match outside the career: its match screens name no tournament and give no
  // points.
  bool outsideCareer = false;

  // The parts by name, for handing one on to a rule or a screen that takes only it.
  TournamentRun& run() { return *this; }
  const TournamentRun& run() const { return *this; }
  StageTables& stage() { return *this; }
  const StageTables& stage() const { return *this; }
  TeamSelectionList& selection() { return *this; }
  const TeamSelectionList& selection() const { return *this; }
  TeamSheets& sides() { return *this; }
  const TeamSheets& sides() const { return *this; }

  // Shorthands.
  int oversPerInnings() const { return save.master.oversOfKind[tournamentKind]; }
  const std::string& teamName(int team) const { return save.teams[team].teamName; }
  // The team at draw position p of the given year 1..3.
  int drawnTeam(int drawYear, int p) const { return kav::drawnTeam(save.position, drawYear, p); }
  StageFixtures& fixtures() { return stageFixtures(save.position, run()); }
  const StageFixtures& fixtures() const { return stageFixtures(save.position, run()); }
  bool soundOn() const { return save.user.soundOn != 0; }

  // The match's narrow context over this run: its sides, its fixture, its list, and the
  // fixture's overs, label and ground as they stand now.
  MatchContext matchContext();
  // The same for the screens of the user's match, with the ball's animation the run keeps.
  UserMatch userMatch() { return UserMatch(matchContext(), ballAnimation); }
};

// The ground of the fixture being played (empty outside the tables), and the fixture's label
// (a friendly outside the career names no tournament).
const std::string& fixtureGroundName(const TournamentRun& run, const SaveSetContents& save);
FixtureLabel fixtureLabelOf(const TournamentRun& run, const SaveSetContents& save, bool outsideCareer);

}  // namespace kav
