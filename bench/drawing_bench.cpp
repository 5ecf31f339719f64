// How long the page operations take: a full-screen flood fill, turning the page into colours,
// and reading the visible text off the graphics page (done at every look while a script waits).
#include <benchmark/benchmark.h>

#include "common/screen/page_drawing.h"
#include "common/screen/screen_dump.h"

namespace {

void BM_FullScreenFloodFill(benchmark::State& state) {
  kav::Page page;
  int colour = 1;
  for (auto _ : state) {
    kav::floodFillOnPage(page, 320, 175, colour, 15);
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(page.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kav::kPageWidth * kav::kPageHeight);
}
BENCHMARK(BM_FullScreenFloodFill)->Unit(benchmark::kMicrosecond);

void BM_RenderPage(benchmark::State& state) {
  kav::Page page;
  kav::drawEllipseOnPage(page, 320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
  kav::RgbPage rgb;
  for (auto _ : state) {
    kav::renderPage(page, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMicrosecond);

void BM_ReadScreenText(benchmark::State& state) {
  kav::Page page;
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) kav::drawCharOnPage(page, row, col, static_cast<std::uint8_t>(33 + (row * col) % 90), 14);
  for (auto _ : state) benchmark::DoNotOptimize(kav::readScreenText(page));
}
BENCHMARK(BM_ReadScreenText)->Unit(benchmark::kMicrosecond);

}  // namespace
