#pragma once
// The squad of 16 for the next tournament, as the SquadMarks of the 25 players choose it: the
// quotas of the four categories, the default squad of a new draw, and the SquadList the marks
// give. Shared by the position file's reader (which holds a damaged squad within these rules),
// the career menu and the tournament program.
#include <array>

#include "common/files/game_records.h"

namespace kav {

struct SquadQuota {
  int first;  // player numbers first..last
  int last;
  int quota;  // players of the category in the squad of 16
};

// Specialist batsmen 1-8, all-rounders 9-14, specialist bowlers 15-22, wicket keepers 23-25.
inline constexpr std::array<SquadQuota, 4> kSquadQuotas = {{{1, 8, 6}, {9, 14, 4}, {15, 22, 4}, {23, 25, 2}}};

using SquadList = std::array<Int16, kSquadListSize + 1>;  // positions 1..16; entry 0 unused

// Every player marked 14 or 15, and each category holding exactly its quota of 15s.
bool squadMarksMeetQuotas(const Squad& squad);

// The default squad: every player 15 except 7, 8, 13, 14, 19, 20, 21, 22 and 25 (14).
void markDefaultSquad(Squad& squad);

// The SquadList of marks that meet the quotas: the chosen players in number order, then the
// exchanges that put the first eleven into batting order (the third all-rounder at 5, the first
// keeper at 6, the bowlers at 9 to 11; the reserves follow).
SquadList squadListFromMarks(const Squad& squad);

// The list holds each chosen player exactly once (in any order) and nobody else.
bool squadListMatchesMarks(const SquadList& list, const Squad& squad);

}  // namespace kav
