// The cells a drawing marks on the page, and the rectangles a window redraws from them: a
// window that redraws only the marked rectangles must end up showing exactly the page.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/platform/window_scaler.h"
#include "common/screen/page_damage.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "tests/support/scripted_services.h"

namespace {

using kav::Page;
using kav::PageDamage;
using kav::PixelRect;

// Integer division turns a pixel into its 0-based cell: with cells of 8 by 14, pixel (633, 340)
// lies in column 79, row 24. There is no range check, so the pixel must be on the page.
bool covered(const PageDamage& d, int x, int y) {
  return d.cells[static_cast<std::size_t>(y / kav::kCellHeight)][static_cast<std::size_t>(x / kav::kCellWidth)];
}

int markedCells(const PageDamage& d) {
  int n = 0;
  for (const auto& row : d.cells)
    for (bool c : row) n += c;
  return n;
}

std::unique_ptr<kav::ScreenServices> headless(kav::ScreenMode mode) { return kav::test::headlessServices("", mode); }

// Every pixel a drawing changes lies in a marked cell, and a small drawing marks few cells.
TEST(PageDamage, EveryChangedPixelLiesInAMarkedCell) {
  using Draw = std::function<void(kav::ScreenServices&)>;
  struct Case {
    const char* what;
    kav::ScreenMode mode;
    Draw draw;
    // An upper limit that keeps a drawing from passing by marking the whole page. The filled box,
    // for example, is cut at the page's corner to column 79 and row 24, which is one cell.
    int mostCells;  // what a tight marking stays within
  } cases[] = {
      {"line", kav::ScreenMode::Graphics, [](auto& s) { s.drawLine(5, 3, 90, 40, 14); }, 40},
      {"box", kav::ScreenMode::Graphics, [](auto& s) { s.drawBox(100, 100, 140, 130, 4); }, 24},
      {"filled box", kav::ScreenMode::Graphics, [](auto& s) { s.fillBox(633, 340, 700, 400, 9); }, 1},
      {"arc", kav::ScreenMode::Graphics, [](auto& s) { s.drawEllipse(325, 132, 60, 8, 3.14, 6.28, 1.5); }, 60},
      {"title ball", kav::ScreenMode::Graphics,
       [](auto& s) { s.drawMacro("C4 BM=300,=200 BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2 P4,4"); }, 4},
      {"flood fill of a ring", kav::ScreenMode::Graphics,
       [](auto& s) {
         // The ring spans x 170 to 230 and, with the default aspect, y 178 to 222. That is 8
         // columns by 4 rows, 32 cells, within the limit of 40.
         s.drawEllipse(200, 200, 30, 5);
         s.floodFill(200, 200, 3, 5);
       }, 40},
      {"text on the graphics page", kav::ScreenMode::Graphics,
       [](auto& s) {
         // Columns 79 and 80 take "Ov" and the next row takes "ers", five cells on two rows.
         s.locate(7, 79);
         s.printText("Overs");  // wraps onto the next row
       }, 5},
      {"text cells", kav::ScreenMode::Text,
       [](auto& s) {
         s.locate(25, 3);
         s.setColor(14, 1);
         s.printText("RUNS");
       }, 4},
      {"scroll at the last row", kav::ScreenMode::Text,
       [](auto& s) {
         // Without text on a row below the first, the scroll would have less to move; ending the
         // line on row 25 shifts the page, so every cell may be marked.
         s.locate(2, 1);
         s.printText("top");  // moves up to the first row
         s.locate(25, 1);
         s.printText("", true);
       }, kav::kTextRows * kav::kTextCols},
      {"new background colour", kav::ScreenMode::Graphics, [](auto& s) { s.setColor(std::nullopt, 2); },
       kav::kTextRows * kav::kTextCols},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = headless(c.mode);
    s->drawLine(0, 0, 639, 349, 7);  // something on the page already
    // Drops the marks left by the mode change and the line above, which could otherwise cover for
    // a mark the drawing failed to make.
    s->page().damage.clear();
    // Rendered colours are compared, not pixel values: a new background changes what value 0 looks
    // like while the stored pixels stay the same.
    kav::RgbPage before;
    kav::renderPage(std::as_const(*s).page(), before);
    c.draw(*s);
    const Page& after = std::as_const(*s).page();
    kav::RgbPage now;
    kav::renderPage(after, now);
    int changed = 0;
    for (int y = 0; y < kav::kPageHeight; ++y)
      for (int x = 0; x < kav::kPageWidth; ++x) {
        auto i = static_cast<std::size_t>(y * kav::kPageWidth + x);
        if (before[i] == now[i]) continue;
        ++changed;
        ASSERT_TRUE(covered(after.damage, x, y)) << "pixel " << x << "," << y << " changed unmarked";
      }
    // A case that changed nothing would pass the loop above without testing anything.
    EXPECT_GT(changed, 0);
    EXPECT_LE(markedCells(after.damage), c.mostCells);
  }
}

// The rectangles cover exactly the marked cells.
TEST(PageDamage, RectanglesCoverExactlyTheMarkedCells) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> cells;  // (row, col), 0-based
    // The L needs two, since one rectangle around it would also cover the unmarked cell (3, 5).
    std::size_t rects;
  } cases[] = {
      {"nothing", {}, 0},
      {"one cell", {{3, 4}}, 1},
      {"two apart on a row", {{3, 4}, {3, 40}}, 2},
      {"a block", {{3, 4}, {3, 5}, {4, 4}, {4, 5}}, 1},
      {"an L", {{3, 4}, {4, 4}, {4, 5}}, 2},
      {"a column with a gap", {{0, 0}, {1, 0}, {3, 0}}, 2},
      {"corners of the page", {{0, 0}, {0, 79}, {24, 0}, {24, 79}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PageDamage d;
    // markCell counts rows and columns from 1, the table from 0.
    for (auto [r, col] : c.cells) d.markCell(r + 1, col + 1);
    auto rects = kav::damageRects(d);
    EXPECT_EQ(rects.size(), c.rects);
    PageDamage shown;
    for (const PixelRect& rc : rects) {
      // Checked before marking, because markArea marks a cell that is partly covered and would
      // hide a rectangle off the cell grid.
      EXPECT_EQ(rc.x % kav::kCellWidth, 0);
      EXPECT_EQ(rc.y % kav::kCellHeight, 0);
      // markArea takes inclusive corners: a cell at x 32 of width 8 ends at 39, and without the -1
      // the next column would be marked too.
      shown.markArea(rc.x, rc.y, rc.x + rc.w - 1, rc.y + rc.h - 1);
    }
    EXPECT_EQ(shown.cells, d.cells);
  }
}

TEST(PageDamage, ManyRectanglesBecomeTheirBoundingBox) {
  PageDamage d;
  // Every other column gives 40 marks with no neighbours to join, far above the limit of 8 passed
  // below.
  for (int col = 1; col <= 79; col += 2) d.markCell(5, col);
  d.markCell(9, 2);
  auto rects = kav::damageRects(d, 8);
  ASSERT_EQ(rects.size(), 1u);
  // Rows 5 to 9 and columns 1 to 79 are enclosed, so y starts at 4 cells and the height is 5;
  // column 80 stays out.
  EXPECT_EQ(rects[0], (PixelRect{0, 4 * kav::kCellHeight, 79 * kav::kCellWidth, 5 * kav::kCellHeight}));
}

TEST(PageDamage, ClearingForgetsEveryMark) {
  PageDamage d;
  // The area overhangs the page on the left, right and bottom. Pixel row 340 falls in the last
  // text row, so exactly that row's cells are marked.
  d.markArea(-20, 340, 700, 400);
  EXPECT_TRUE(d.any());
  EXPECT_EQ(markedCells(d), kav::kTextCols);
  d.clear();
  EXPECT_FALSE(d.any());
  EXPECT_EQ(markedCells(d), 0);
  EXPECT_TRUE(kav::damageRects(d).empty());
}

// A window that keeps what it showed and redraws only the rectangles of each present.
class PartialWindow : public kav::Backend {
 public:
  bool isHeadless() const override { return false; }
  std::int64_t nowMicros() override { return now; }
  void sleepUntil(std::int64_t micros) override { now = std::max(now, micros); }
  void pumpEvents(std::vector<kav::KeyEvent>&, bool&) override {}
  // Depends on the damage holding everything changed since the previous present; a lost mark
  // leaves an old pixel in shown, which the final comparison finds.
  void present(const Page& page) override {
    ++presents;
    for (const PixelRect& r : kav::damageRects(page.damage)) {
      kav::renderPageArea(page, r, shown);
      redrawn += r.w * r.h;
    }
  }
  void playTone(double, double) override {}
  std::string shutdown() override { return {}; }
  std::int64_t now = 1'000'000;
  kav::RgbPage shown = kav::RgbPage(static_cast<std::size_t>(kav::kPageWidth * kav::kPageHeight), 0);
  int presents = 0;
  long redrawn = 0;
};

TEST(PageDamage, AWindowRedrawingOnlyTheMarkedRectanglesShowsThePage) {
  auto window = std::make_unique<PartialWindow>();
  // Taken before the move, which hands ownership to the services; the pointer is good for as long
  // as s lives.
  PartialWindow* w = window.get();
  kav::ScreenServices s(std::move(window), kav::HarnessSettings{});
  s.setScreenMode(kav::ScreenMode::Graphics);
  s.setColor(std::nullopt, 2);
  s.drawEllipse(320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
  s.delay(20);
  // The first presents cover large parts of the page, so their pixels are set aside before the
  // animation is measured.
  long afterFirst = w->redrawn;
  // An animation: a ball moving across, each frame shown before the next is drawn.
  for (int x = 100; x < 500; x += 7) {
    // Erases the ball where the previous frame drew it, 7 pixels to the left.
    s.fillBox(x - 7, 200, x - 4, 203, 0);
    s.fillBox(x, 200, x + 3, 203, 4);
    s.delay(30);
  }
  s.locate(3, 10);
  s.printText("Bowled!");
  // Gives the window time to present the text; without it the comparison could come before the
  // last drawing was shown.
  s.delay(20);
  kav::RgbPage page;
  kav::renderPage(std::as_const(s).page(), page);
  EXPECT_EQ(w->shown, page);
  EXPECT_GT(w->presents, 50);
  // The frames of the ball redraw a few cells each, not the page.
  EXPECT_LT(w->redrawn - afterFirst, static_cast<long>(w->presents) * 4 * kav::kCellWidth * kav::kCellHeight);
}

}  // namespace
