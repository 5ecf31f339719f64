#pragma once
// The squad the user takes to a tournament: the default marks of a new year and the squad list
// built from the marks.
#include "career_menu/rules/career_state.h"

namespace kav {

// Marks the default squad: every player 15 except 7, 8, 13, 14, 19, 20, 21, 22 and 25 (14).
void resetToDefaultSquad(CareerState& state);

// Builds SquadList positions 1..16 from the SquadMarks, with the exchanges that put the
// first eleven into batting order.
void buildSquadList(CareerState& state);

}  // namespace kav
