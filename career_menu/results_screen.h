#pragma once
// The frame shared by the results screens of years 1, 2 and 3.
#include "career_menu/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// Text mode, 7 on 1, cleared; the heading naming the year at row 2.
void drawResultsHeading(ScreenServices& s, int year);
// The kind's title in 15 on 2 at the place; the results that follow are on background 1.
void printTournamentTitle(ScreenServices& s, const CareerState& state, int row, int column, int kind,
                          bool endLine = false);
// Points of a league line: 2 per win and 1 per draw.
int leaguePoints(const LeagueRow& row);

}  // namespace kav
