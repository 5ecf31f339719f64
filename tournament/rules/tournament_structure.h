#pragma once
// What a stage of a tournament is: the stage settings and fixtures of each kind, the shuffle of
// a league's fixtures, the booking of a result in every table, the ranking of a league table,
// the World Cup's semi-final pairs, the champion and the merge of the records; and the quick
// decision of a match between two other teams outside the World Cup.
#include "common/rules/random_draw.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// The run's constant tables: the risk-level names, the record labels, the World Cup's title.
void buildConstantTables(std::array<std::string, kRiskLevelCount>& riskLevelNames,
                         std::array<std::string, 4>& recordLabels);

// Sets the stage settings of the kind and builds its fixtures from the year's draw; clears
// `championsShown`.
void setupStage(TournamentRun& run, PositionData& position, int kind);

// The league shuffle of a stage run: ten exchanges of two fixtures of the shuffle range (in
// kind 4 the user's group only; the range's last fixture never moves). Nothing in kind 1.
void shuffleStageFixtures(PositionData& position, const TournamentRun& run, const RandomDraw& random);

// Books the result of fixture `currentMatch` from the match's totals: winner, loser, drawn,
// MatchResult, InternationalTable, CaptainRecord and (league fixtures only) LeagueTable; a
// knock-out's winner moves to side 0 of its fixture, and the series and replays are counted.
void recordResult(TournamentRun& run, StageTables& stage, MatchState& match, SaveSetContents& save);

// Fills the StandingsOrder columns of the current kind by points, then run rate, then draw
// position (team number in the World Cup).
void rankTable(const TournamentRun& run, const Teams& teams, PositionData& position);

// Fixtures 28 and 29 of the World Cup from its table; the user's semi-final is always 28.
void pairWorldCupSemiFinals(PositionData& position, TournamentRun& run);

// The champion's name becomes the kind's holder; its trophies are counted. A drawn series
// (championTeam kNoChampion) records nothing.
void recordChampion(const TournamentRun& run, SaveSetContents& save);

// The user's records of this kind merged into the all-time records.
void mergeRecords(const TournamentRun& run, const StageTables& stage, MasterStats& master);

// A fixture between two other teams outside the World Cup: a total and 50 overs for each side.
void decideQuickly(MatchState& match, const TournamentRun& run, const Teams& teams, const RandomDraw& random);

}  // namespace kav
