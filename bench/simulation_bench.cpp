// How long a simulated World Cup match of 50 overs an innings takes, with the game's own teams:
// both innings over by over and the books of the match kept.
#include <benchmark/benchmark.h>

#include "bench/shipped_world_cup.h"
#include "common/rules/random_generator.h"
#include "match/rules/simulated_match.h"
#include "tournament/rules/calibration_table.h"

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
    kav::computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    kav::MatchContext game = t.matchContext();
    kav::simulateMatch(game, random);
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
    kav::computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    benchmark::DoNotOptimize(t.batRating.data());
    ++fixture;
  }
}
BENCHMARK(BM_FixtureResetAndRatings)->Unit(benchmark::kMicrosecond);

// The calibration table of `--simulate 10000 --seed 1`: ten thousand matches, the squads drawn
// afresh every 31, and the table's text (the data files read once, outside the timing).
void BM_CalibrationTable10000(benchmark::State& state) {
  const kav::TournamentState loaded = kav::bench::shippedWorldCup(kav::bench::fixedDraws(1));
  for (auto _ : state) {
    kav::TournamentState t = loaded;
    kav::beginCalibration(t.run());
    kav::RandomGenerator generator;
    generator.seed(1);
    const kav::RandomDraw random = kav::drawsOf(generator);
    kav::CalibrationTally tally;
    kav::MatchContext game = t.matchContext();
    for (int match = 0; match < 10000; ++match) {
      kav::playCalibrationMatch(t.save, t.selection(), t.run(), game, random, tally);
    }
    benchmark::DoNotOptimize(kav::calibrationTableText(tally, t.oversPerInnings(), "1"));
  }
}
BENCHMARK(BM_CalibrationTable10000)->Unit(benchmark::kMillisecond);

}  // namespace
