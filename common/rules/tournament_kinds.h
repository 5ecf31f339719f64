#pragma once
// The six tournament kinds. A kind indexes every per-kind table of the save set (venue names,
// holders, overs, league tables, fixtures) and names where and how a tournament is played.
#include "common/files/game_records.h"

namespace kav {

constexpr int kKindWestIndies = 0;     // a league of five
constexpr int kKindSouthAfrica = 1;    // semi-finals and a final
constexpr int kKindEngland = 2;        // the three-match series
constexpr int kKindAustralia = 3;      // a league of three and a final
constexpr int kKindIndiaPakistan = 4;  // two groups of three, semi-finals and a final
// kKindWorldCup (5), a league of eight in seven weeks, semi-finals and a final, is named with the
// records' sizes, since the position file's layout holds its fixtures apart.
static_assert(kKindWorldCup == kKindCount - 1, "the World Cup is the last kind");

}  // namespace kav
