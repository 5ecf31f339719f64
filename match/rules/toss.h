#pragma once
// The toss of the user's match and the computer's choice when it wins: each one draw.
#include "common/rules/random_draw.h"

namespace kav {

// The toss, floor(2 r): 0 goes to the computer's side, 1 to the user's.
bool computerWinsToss(const RandomDraw& random);

// The computer, having won the toss, bats first on a draw below 0.5 and fields otherwise.
bool computerElectsToBat(const RandomDraw& random);

}  // namespace kav
