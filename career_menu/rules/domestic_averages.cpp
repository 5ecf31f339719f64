// The domestic averages shown beside the international figures on the squad-selection screen:
// made up from each player's skills with a fresh draw at every main-menu entry, never saved.
#include "career_menu/rules/domestic_averages.h"

#include <cmath>

namespace kav {

void generateDomesticAverages(CareerState& state, const RandomDraw& random) {
  for (int p = 1; p <= kSquadSize; ++p) {
    const PlayerRecord& player = state.save.squad[p];
    auto& averages = state.domesticAverages[p];
    Real batting = player.batting;
    Real average = random() * batting * batting / 6 + 5;
    if (player.batting > 10) average += 10;
    if (player.batting > 16) average += 10;
    averages[kDomesticBatting] = average;
    // A player who does not bowl keeps his previous bowling figure, which is never shown.
    if (player.bowling > 0) {
      Real bowling = player.bowling;
      Real bowlingAverage = 50 - std::pow(bowling, Real{1.5}) * random() / 3;
      if (player.bowling > 10) bowlingAverage -= 10;
      averages[kDomesticBowling] = bowlingAverage;
    }
  }
}

}  // namespace kav
