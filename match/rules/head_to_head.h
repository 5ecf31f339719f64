#pragma once
// The head-to-head sums of the toss screen: fitness, batting, bowling and form of a side's
// eleven, batting counting double for places 1..6 only and bowling double for places 7..11
// only, each sum held within 1..220 after every addition.
#include <array>

#include "common/files/numbers.h"
#include "match/rules/match_context.h"

namespace kav {

using TeamTotals = std::array<Int16, 4>;  // indexed by TeamTotal

// The sums after adding the player at `place` to `totals`.
void addToTeamTotals(TeamTotals& totals, int place, const PlaceAttributes& player);

// The four sums of a side's places 1..11, from zero.
TeamTotals headToHeadTotals(const std::array<PlaceAttributes, kPlaces>& places);

// The overall figure shown under the four: each sum over 11 added in turn, the running value
// rounded at every step; then a quarter of it (plus two), floored.
int headToHeadOverall(const TeamTotals& totals);

}  // namespace kav
