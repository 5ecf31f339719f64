// How long a simulated World Cup match of 50 overs an innings takes, with the game's own teams:
// both innings over by over and the books of the match kept.
#include <benchmark/benchmark.h>

#include "bench/shipped_world_cup.h"
#include "match/rules/simulated_match.h"

namespace {

void BM_SimulateMatch50Overs(benchmark::State& state) {
  kav::TournamentState t = kav::bench::shippedWorldCup(kav::bench::fixedDraws(1));
  t.save.master.oversOfKind[kav::kKindWorldCup] = 50;
  const kav::RandomDraw random = kav::bench::fixedDraws(2);
  int fixture = 0;
  for (auto _ : state) {
    // A fresh fixture, as the fixture driver clears it, between the next two teams.
    t.match = kav::MatchState{};
    t.match.sideA = static_cast<kav::Int16>(fixture % kav::kTeamCount);
    t.match.sideB = static_cast<kav::Int16>((fixture + 1 + fixture / kav::kTeamCount % 8) % kav::kTeamCount);
    if (t.match.sideB == t.match.sideA) t.match.sideB = static_cast<kav::Int16>((t.match.sideA + 1) % kav::kTeamCount);
    kav::computeMatchRatings(t);
    kav::simulateMatch(t, random);
    benchmark::DoNotOptimize(t.match.score.data());
    ++fixture;
  }
}
BENCHMARK(BM_SimulateMatch50Overs)->Unit(benchmark::kMicrosecond);

// The fixture's reset and ratings alone, to tell them apart from the simulation.
void BM_FixtureResetAndRatings(benchmark::State& state) {
  kav::TournamentState t = kav::bench::shippedWorldCup(kav::bench::fixedDraws(1));
  int fixture = 0;
  for (auto _ : state) {
    t.match = kav::MatchState{};
    t.match.sideA = static_cast<kav::Int16>(fixture % kav::kTeamCount);
    t.match.sideB = static_cast<kav::Int16>((fixture + 1) % kav::kTeamCount);
    kav::computeMatchRatings(t);
    benchmark::DoNotOptimize(t.batRating.data());
    ++fixture;
  }
}
BENCHMARK(BM_FixtureResetAndRatings)->Unit(benchmark::kMicrosecond);

}  // namespace
