#pragma once
// What a finished match leaves in the career's statistics: the players' figures and high
// scores in each scope, and the record texts of each kind.
#include "tournament/rules/tournament_state.h"

namespace kav {

// The figures of the match just played (the fixture's sides) booked in every scope of the
// run's kind: the players' statistics, the other teams' World Cup figures and the record texts.
void updateStatistics(const TournamentRun& run, const TeamSheets& sides, const MatchState& match, StageTables& stage,
                      SaveSetContents& save, OtherTeamFigures& otherTeamFigures);

}  // namespace kav
