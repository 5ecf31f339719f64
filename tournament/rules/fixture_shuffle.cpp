// The shuffle of a league's fixtures before the stage is played.
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

bool userInFirstGroup(const TournamentState& t) {
  for (int p = 0; p < 3; ++p) {
    if (t.drawnTeam(2, p) == t.userTeam) return true;
  }
  return false;
}

}  // namespace

void shuffleStageFixtures(TournamentState& t, const RandomDraw& random) {
  if (t.tournamentKind == kKindSouthAfrica) return;
  int low = t.batchFirst;
  int high = t.batchLast;
  if (t.tournamentKind == kKindIndiaPakistan) {
    // Only the user's group is shuffled (the second group when the user plays in neither).
    if (userInFirstGroup(t)) {
      high = 5;
    } else {
      low = 6;
    }
  }
  // A draw low + INT(RND x (high - low)) never reaches `high`, so the range's last fixture
  // keeps its place.
  auto& fixtures = t.fixtures();
  for (int exchange = 0; exchange < 10; ++exchange) {
    const int first = low + floorInt16(random() * static_cast<Real>(high - low));
    const int second = low + floorInt16(random() * static_cast<Real>(high - low));
    std::swap(fixtures[first], fixtures[second]);
  }
}

}  // namespace kav
