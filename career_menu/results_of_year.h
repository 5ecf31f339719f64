#pragma once
// After a tournament: the results of the year just finished, one screen for each of years 1, 2
// and 3, and the frame they share.
#include "career_menu/rules/career_state.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"

namespace kav {

// After a tournament, when the new year is 2, 3 or 4: the results of the year just finished, then
// waits for any key. Year 1's quick results are taken as `simulateYearOne` decided and booked them
// before (not used for the other years); nothing is decided or booked here. The screens of the
// single years draw without waiting.
void showResultsOfYear(ScreenServices& s, const CareerState& state, const YearOneResults& yearOne);
// Year 1's quick results decided and booked, then drawn.
void showResultsOfYearOne(ScreenServices& s, CareerState& state, const RandomDraw& random);
void drawResultsOfYearOne(ScreenServices& s, const CareerState& state, const YearOneResults& results);
void showResultsOfYearTwo(ScreenServices& s, const CareerState& state);
void showResultsOfYearThree(ScreenServices& s, const CareerState& state);

// The frame the three screens share. Text mode, 7 on 1, cleared; the heading naming the year at
// row 2.
void drawResultsHeading(ScreenServices& s, int year);
// The kind's title in 15 on 2 at the place; the results that follow are on background 1.
void printTournamentTitle(ScreenServices& s, const CareerState& state, int row, int column, int kind,
                          bool endLine = false);
// Points of a league line: 2 per win and 1 per draw.
int leaguePoints(const LeagueRow& row);

}  // namespace kav
