#pragma once
// What each year of the cycle plays, by the shape of its first tournament: a series (the England
// series of year 1), stages (years 2 and 3), the weekly league (the World Cup of year 4). Each
// takes the program's draws for the fixtures' shuffle and the matches.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// The three-match series between draw positions 0 and 1 of year 1, its result lines kept in
// the position file for the career menu.
void playSeries(ScreenServices& s, TournamentState& t, const RandomDraw& random);

// The stages of the year, each a tournament its descriptor holds in that year: year 2 India /
// Pakistan, then Australia; year 3 the West Indies, then South Africa.
void playStages(ScreenServices& s, TournamentState& t, const RandomDraw& random);

// The seven weeks of the World Cup, its semi-finals and final, and the menu after it.
void playWorldCup(ScreenServices& s, TournamentState& t, const RandomDraw& random);

}  // namespace kav
