#pragma once
// The year-end table after year 3: who qualifies for the World Cup, who misses it, and the end
// of the career when the user's team is last.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// After the results of year 3 (the program started after a tournament with the new year 4):
// sorts and shows the international table; when the user's team is last, prints the sack
// message, waits for a key, shows the averages screen and the career page, deletes "user.sav"
// (a failure reported as a failed save is, and the program ended) and returns true; the caller
// then ends the program without saving.
// Otherwise prints the qualification line naming the team in last place, sets `nonQualifier`
// (last place) and `tableLeader` (first place), waits for a key and returns false.
bool showYearEndTable(ScreenServices& s, CareerState& state);

// The pieces of the year-end table, in the order the start-up after a tournament takes them:
// the decision (the table's order, and when the user qualifies `nonQualifier` and `tableLeader`
// set; StandingsOrder is left as it is), the end of the career (user.sav deleted; a failure
// reported and the program ended), and the screens (the table, then the qualification line or the sack message with
// the averages screen and the career page).
struct Qualification {
  int first = 0;  // the team on top of the table
  int last = 0;   // the team in last place
  bool dismissed = false;
};
Qualification decideQualification(CareerState& state);
void dismissCareer(ScreenServices& s);
void showQualification(ScreenServices& s, CareerState& state, const Qualification& q);

}  // namespace kav
