// How long the page operations take: a full-screen flood fill, turning the page into colours,
// reading the visible text off the graphics page (done at every look while a script waits), and
// the window's colours of the whole page and of three cells in the game's palette and the
// readable one (which reads each cell for the character it shows).
#include <benchmark/benchmark.h>

#include "common/platform/window_scaler.h"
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

// Argument 0: the game's palette or the readable one; argument 1: the whole page or three cells.
void BM_WindowColours(benchmark::State& state) {
  kav::Page page;
  kav::drawEllipseOnPage(page, 320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
  for (int row = 1; row <= 25; row += 2)
    for (int col = 1; col <= 80; ++col) kav::drawCharOnPage(page, row, col, static_cast<std::uint8_t>(33 + (row * col) % 90), 14);
  const auto palette = state.range(0) == 0 ? kav::PaletteChoice::Game : kav::PaletteChoice::Readable;
  const kav::PixelRect area = state.range(1) == 0 ? kav::PixelRect{0, 0, kav::kPageWidth, kav::kPageHeight}
                                                  : kav::PixelRect{80, 140, 3 * kav::kCellWidth, kav::kCellHeight};
  kav::RgbPage rgb;
  for (auto _ : state) {
    kav::renderPageArea(page, area, rgb, palette);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_WindowColours)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
