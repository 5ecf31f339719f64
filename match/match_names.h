#pragma once
// The names the match screens print: a player by team and batting place, a bowler by bowling
// slot, and the ground of the fixture being played. Anything outside the tables reads as empty.
#include <string>

#include "tournament/rules/tournament_state.h"

namespace kav {

const std::string& placeName(const TournamentState& t, int team, int place);
const std::string& bowlerName(const TournamentState& t, int team, int slot);
const std::string& fixtureGroundName(const TournamentState& t);

}  // namespace kav
