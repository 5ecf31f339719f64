// The shuffle of a league's fixtures before the stage is played.
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

bool userInFirstGroup(const PositionData& position, int userTeam) {
  for (int p = 0; p < 3; ++p) {
    if (drawnTeam(position, 2, p) == userTeam) return true;
  }
  return false;
}

}  // namespace

void shuffleStageFixtures(PositionData& position, const TournamentRun& run, const RandomDraw& random) {
  if (run.tournamentKind == kKindSouthAfrica) return;
  int low = run.batchFirst;
  int high = run.batchLast;
  if (run.tournamentKind == kKindIndiaPakistan) {
    // Only the user's group is shuffled (the second group when the user plays in neither).
    if (userInFirstGroup(position, run.userTeam)) {
      high = 5;
    } else {
      low = 6;
    }
  }
  // A draw low + INT(RND x (high - low)) never reaches `high`, so the range's last fixture
  // keeps its place.
  auto& fixtures = stageFixtures(position, run);
  for (int exchange = 0; exchange < 10; ++exchange) {
    const int first = low + floorInt16(random() * static_cast<Real>(high - low));
    const int second = low + floorInt16(random() * static_cast<Real>(high - low));
    std::swap(fixtures[first], fixtures[second]);
  }
}

}  // namespace kav
