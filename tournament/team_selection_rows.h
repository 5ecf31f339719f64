#pragma once
// The rows of the team-selection screen and its own highlight list (kind 1): one line per
// player of the squad list with the details of the highlighted player.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// Row r (1..16) of the list, the player at squad-list position r, in the colour of his role
// (bright when highlighted); with details, his club, description and recent figures on the right.
void drawPlayerRow(ScreenServices& s, const TeamSelectionList& selection, const SaveSetContents& save, int row,
                   bool highlighted, bool details);

// The team-selection list's highlight moved by delta (-1, 0, +1), wrapping at both ends.
void moveTeamSelectionHighlight(ScreenServices& s, TeamSelectionList& selection, const SaveSetContents& save, int delta);

}  // namespace kav
