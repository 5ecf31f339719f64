// The squad for the next tournament: the default squad of a new draw, and the squad list that
// the tournament program takes its eleven and reserves from.
#include <utility>

#include "career_menu/career_screens.h"

namespace kav {

namespace {

// Players left out of the default squad: the last two batsmen, the last two all-rounders, the
// last four bowlers and the third keeper.
constexpr std::array<int, 9> kLeftOutByDefault = {7, 8, 13, 14, 19, 20, 21, 22, 25};

}  // namespace

void resetToDefaultSquad(CareerState& state) {
  for (int p = 1; p <= kSquadSize; ++p) state.save.squad[static_cast<std::size_t>(p)].squadMark = kSquadMarkChosen;
  for (int p : kLeftOutByDefault) state.save.squad[static_cast<std::size_t>(p)].squadMark = kSquadMarkNotChosen;
}

void buildSquadList(CareerState& state) {
  auto& list = state.position().squadList;
  // The chosen players in number order: batsmen, all-rounders, bowlers, keepers.
  int n = 1;
  for (int p = 1; p <= kSquadSize; ++p) {
    if (state.save.squad[static_cast<std::size_t>(p)].squadMark != kSquadMarkChosen) continue;
    if (n <= kSquadListSize) list[static_cast<std::size_t>(n)] = static_cast<Int16>(p);
    ++n;
  }
  // Into batting order: the third all-rounder bats at 5, the first keeper at 6, the bowlers at
  // 9 to 11; the reserves follow.
  std::swap(list[5], list[9]);
  std::swap(list[6], list[15]);
  std::swap(list[9], list[12]);
  std::swap(list[10], list[13]);
}

}  // namespace kav
