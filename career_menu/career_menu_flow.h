#pragma once
// The career menu program: start-up, the year of the cycle, the main menu and its keys, quitting
// with a save, and the hand-over to the tournament program.
#include "career_menu/rules/career_state.h"
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"

namespace kav {

// The whole program: ends by starting "kavtourn.bin" or by ending the program.
[[noreturn]] void runCareerMenu(ScreenServices& s);

// Start-up after the arrow-key events are defined: labels, the save set with the
// year rule, and after a tournament the year's quick results, qualification or dismissal, the
// end of the cycle, the new draw of year 1 and the squad list, saved at once, then the screens
// that show them (results, table, qualification or the sack, end of cycle). Returns when the main
// menu is next.
void startCareerMenu(ScreenServices& s, CareerState& state, const RandomDraw& random);

// The main menu: its entry steps (domestic averages, World Cup fixtures in year 4, grounds), then
// the menu loop. Returns never: item 1 hands over, quit ends the program.
[[noreturn]] void runMainMenu(ScreenServices& s, CareerState& state, const RandomDraw& random);

// Writes the user record (resume flag 0, or 1 for the save that takes in a tournament) and the
// position file. A save that failed is reported (what was saved, what the disk holds) and the
// program ends: nothing is shown or played from a position that is not on the disk.
void saveCareer(ScreenServices& s, CareerState& state, Int16 resumeFlag = 0);

// Defines the Up and Down arrow-key events, which call moveCursor(s, state, -1 or +1) of the
// squad-selection screen. They start disabled. Run once at start-up.
void defineArrowKeyEvents(ScreenServices& s, CareerState& state);

// Loads the save set. When a file of it is damaged, nothing is written over it: the report
// names the file and field, the file is set aside, and the load is made again from the previous
// generation when one was kept. A file that could not be read for the moment, and a damaged file
// of the game's data, are reported and nothing is written or set aside. False when there is no
// whole save set to go on from (the program then ends without writing).
bool takeSaveSet(ScreenServices& s, CareerState& state);

// ---- the main menu's screen ----

// The field, the title, the year and the items, on the graphics page.
void drawMainMenu(ScreenServices& s, const CareerState& state);
// One step of the ball animation at phase a: two mirror-image red balls, then a delay of 30.
void drawMenuBalls(ScreenServices& s, Real phase);
// Where the ball of phase a stands (the left one is 640 - x).
struct BallPlace {
  int x = 0;
  int y = 0;
};
BallPlace menuBallPlace(Real phase);
// The level line of row 17 and the sound line of row 18 after L and S.
void showLevel(ScreenServices& s, const CareerState& state);
void showSound(ScreenServices& s, const CareerState& state);

}  // namespace kav
