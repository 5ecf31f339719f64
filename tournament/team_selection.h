#pragma once
// The team-selection screen (menu item 2) and the highlight lists the Up and Down keys move:
// team selection (kind 1), field placings (kind 2) and risk levels (kind 3).
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void showTeamSelection(ScreenServices& s, TeamSelectionList& selection, const SaveSetContents& save, int userTeam);

// Run by the Up (-1) and Down (+1) traps, and with 0 to redraw the current row.
void moveHighlight(ScreenServices& s, TournamentState& t, int delta);

}  // namespace kav
