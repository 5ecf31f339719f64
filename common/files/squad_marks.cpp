/*
 * Checks the squad marks against the category quotas, sets the default marks and turns marks into
 * the list of 16. The list is built by fixed positions, so the marks must meet the quotas first.
 */
#include "common/files/squad_marks.h"

#include <utility>

namespace kav {

namespace {

// Leaves out 2, 2, 4 and 1 players by category, so 6, 4, 4 and 2 remain, as the quotas ask.
constexpr std::array<int, 9> kLeftOutByDefault = {7, 8, 13, 14, 19, 20, 21, 22, 25};

}  // namespace

bool squadMarksMeetQuotas(const Squad& squad) {
  for (const SquadQuota& category : kSquadQuotas) {
    int chosen = 0;
    for (int p = category.first; p <= category.last; ++p) {
      const Int16 mark = squad[p].squadMark;
      if (mark != kSquadMarkChosen && mark != kSquadMarkNotChosen) return false;
      if (mark == kSquadMarkChosen) ++chosen;
    }
    if (chosen != category.quota) return false;
  }
  return true;
}

void markDefaultSquad(Squad& squad) {
  for (int p = 1; p <= kSquadSize; ++p) squad[p].squadMark = kSquadMarkChosen;
  for (int p : kLeftOutByDefault) squad[p].squadMark = kSquadMarkNotChosen;
}

SquadList squadListFromMarks(const Squad& squad) {
  SquadList list{};
  int n = 1;
  for (int p = 1; p <= kSquadSize && n <= kSquadListSize; ++p) {
    if (squad[p].squadMark != kSquadMarkChosen) continue;
    list[n++] = static_cast<Int16>(p);
  }
  // Order matters: the default squad's batsman 5 goes from position 5 to 9, then on to 12, as
  // bowler 16 takes 9.
  std::swap(list[5], list[9]);
  std::swap(list[6], list[15]);
  std::swap(list[9], list[12]);
  std::swap(list[10], list[13]);
  return list;
}

bool squadListMatchesMarks(const SquadList& list, const Squad& squad) {
  std::array<bool, kSquadSize + 1> seen{};
  for (int i = 1; i <= kSquadListSize; ++i) {
    const int p = list[i];
    // The range test must come before `seen[p]`, which it keeps within bounds.
    if (p < 1 || p > kSquadSize || seen[p]) return false;
    if (squad[p].squadMark != kSquadMarkChosen) return false;
    seen[p] = true;
  }
  return true;
}

}  // namespace kav
