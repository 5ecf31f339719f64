#pragma once
// The squad-selection screen (menu item 2), SELECT YOUR SQUAD FOR THE NEXT TOURNAMENT, and the
// cursor the arrow keys move on it. The categories it goes through are in
// career_menu/squad_categories.h.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// Menu item 2: the squad-selection screen, category by category; returns when all four are
// confirmed with their quotas met, after rebuilding the squad list. Switches the arrow-key events
// on while a category's list is on the screen with `setArrowKeyEvents` of common/ui/prompts.h (the
// same switch of the Up and Down traps as in the tournament program).
void runSquadSelection(ScreenServices& s, CareerState& state);

// Moves the squad-selection cursor by d (-1 up, +1 down), wrapping within the category. Called by
// the Up and Down arrow-key events while they are enabled.
void moveCursor(ScreenServices& s, CareerState& state, int d);

}  // namespace kav
