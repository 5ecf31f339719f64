#pragma once
// A fixture as the tournament menu's panels list it: its colour, its teams' names and its result.
#include <string>

#include "tournament/rules/tournament_state.h"

namespace kav::panel {

// A fixture line is red when the user's team plays in it, green otherwise.
inline int fixtureColour(const TournamentState& t, int fixture) {
  const auto& sides = t.fixtures()[fixture];
  return sides[0] == t.userTeam || sides[1] == t.userTeam ? kRed : kGreen;
}

inline const std::string& fixtureTeamName(const TournamentState& t, int fixture, int side) {
  return t.teamName(t.fixtures()[fixture][side]);
}

inline int fixtureResult(const TournamentState& t, int fixture) {
  return t.matchResult[fixture];
}

}  // namespace kav::panel
