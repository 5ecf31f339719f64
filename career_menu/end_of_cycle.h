#pragma once
// The end of the four-year cycle after the World Cup: the last table and averages, then the
// cycle's tables cleared for the new draw.
#include "career_menu/rules/career_state.h"
#include "common/screen/screen_services.h"

namespace kav {

// After the World Cup (the program started after a tournament with the new year 1): shows the
// table and waits for a key, shows the averages screen until the user leaves it, then clears
// InternationalTable, LeagueTable, YearDraw, StandingsOrder and FixtureTable and the squad's
// recent statistics and recent HighScoreText. The caller makes the new draw afterwards.
void showEndOfCycle(ScreenServices& s, CareerState& state);
// Its screens alone, over the cycle as it stood before the clearing.
void showEndOfCycleScreens(ScreenServices& s, CareerState& state);

// The clearing: InternationalTable, LeagueTable, YearDraw, StandingsOrder and every FixtureTable
// entry to 0, and the squad's figures since the last World Cup (recent block and its high score)
// cleared. Career figures, CaptainRecord and the holders stay.
void closeCycle(CareerState& state);

}  // namespace kav
