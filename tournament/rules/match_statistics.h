#pragma once
// What a finished match leaves in the career's statistics: the players' figures and high
// scores in each scope, and the record texts of each kind.
#include "tournament/rules/tournament_state.h"

namespace kav {

void updateStatistics(TournamentState& t);

}  // namespace kav
