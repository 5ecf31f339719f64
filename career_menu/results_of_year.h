#pragma once
// After a tournament: the results of the year just finished, each of its tournaments laid out by
// its shape, and the frame they share.
#include "career_menu/rules/career_state.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"

namespace kav {

// After a tournament, when the new year is 2, 3 or 4: the results of the year just finished, then
// waits for any key. Year 1's quick results are taken as `simulateYearOne` decided and booked them
// before (not used for the other years); nothing is decided or booked here.
void showResultsOfYear(ScreenServices& s, const CareerState& state, const YearOneResults& yearOne);
// Year 1's quick results decided and booked, then drawn.
void showResultsOfYearOne(ScreenServices& s, CareerState& state, const RandomDraw& random);
// The results of year `year` drawn without waiting: each tournament the year holds at the row
// its descriptor gives, those the career menu decided from `decided`.
void drawResultsOfYear(ScreenServices& s, const CareerState& state, int year, const YearOneResults& decided);

// The layouts of one tournament's results, its title at `row`: the leagues and the knock-out the
// tournament program played (from the position file) and the tournaments decided at once.
void drawLeagueResults(ScreenServices& s, const CareerState& state, int kind, int row);
void drawGroupsResults(ScreenServices& s, const CareerState& state, int kind, int row);
void drawLeagueAndFinalResults(ScreenServices& s, const CareerState& state, int kind, int row);
void drawKnockOutResults(ScreenServices& s, const CareerState& state, int kind, int row);
void drawQuickKnockOutResults(ScreenServices& s, const CareerState& state, int kind, int row, const QuickResults& results);
void drawQuickLeagueAndFinalResults(ScreenServices& s, const CareerState& state, int kind, int row,
                                    const QuickResults& results);

// The frame the three screens share. Text mode, 7 on 1, cleared; the heading naming the year at
// row 2.
void drawResultsHeading(ScreenServices& s, int year);
// The kind's title in 15 on 2 at the place; the results that follow are on background 1.
void printTournamentTitle(ScreenServices& s, const CareerState& state, int row, int column, int kind,
                          bool endLine = false);
// Points of a league line: 2 per win and 1 per draw.
int leaguePoints(const LeagueRow& row);

}  // namespace kav
