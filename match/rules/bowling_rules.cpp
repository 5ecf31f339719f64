/*
 * Decides who bowls an over, and the computer's field, from values the caller passes in; slot 6
 * does not bowl, so key 6 and the rotation go to 7.
 */
#include "match/rules/bowling_rules.h"

#include "common/files/numbers.h"

namespace kav {

bool belowOverLimit(int oversBowled, int oversPerInnings) {
  return static_cast<Real>(oversBowled) < static_cast<Real>(oversPerInnings) / 5.0f;
}

bool bowlerMayBowl(int slot, int previousBowler, int oversBowled, int oversPerInnings) {
  const bool bowls = (slot >= 1 && slot <= 5) || slot == 7;
  return bowls && slot != previousBowler && belowOverLimit(oversBowled, oversPerInnings);
}

int slotOfBowlerKey(int digit) {
  if (digit == 6) return 7;
  return digit >= 1 && digit <= 5 ? digit : 0;
}

int nextComputerBowler(int bowler) {
  // A bowler of 0 gives slot 1, as slot 7 does.
  if (bowler < 5) return bowler + 1;
  if (bowler == 5) return 7;
  return 1;
}

int computerFieldSetting(const RandomDraw& random) { return floorInt16(5.0f * random()); }

}  // namespace kav
