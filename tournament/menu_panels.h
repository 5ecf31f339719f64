#pragma once
// The areas of the tournament menu screen: the venue map on the left, the champions and history
// panel, the fixtures panel and the current table on the right, and the whole-screen World Cup
// fixtures and results grid.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void drawVenueMap(ScreenServices& s, const TournamentState& t);
// Ends by waiting for any key.
void drawChampionsPanel(ScreenServices& s, const TournamentState& t);
void drawFixturesPanel(ScreenServices& s, const TournamentState& t);
// Ranks the table first and sets `userQualifies` from the user's team's place.
void drawCurrentTable(ScreenServices& s, TournamentState& t);
void drawWorldCupGrid(ScreenServices& s, const TournamentState& t);

}  // namespace kav
