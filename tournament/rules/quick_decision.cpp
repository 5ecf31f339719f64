// A fixture between two other teams outside the World Cup, decided at once from their ratings.
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// After this many drawn plays in a row (the match and its replays) the next replay of a
// knock-out match is settled by a coin: two sides of rating 0 always make 300 each, and their
// replays would never end.
constexpr int kDrawnReplaysBeforeCoin = 10;

}  // namespace

void decideQuickly(MatchState& match, const TournamentRun& run, const Teams& teams, const RandomDraw& random) {
  // Side A is side 0 of the fixture and takes its draw first.
  for (const Int16 side : {match.sideA, match.sideB}) {
    const auto team = static_cast<std::size_t>(side);
    const Real rating = static_cast<Real>(teams[team].teamRating);
    match.oversDone[team] = 50;
    match.ballsDone[team] = 0;
    // Between 300 - 40r and 300 - 20r; lower ratings are stronger.
    match.score[team] = toInt16(300.0f - 20.0f * rating - random() * 20.0f * rating);
  }
  const auto a = static_cast<std::size_t>(match.sideA);
  const auto b = static_cast<std::size_t>(match.sideB);
  if (run.currentMatch > kLeagueFixtureCount - 1 && run.drawnReplays >= kDrawnReplaysBeforeCoin && a != b &&
      match.score[a] == match.score[b]) {
    // The coin gives one run more to the side it falls for.
    const auto lucky = random() < 0.5f ? a : b;
    match.score[lucky] = toInt16(match.score[lucky] + 1.0);
  }
}

}  // namespace kav
