// A whole user match of 50 overs an innings played headless: the key script's standing
// answers reply to every prompt, and the virtual clock makes every delay free, so the figure is
// what the match itself costs (drawing, the ball model, the cards). Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"
#include "tournament/play_fixture.h"
#include "tests/support/match_fixture.h"
#include "tests/support/tournament_fixture.h"

namespace {

void playOneMatch(benchmark::State& state, char toss) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<kav::TournamentState>(kav::test::makeTournamentState({1, 1, 3}));
    kav::test::AnswerPolicy policy;
    policy.toss = toss;
    kav::HarnessSettings settings;
    settings.scriptText = kav::test::standingAnswers(policy);
    settings.seed = state.range(0);
    auto s = std::make_unique<kav::ScreenServices>(std::make_unique<kav::HeadlessBackend>(), settings);
    s->setScreenMode(kav::ScreenMode::Graphics);
    const kav::RandomDraw random = kav::test::prepareUserMatch(*t, *s);
    state.ResumeTiming();
    kav::playFixture(*s, *t, random, 12);
    benchmark::DoNotOptimize(t->match.score);
  }
}

void BM_UserMatchBattingFirst(benchmark::State& state) { playOneMatch(state, 'b'); }
void BM_UserMatchFieldingFirst(benchmark::State& state) { playOneMatch(state, 'f'); }

}  // namespace

// Seed 3: the user's team wins the toss.
BENCHMARK(BM_UserMatchBattingFirst)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserMatchFieldingFirst)->Arg(3)->Unit(benchmark::kMillisecond);
