// The shuffle of a league's fixtures before the stage is played.
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// The group whose draw entries hold the user's team; the last group when none does.
int groupOfUser(const PositionData& position, int userTeam, const TournamentKindInfo& info) {
  const int firstEntry = info.playedIn().firstEntry;
  const int perGroup = info.teamsPerGroup();
  for (int g = 0; g < info.groups - 1; ++g) {
    for (int p = 0; p < perGroup; ++p) {
      if (position.yearDraw[firstEntry + perGroup * g + p] == userTeam) return g;
    }
  }
  return info.groups - 1;
}

}  // namespace

void shuffleStageFixtures(PositionData& position, const TournamentRun& run, const RandomDraw& random) {
  const TournamentKindInfo& info = tournamentKindInfo(run.tournamentKind);
  if (!info.hasLeague()) return;
  int low = run.batchFirst;
  int high = run.batchLast;
  if (info.groups > 1) {
    // Only the user's group is shuffled (the last group when the user plays in none).
    const int perGroup = info.fixturesPerGroup();
    low = perGroup * groupOfUser(position, run.userTeam, info);
    high = low + perGroup - 1;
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
