#pragma once
// The screens and steps the main menu reaches: the year-end table with qualification or
// dismissal, the end of the cycle, squad selection with the squad list and the domestic
// averages, the averages screen and the career page. The menu flow (career_menu_flow.cpp) calls
// them in the order of the cycle; each is defined in its own file of this directory.
#include "career_menu/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// After the results of year 3 (the program started after a tournament with the new year 4):
// sorts and shows the international table; when the user's team is last, prints the sack
// message, waits for a key, shows the averages screen and the career page, deletes "user.sav"
// (a failure ignored) and returns true; the caller then ends the program without saving.
// Otherwise prints the qualification line naming the team in last place, sets `nonQualifier`
// (last place) and `tableLeader` (first place), waits for a key and returns false.
bool showYearEndTable(ScreenServices& s, CareerState& state);

// The pieces of the year-end table, in the order the start-up after a tournament takes them:
// the decision (the table's order, and when the user qualifies `nonQualifier` and `tableLeader`
// set; StandingsOrder is left as it is), the end of the career (user.sav deleted, a failure
// ignored), and the screens (the table, then the qualification line or the sack message with
// the averages screen and the career page).
struct Qualification {
  int first = 0;  // the team on top of the table
  int last = 0;   // the team in last place
  bool dismissed = false;
};
Qualification decideQualification(CareerState& state);
void dismissCareer(CareerState& state);
void showQualification(ScreenServices& s, CareerState& state, const Qualification& q);

// After the World Cup (the program started after a tournament with the new year 1): shows the
// table and waits for a key, shows the averages screen until the user leaves it, then clears
// InternationalTable, LeagueTable, YearDraw, StandingsOrder and FixtureTable and the squad's
// recent statistics and recent HighScoreText. The caller makes the new draw afterwards.
void showEndOfCycle(ScreenServices& s, CareerState& state);
// Its screens alone, over the cycle as it stood before the clearing.
void showEndOfCycleScreens(ScreenServices& s, CareerState& state);

// Sorts the international table into StandingsOrder column 0 and draws its screen; does not
// wait for a key (the callers do). Menu item 4.
void showInternationalTable(ScreenServices& s, CareerState& state);

// Marks the default squad: every player 15 except 7, 8, 13, 14, 19, 20, 21, 22 and 25 (14).
void resetToDefaultSquad(CareerState& state);

// Builds SquadList positions 1..16 from the SquadMarks, with the exchanges that put the
// first eleven into batting order.
void buildSquadList(CareerState& state);

// Makes up the domestic batting and bowling averages of players 1..25 from their skills, with
// fresh random draws (s.randomUnit()). Run once at main-menu entry.
void generateDomesticAverages(ScreenServices& s, CareerState& state);

// Menu item 2: the squad-selection screen, category by category; returns when all four are
// confirmed with their quotas met, after rebuilding the squad list. Switches the arrow-key events
// on while a category's list is on the screen with `setArrowKeyEvents` of common/ui/prompts.h (the
// same switch of the Up and Down traps as in the tournament program).
void runSquadSelection(ScreenServices& s, CareerState& state);

// Moves the squad-selection cursor by d (-1 up, +1 down), wrapping within the category. Called by
// the Up and Down arrow-key events while they are enabled.
void moveCursor(ScreenServices& s, CareerState& state, int d);

// Menu item 5 (and at dismissal and the end of the cycle): the user's batting or bowling averages,
// career or since the last World Cup; returns when the user presses "C".
void showAveragesScreen(ScreenServices& s, CareerState& state);

// Menu item 6 (and at dismissal): trophy, holders, the user's records line, all-time records and
// the captains' table; waits for any key.
void showCareerPage(ScreenServices& s, CareerState& state);

// ---- provided by the menu flow (career_menu_flow.cpp) ----

// Defines the Up and Down arrow-key events, which call moveCursor(s, state, -1 or +1). They start
// disabled. Run once at start-up.
void defineArrowKeyEvents(ScreenServices& s, CareerState& state);

}  // namespace kav
