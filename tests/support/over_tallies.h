#pragma once
// An innings' over-by-over tally written out in a test: the runs and wickets of its overs in order.
#include <initializer_list>
#include <utility>

#include "match/rules/over_tally.h"

namespace kav::test {

inline OverTally tallyOf(std::initializer_list<std::pair<int, int>> overs) {
  OverTally tally;
  int over = 0;
  for (const auto& [runs, wickets] : overs) tallyOver(tally, over++, runs, wickets);
  return tally;
}

}  // namespace kav::test
