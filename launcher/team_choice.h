#pragma once
// The choice of team at the start of a new career: the list of the nine sides in text mode with
// a highlight moved by the Up and Down key traps and confirmed by the space bar.
#include <array>
#include <string>

#include "common/files/game_records.h"

namespace kav {

class ScreenServices;
class DiskErrorHandler;

// The list shown while the user chooses.
struct TeamList {
  std::array<std::string, kTeamCount> teamName{};
  int selection = 0;
};

// Installs `moveSelection` as the handler of the Up (-1) and Down (+1) traps, left disabled.
void installTeamListTraps(ScreenServices& s, TeamList& list);

// Reads the nine names from "kavteams.dat", shows the list, lets the user move the highlight and
// returns the chosen team index 0-8 when the space bar is pressed.
int chooseTeam(ScreenServices& s, DiskErrorHandler& handler, TeamList& list);

// Moves the highlight one team up (-1) or down (+1), from the first to the ninth and back round.
void moveSelection(ScreenServices& s, TeamList& list, int step);

}  // namespace kav
