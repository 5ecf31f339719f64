#pragma once
// What each year of the cycle plays: the England series (year 1), two stages (years 2 and 3),
// the World Cup (year 4).
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// The three-match series between draw positions 0 and 1 of year 1, its result lines kept in
// the position file for the career menu.
void playSeries(ScreenServices& s, TournamentState& t);

// The two stages of year 2 (kinds 4, then 3) or year 3 (kinds 0, then 1).
void playTwoStages(ScreenServices& s, TournamentState& t);

// The seven weeks of the World Cup, its semi-finals and final, and the menu after it.
void playWorldCup(ScreenServices& s, TournamentState& t);

}  // namespace kav
