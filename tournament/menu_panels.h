#pragma once
// The areas of the tournament menu screen: the venue map on the left, the champions and history
// panel, the fixtures panel and the current table on the right, and the whole-screen World Cup
// fixtures and results grid.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void drawVenueMap(ScreenServices& s, const TournamentRun& run, const SaveSetContents& save);
// Ends by waiting for any key.
void drawChampionsPanel(ScreenServices& s, const TournamentRun& run, const SaveSetContents& save,
                        const std::array<std::string, 4>& recordLabels);
void drawFixturesPanel(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save);
// Ranks the table first and sets `userQualifies` from the user's team's place.
void drawCurrentTable(ScreenServices& s, TournamentRun& run, SaveSetContents& save);
void drawWorldCupGrid(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save);

}  // namespace kav
