#pragma once
// The names the match screens print: a player by team and batting place and a bowler by bowling
// slot. Anything outside the tables reads as empty.
#include <string>

#include "match/rules/match_context.h"

namespace kav {

const std::string& placeName(const MatchContext& game, int team, int place);
const std::string& bowlerName(const MatchContext& game, int team, int slot);

}  // namespace kav
