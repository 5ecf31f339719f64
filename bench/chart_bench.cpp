// What the charts cost: drawing the worm and the Manhattan of a 50-over match on a page, and
// making the PNG files of both that the save at the end of a tournament writes for each match
// (a World Cup year keeps 31 matches or more).
#include <benchmark/benchmark.h>

#include "match/match_charts.h"

namespace {

// Two full 50-over innings, a wicket every fifth over, runs from 0 to 15 an over.
kav::ChartInput fiftyOverMatch() {
  kav::ChartInput input;
  input.oversOfKind = 50;
  for (std::size_t k = 0; k < 2; ++k) {
    kav::ChartInnings& in = input.innings[k];
    in.name = k == 0 ? "Ashcombe" : "Brindle Vale";
    in.colour = k == 0 ? kav::kChartCyan : kav::kChartRed;
    for (int over = 0; over < 50; ++over) kav::tallyOver(in.tally, over, (over * 7 + static_cast<int>(k) * 3) % 16, over % 5 == 4 ? 1 : 0);
    in.overs = 50;
  }
  return input;
}

void BM_DrawBothCharts(benchmark::State& state) {
  const kav::ChartInput input = fiftyOverMatch();
  kav::Page page;
  for (auto _ : state) {
    kav::drawMatchChart(page, input, kav::ChartKind::Worm);
    kav::drawMatchChart(page, input, kav::ChartKind::Manhattan);
    benchmark::DoNotOptimize(page.pixels.data());
  }
}
BENCHMARK(BM_DrawBothCharts)->Unit(benchmark::kMicrosecond);

void BM_BothChartPngsOfAMatch(benchmark::State& state) {
  const kav::ChartInput input = fiftyOverMatch();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string worm = kav::chartPng(input, kav::ChartKind::Worm);
    const std::string manhattan = kav::chartPng(input, kav::ChartKind::Manhattan);
    bytes = worm.size() + manhattan.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BothChartPngsOfAMatch)->Unit(benchmark::kMillisecond);

}  // namespace
