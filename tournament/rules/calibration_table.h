#pragma once
// The game's own calibration table: World Cup matches between the shipped sides played by the
// simulation the game uses for the matches of other teams, and the figures a reader of one-day
// cricket checks a simulator by: the mean first-innings total and wickets, the run rate in overs
// 1-10, 11-40 and 41-50, the share of ties and the share won by the side with the better rating.
#include <array>
#include <string>

#include "common/rules/random_draw.h"
#include "match/rules/match_context.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

struct CalibrationTally {
  int matches = 0;
  long long firstInningsRuns = 0;
  long long firstInningsWickets = 0;
  std::array<long long, 3> phaseRuns{};   // overs 1-10, 11-40, 41-50, both innings
  std::array<long long, 3> phaseBalls{};
  int ties = 0;
  int ratedApart = 0;  // decided matches between sides of different rating
  int betterRatedWon = 0;
};

// A run of the table: the nine sides as the data files give them, in a World Cup.
void beginCalibration(TournamentRun& run);

// Plays the next match of the run over the match's context (the sides and the fixture): two
// different sides drawn at random, their squads' fitness and form drawn afresh every 31 matches
// (a World Cup's worth) from the save set's squads through the selection list, their match
// ratings at the run's level, the simulated match; then its figures into the tally.
void playCalibrationMatch(SaveSetContents& save, TeamSelectionList& selection, const TournamentRun& run,
                          MatchContext& game, const RandomDraw& random, CalibrationTally& tally);

// The figures of one finished simulated match into the tally (a lower team rating is the
// better side).
void tallyCalibrationMatch(CalibrationTally& tally, const MatchState& m, const Teams& teams);

// The table as printed, one figure a line.
std::string calibrationTableText(const CalibrationTally& tally, int oversPerInnings, const std::string& seedText);

}  // namespace kav
