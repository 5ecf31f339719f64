#include "match/rules/head_to_head.h"

#include <cmath>

namespace kav {

namespace {

constexpr int kLowestSum = 1;
constexpr int kHighestSum = 220;
constexpr int kLastBattingPlace = 6;  // batting counts for places 1..6, bowling for 7..11

Int16 heldSum(int value) {
  if (value < kLowestSum) return kLowestSum;
  if (value > kHighestSum) return kHighestSum;
  return static_cast<Int16>(value);
}

}  // namespace

void addToTeamTotals(TeamTotals& totals, int place, const PlaceAttributes& player) {
  const bool batsman = place <= kLastBattingPlace;
  totals[kTotalFitness] = heldSum(totals[kTotalFitness] + player.fitness);
  // A sum is held only when something is added to it: the bowling sum stays 0 through the
  // first six places.
  if (batsman) totals[kTotalBatting] = heldSum(totals[kTotalBatting] + 2 * player.batting);
  else totals[kTotalBowling] = heldSum(totals[kTotalBowling] + 2 * player.bowling);
  totals[kTotalForm] = heldSum(totals[kTotalForm] + player.form);
}

TeamTotals headToHeadTotals(const std::array<PlaceAttributes, kPlaces>& places) {
  TeamTotals totals{};
  for (int place = 1; place <= kElevenSize; ++place) addToTeamTotals(totals, place, places[place]);
  return totals;
}

int headToHeadOverall(const TeamTotals& totals) {
  Real overall = 0;
  for (Int16 sum : totals) overall = static_cast<Real>(roundHalfEven(static_cast<Real>(sum) / 11.0f + overall));
  return static_cast<int>(std::floor((overall + 2.0f) / 4.0f));
}

}  // namespace kav
