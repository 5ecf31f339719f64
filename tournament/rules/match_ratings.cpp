// The match ratings of both sides of a fixture: batting by place and bowling by slot, from the
// players' fitness, skill and form, with the level's bonus for the user's team.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tournament/rules/squad_condition.h"

namespace kav {

namespace {

Real power15(Int16 value) { return std::pow(static_cast<Real>(value), 1.5f); }

Int16 roundedRating(Real value) { return toInt16(value); }

void rateTeam(TeamSheets& sides, int team, int userTeam, int level) {
  const auto ti = static_cast<std::size_t>(team);
  // The easier the level, the better the user's players perform: +2 at level 1, -2 at level 5.
  const int bonus = team == userTeam ? 3 - level : 0;
  const auto& places = sides.placeAttributes[ti];
  for (int place = 1; place <= kElevenSize; ++place) {
    const PlaceAttributes& a = places[place];
    Int16 rating = roundedRating(power15(a.batting) / 15.0f + power15(a.fitness) / 45.0f);
    if (a.batting > 4) rating = roundedRating(static_cast<Real>(rating) + power15(a.form) / 22.0f);
    sides.batRating[ti][place] = static_cast<Int16>(std::clamp(rating + bonus, 1, 10));
  }
  for (int slot : kBowlingSlotOrder) {
    const PlaceAttributes& a = places[placeOfSlot(slot)];
    Int16 rating = roundedRating(power15(a.bowling) / 15.0f + power15(a.fitness) / 22.0f);
    if (a.bowling > 4) rating = roundedRating(static_cast<Real>(rating) + power15(a.form) / 45.0f);
    sides.bowlRating[ti][slot] = static_cast<Int16>(std::clamp(rating + bonus, 1, 10));
  }
}

}  // namespace

void computeMatchRatings(TeamSheets& sides, const MatchState& match, int userTeam, int level) {
  rateTeam(sides, match.sideA, userTeam, level);
  rateTeam(sides, match.sideB, userTeam, level);
}

}  // namespace kav
