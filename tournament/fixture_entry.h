#pragma once
// A fixture as the tournament menu's panels list it: its colour, its teams' names and its result.
#include <string>

#include "common/ui/text_screen.h"
#include "tournament/rules/tournament_state.h"

namespace kav::panel {

// A fixture line is red when the user's team plays in it, green otherwise.
inline int fixtureColour(const TournamentRun& run, const SaveSetContents& save, int fixture) {
  const auto& sides = stageFixtures(save.position, run)[fixture];
  return sides[0] == run.userTeam || sides[1] == run.userTeam ? kRed : kGreen;
}

inline const std::string& fixtureTeamName(const TournamentRun& run, const SaveSetContents& save, int fixture, int side) {
  return teamNameOf(save.teams, stageFixtures(save.position, run)[fixture][side]);
}

inline int fixtureResult(const StageTables& stage, int fixture) {
  return stage.matchResult[fixture];
}

}  // namespace kav::panel
