// The rating-odds decision of a match between two teams.
#include "common/rules/rating_decision.h"

#include <utility>

namespace kav {

namespace {

Real ratingOf(const Teams& teams, int team) {
  return isTeamIndex(team) ? static_cast<Real>(teams[team].teamRating) : 0.0f;
}

}  // namespace

void decideByRatings(const Teams& teams, Int16& first, Int16& second, const RandomDraw& random) {
  Real a = ratingOf(teams, first);
  Real b = ratingOf(teams, second);
  // The first team's chance of losing grows with the square of its rating (lower is stronger).
  Real p = a * a / (a * a + b * b);
  Real u = random();
  if (u < p) std::swap(first, second);
}

}  // namespace kav
