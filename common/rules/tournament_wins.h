#pragma once
// What a tournament won changes in the save set, for both programs that decide champions.
#include "common/files/game_records.h"

namespace kav {

// The kind's holder becomes the team and its captain's trophies go up by one. A kind or team out
// of range changes nothing.
void crownWinner(SaveSetContents& save, int kind, int team);

}  // namespace kav
