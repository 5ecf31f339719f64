#pragma once
// The runs and wickets of every over of one innings, as the innings is played: the worm and the
// Manhattan charts are drawn from it and the scorebook writes it out. The user's ball-by-ball
// innings adds each ball's runs (extras included) and wickets to the over it was bowled in; the
// simulated innings adds each whole over at once.
#include <array>

#include "common/files/game_records.h"
#include "common/files/numbers.h"

namespace kav {

struct OverTally {
  std::array<Int16, kMaxOvers> runs{};     // [over counted from 0]
  std::array<Int16, kMaxOvers> wickets{};
  Int16 overs = 0;  // overs begun: the last of them may be unfinished (all out, target passed)
};

// Adds the runs and wickets of one ball (or of one whole simulated over) to over `over` (from 0).
inline void tallyOver(OverTally& tally, int over, int runs, int wickets) {
  if (over < 0 || over >= kMaxOvers) return;
  tally.runs[static_cast<std::size_t>(over)] = static_cast<Int16>(tally.runs[static_cast<std::size_t>(over)] + runs);
  tally.wickets[static_cast<std::size_t>(over)] =
      static_cast<Int16>(tally.wickets[static_cast<std::size_t>(over)] + wickets);
  if (over + 1 > tally.overs) tally.overs = static_cast<Int16>(over + 1);
}

}  // namespace kav
