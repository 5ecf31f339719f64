// The window's software scaling: the 4:3 box, sharp pixels to a whole multiple then smooth, and
// a redraw of a few cells that leaves the window exactly as a redraw of the whole page would.
#include <gtest/gtest.h>

#include <vector>

#include "common/platform/window_scaler.h"
#include "common/screen/page_damage.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_dump.h"

namespace {

using kav::PixelRect;

TEST(WindowScaler, TheBoxIsFourByThreeAndCentred) {
  struct Case { int w, h; PixelRect box; } cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1000, 480, {180, 0, 640, 480}},
      {640, 1000, {0, 260, 640, 480}},
      {801, 601, {0, 0, 801, 600}},
      {1920, 1080, {240, 0, 1440, 1080}},
  };
  for (const auto& c : cases) EXPECT_EQ(kav::letterboxOf(c.w, c.h), c.box) << c.w << "x" << c.h;
}

TEST(WindowScaler, TheWholeMultipleIsTheNearestOne) {
  struct Case { int boxHeight, multiple; } cases[] = {{240, 1}, {480, 1}, {525, 2}, {700, 2}, {960, 3}, {1080, 3}, {9000, 8}};
  for (const auto& c : cases) EXPECT_EQ(kav::sharpMultipleFor(c.boxHeight), c.multiple) << c.boxHeight;
}

TEST(WindowScaler, AnExactMultipleRepeatsPixelsWithoutBlending) {
  kav::AxisMap m = kav::mapAxis(350, 2, 700);
  for (int d = 0; d < 700; ++d) {
    EXPECT_EQ(m.first[static_cast<std::size_t>(d)], d / 2);
    EXPECT_EQ(m.weight[static_cast<std::size_t>(d)], 0);
  }
  EXPECT_EQ(m.begin[10], 20);
  EXPECT_EQ(m.end[10], 22);
}

TEST(WindowScaler, SmoothingBlendsOnlyAtTheEdgesOfTheSharpPixels) {
  // 350 rows taken up three times, then smoothed into 960: a box row blends two page rows
  // only where the scaled-up rows it falls between belong to different page rows.
  kav::AxisMap m = kav::mapAxis(350, 3, 960);
  int blended = 0;
  for (std::size_t d = 0; d < 960; ++d) {
    if (m.weight[d] == 0) continue;
    ++blended;
    EXPECT_EQ(m.second[d], m.first[d] + 1);
  }
  EXPECT_GT(blended, 0);
  EXPECT_LE(blended, 350);
  for (int p = 0; p < 350; ++p) EXPECT_LT(m.begin[static_cast<std::size_t>(p)], m.end[static_cast<std::size_t>(p)]) << p;
}

TEST(WindowScaler, ColoursOfAnAreaAreThoseOfTheWholePage) {
  for (kav::ScreenMode mode : {kav::ScreenMode::Graphics, kav::ScreenMode::Text}) {
    kav::Page page;
    page.mode = mode;
    page.background = 1;
    kav::drawEllipseOnPage(page, 320, 175, 200, 14, std::nullopt, std::nullopt, 0.55);
    for (int col = 1; col <= 80; ++col) {
      kav::drawCharOnPage(page, 3, col, static_cast<std::uint8_t>(40 + col), 12);
      page.cells[static_cast<std::size_t>(2 * 80 + col - 1)] = {static_cast<std::uint8_t>(40 + col), 14, 4};
    }
    kav::RgbPage whole;
    kav::renderPage(page, whole);
    kav::RgbPage parts(whole.size(), 0x123456);
    kav::renderPageArea(page, PixelRect{0, 0, 640, 200}, parts);
    kav::renderPageArea(page, PixelRect{0, 200, 333, 150}, parts);
    kav::renderPageArea(page, PixelRect{333, 200, 400, 400}, parts);  // runs off the page
    EXPECT_EQ(parts, whole);
  }
}

// Draws the whole page into a window of the given size.
std::vector<std::uint32_t> fullDraw(const kav::PageScaler& scaler, const kav::RgbPage& rgb, int w, int h) {
  std::vector<std::uint32_t> window(static_cast<std::size_t>(w * h), 0);
  scaler.drawArea(rgb.data(), PixelRect{0, 0, 640, 350}, window.data(), w, kav::PixelLayout{});
  return window;
}

TEST(WindowScaler, RedrawingTheChangedCellsLeavesTheWindowAsAWholeRedrawWould) {
  struct Size { int w, h; } sizes[] = {{640, 480}, {800, 600}, {1280, 960}, {1000, 700}, {333, 250}, {1920, 1080}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    kav::PageScaler scaler;
    ASSERT_TRUE(scaler.setWindowSize(size.w, size.h));
    kav::Page page;
    page.background = 2;
    kav::drawEllipseOnPage(page, 320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
    kav::RgbPage rgb;
    kav::renderPage(page, rgb);
    std::vector<std::uint32_t> window = fullDraw(scaler, rgb, size.w, size.h);
    // A ball, a word and a single pixel, each where a cell meets its neighbours.
    page.damage.clear();
    kav::fillBoxOnPage(page, 301, 200, 304, 203, 4);
    for (int col = 20; col < 26; ++col) kav::drawCharOnPage(page, 25, col, static_cast<std::uint8_t>('A' + col), 15);
    kav::plotPixel(page, 639, 0, 14);
    kav::plotPixel(page, 8, 14, 13);
    for (const PixelRect& r : kav::damageRects(page.damage)) {
      kav::renderPageArea(page, r, rgb);
      PixelRect shown = scaler.drawArea(rgb.data(), r, window.data(), size.w, kav::PixelLayout{});
      PixelRect expected = scaler.windowAreaOf(r);
      EXPECT_EQ(shown, expected);
      EXPECT_LT(shown.w * shown.h, size.w * size.h / 20);
    }
    kav::RgbPage fresh;
    kav::renderPage(page, fresh);
    EXPECT_EQ(window, fullDraw(scaler, fresh, size.w, size.h));
  }
}

TEST(WindowScaler, TheMiddleOfEachSharpPixelShowsItsOwnColour) {
  kav::PageScaler scaler;
  scaler.setWindowSize(1280, 960);
  kav::Page page;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) kav::plotPixel(page, x, y, (x * 7 + y * 3) % 16);
  kav::RgbPage rgb;
  kav::renderPage(page, rgb);
  auto window = fullDraw(scaler, rgb, 1280, 960);
  // Vertically each page row is three scaled rows shown on 2.7 window rows; the window row
  // nearest its middle shows it unblended.
  for (int y = 0; y < 350; ++y) {
    int wy = static_cast<int>((y + 0.5) * 960 / 350);
    int wx = 2 * 100 + 1;  // page column 100 is window columns 200 and 201 across
    EXPECT_EQ(window[static_cast<std::size_t>(wy * 1280 + wx)] & 0xFFFFFFu, rgb[static_cast<std::size_t>(y * 640 + 100)]) << y;
  }
}

TEST(WindowScaler, AnotherPixelLayoutMovesTheChannels) {
  kav::PageScaler scaler;
  scaler.setWindowSize(640, 480);
  kav::RgbPage rgb(640 * 350, 0x112233);
  std::vector<std::uint32_t> window(640 * 480, 0);
  kav::PixelLayout bgra{8, 16, 24, 0xFFu};
  scaler.drawArea(rgb.data(), PixelRect{0, 0, 8, 14}, window.data(), 640, bgra);
  EXPECT_EQ(window[0], 0x332211FFu);
  EXPECT_EQ(window[639], 0u);  // outside the area: untouched
}

}  // namespace
