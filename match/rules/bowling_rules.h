#pragma once
// Who may bowl the next over: the over limit of a bowling slot and the computer's rotation; the
// computer's field for an over while the user bats.
#include "common/rules/random_draw.h"

namespace kav {

// A slot may bowl another over while its overs are below a fifth of the innings, compared as
// reals (10 overs at most of 50, 4 of 20, 9 of 45 ... and 9 of 47, since 9 < 9.4).
bool belowOverLimit(int oversBowled, int oversPerInnings);

// The user's choice of bowler for the next over: any slot that bowls (1..5 or 7) except the
// bowler of the last over, while it is below the over limit.
bool bowlerMayBowl(int slot, int previousBowler, int oversBowled, int oversPerInnings);

// The slot a key 1..6 picks (6 is slot 7, the player at place 5); 0 for any other key value.
int slotOfBowlerKey(int digit);

// The computer's next bowler: 1, 2, 3, 4, 5, 7, then 1 again.
int nextComputerBowler(int bowler);

// The computer's field setting for an over while the user bats: floor(5 r), one of the five.
int computerFieldSetting(const RandomDraw& random);

}  // namespace kav
