/*
 * Both functions split one draw at a half: 0.49 gives true, 0.5 gives false.
 */
#include "match/rules/toss.h"

#include "common/files/numbers.h"

namespace kav {

bool computerWinsToss(const RandomDraw& random) { return floorInt16(2.0f * random()) == 0; }

bool computerElectsToBat(const RandomDraw& random) { return random() < 0.5f; }

}  // namespace kav
