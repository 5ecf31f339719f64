#pragma once
// The international table of the four-year cycle: each team's figures, the order of the table
// and its screen.
#include <array>

#include "career_menu/rules/career_state.h"
#include "common/files/game_records.h"
#include "common/screen/screen_services.h"

namespace kav {

// What the table shows of one team's won, lost and drawn matches.
struct TableFigures {
  int matches = 0;     // won + lost + drawn
  int points = 0;      // 2 a win, 1 a draw
  int difference = 0;  // won - lost
  Real ratio = 0;      // points per match; 0 without a match
  Real percentage = 0; // points as a share of the most a team could have; 0 without a match
};
TableFigures tableFigures(const InternationalRow& row);

// The teams from first to last: more points per match first, then the better difference of wins
// and losses, then the lower team index.
std::array<int, kTeamCount> orderInternationalTable(const Teams& teams);

// The order of the table into StandingsOrder column 0, positions 0 to 8.
void sortInternationalTable(CareerState& state);

// Sorts the international table into StandingsOrder column 0 and draws its screen; does not
// wait for a key (the callers do). Menu item 4.
void showInternationalTable(ScreenServices& s, CareerState& state);

}  // namespace kav
