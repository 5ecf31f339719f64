#pragma once
// The World Cup statistics screen (menu item 5): the World Cup's records and the top twelve
// batsmen and bowlers over all teams or the user's team alone; R flips, C returns.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// Ranks the lists into the position's StandingsOrder, as the screen shows them.
void showStatistics(ScreenServices& s, int userTeam, const StageTables& stage, const TeamSheets& sides, SaveSetContents& save,
                    const OtherTeamFigures& otherTeamFigures, const std::array<std::string, 4>& recordLabels);

}  // namespace kav
