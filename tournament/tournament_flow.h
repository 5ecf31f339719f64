#pragma once
// The tournament-and-match program kavtourn.bin: start-up, the year's stages, the World Cup
// week loop, the save at the end of the run and the hand-over to the career menu.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// The whole run; the program's state lives in its body.
void runTournamentProgram(ScreenServices& s);

}  // namespace kav
