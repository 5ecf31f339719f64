/*
 * Draws lines, boxes, ellipses, fills and characters straight into a page's pixels and marks the
 * touched cells as damaged for the later redraw. Outlines all pass through `plotPixel`, which
 * clips and clamps, while the fills and characters write pixels directly and so do their own
 * clipping and marking.
 */
#include "common/screen/page_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/screen/font_8x14.h"

namespace kav {

std::uint8_t clampColour(int colour) {
  return static_cast<std::uint8_t>(std::clamp(colour, 0, 15));
}

void plotPixel(Page& page, int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) return;
  page.pixels[y * kPageWidth + x] = clampColour(colour);
  page.damage.markPixel(x, y);
}

std::uint8_t pixelAt(const Page& page, int x, int y) {
  if (x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) return 0;
  return page.pixels[y * kPageWidth + x];
}

// From (0,0) to (4,2) the walk plots (0,0), (1,1), (2,1), (3,2), (4,2). Points off the page are
// walked but not plotted, and a line spanning more than 100000 pixels in either direction draws
// nothing.
void drawLineOnPage(Page& page, int x1, int y1, int x2, int y2, int colour) {
  // Bresenham: every pixel between and including both ends.
  int dx = std::abs(x2 - x1);
  int dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  // Lines far outside the page are clipped to a bounded walk.
  if (dx > 100000 || -dy > 100000) return;
  for (;;) {
    plotPixel(page, x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

void drawBoxOnPage(Page& page, int x1, int y1, int x2, int y2, int colour) {
  drawLineOnPage(page, x1, y1, x2, y1, colour);
  drawLineOnPage(page, x2, y1, x2, y2, colour);
  drawLineOnPage(page, x2, y2, x1, y2, colour);
  drawLineOnPage(page, x1, y2, x1, y1, colour);
}

void fillBoxOnPage(Page& page, int x1, int y1, int x2, int y2, int colour) {
  int left = std::max(0, std::min(x1, x2));
  int right = std::min(kPageWidth - 1, std::max(x1, x2));
  int top = std::max(0, std::min(y1, y2));
  int bottom = std::min(kPageHeight - 1, std::max(y1, y2));
  std::uint8_t c = clampColour(colour);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) page.pixels[y * kPageWidth + x] = c;
  page.damage.markArea(left, top, right, bottom);
}

// `radius` is the longer half-axis: radius 100 gives 100 by 50 at aspect 0.5 and 50 by 100 at
// aspect 2. An aspect that is zero, negative or not finite falls back to the default.
void drawEllipseOnPage(Page& page, int cx, int cy, int radius, int colour,
                       std::optional<double> start, std::optional<double> end,
                       std::optional<double> aspect) {
  constexpr double kTwoPi = 6.283185307179586;
  double a = aspect.value_or(kDefaultAspect);
  if (!(a > 0.0) || !std::isfinite(a)) a = kDefaultAspect;
  double rx = a <= 1.0 ? radius : radius / a;
  double ry = a <= 1.0 ? radius * a : radius;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  double from = 0.0;
  double to = kTwoPi;
  if (start || end) {
    // The sign of an angle is dropped. The tiny addition to the end's divisor keeps an end of
    // exactly a full turn from becoming 0.
    from = std::fmod(std::fabs(start.value_or(0.0)), kTwoPi);
    to = std::fmod(std::fabs(end.value_or(kTwoPi)), kTwoPi + 1e-9);
    // A start of 5 and an end of 1 become 5 to about 7.28.
    if (to < from) to += kTwoPi;  // the arc passes through angle 0
  }
  // Sample finely enough that successive points are at most about half a pixel apart, and
  // join them so the outline has no gaps.
  double span = to - from;
  // A full circle of radius 100 takes 1257 steps; an outline needing more than 200000 is not
  // drawn.
  int steps = std::max(8, static_cast<int>(std::ceil(span * std::max(rx, ry) * 2.0)));
  if (steps > 200000) return;
  int lastX = 0;
  int lastY = 0;
  for (int i = 0; i <= steps; ++i) {
    double t = from + span * i / steps;
    int x = static_cast<int>(std::lround(cx + rx * std::cos(t)));
    // Page rows count downwards, so the sine is subtracted to make angles run counter-clockwise.
    int y = static_cast<int>(std::lround(cy - ry * std::sin(t)));
    if (i == 0) plotPixel(page, x, y, colour);
    else if (x != lastX || y != lastY) drawLineOnPage(page, lastX, lastY, x, y, colour);
    lastX = x;
    lastY = y;
  }
}

void floodFillOnPage(Page& page, int x, int y, int paint, int border) {
  floodFillOnPage(page, x, y, paint, border, FillBounds{});
}

// The bounds are inclusive and are cut to the page. A start outside them or on the border colour
// changes nothing. Filling spreads sideways and up or down, not through diagonal gaps.
void floodFillOnPage(Page& page, int x, int y, int paint, int border, const FillBounds& bounds) {
  const int minX = std::max(0, bounds.left);
  const int maxX = std::min(kPageWidth - 1, bounds.right);
  const int minY = std::max(0, bounds.top);
  const int maxY = std::min(kPageHeight - 1, bounds.bottom);
  if (x < minX || y < minY || x > maxX || y > maxY) return;
  std::uint8_t b = clampColour(border);
  std::uint8_t p = clampColour(paint);
  if (pixelAt(page, x, y) == b) return;
  // Scanline fill; a visited map lets the paint colour equal colours already in the region.
  static thread_local std::vector<std::uint8_t> visited;
  visited.assign(static_cast<std::size_t>(kPageWidth * kPageHeight), 0);
  // There is no range test here, so callers must check the limits before asking about a neighbour.
  auto open = [&](int px, int py) {
    std::size_t i = static_cast<std::size_t>(py * kPageWidth + px);
    return !visited[i] && page.pixels[i] != b;
  };
  struct Seed { int x, y; };
  static thread_local std::vector<Seed> stack;
  stack.clear();
  stack.push_back({x, y});
  while (!stack.empty()) {
    Seed s = stack.back();
    stack.pop_back();
    // Several seeds can fall in one run, and the first one popped fills it all.
    if (!open(s.x, s.y)) continue;
    int left = s.x;
    while (left > minX && open(left - 1, s.y)) --left;
    int right = s.x;
    while (right < maxX && open(right + 1, s.y)) ++right;
    for (int px = left; px <= right; ++px) {
      std::size_t i = static_cast<std::size_t>(s.y * kPageWidth + px);
      visited[i] = 1;
      page.pixels[i] = p;
    }
    page.damage.markArea(left, s.y, right, s.y);
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < minY || ny > maxY) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        bool o = open(px, ny);
        // One seed per open run is enough, since popping it widens the run to both sides, even
        // beyond this one.
        if (o && !inRun) stack.push_back({px, ny});
        inRun = o;
      }
    }
  }
}

namespace {
thread_local std::optional<FillBounds> activeMacroFillBounds;
}  // namespace

// The previous bounds are kept so that nested objects restore them in turn; they must end in
// reverse order of creation. The setting belongs to the current thread.
MacroFillBounds::MacroFillBounds(const FillBounds& bounds) : before_(activeMacroFillBounds) {
  activeMacroFillBounds = bounds;
}

MacroFillBounds::~MacroFillBounds() { activeMacroFillBounds = before_; }

std::optional<FillBounds> macroFillBounds() { return activeMacroFillBounds; }

// Rows and columns count from 1, and a position off the grid is ignored. Clear bits are written as
// colour 0, so the character replaces the whole cell.
void drawCharOnPage(Page& page, int row, int col, std::uint8_t ch, int colour) {
  if (row < 1 || row > kTextRows || col < 1 || col > kTextCols) return;
  const Glyph& g = font8x14()[ch];
  std::uint8_t c = clampColour(colour);
  int x0 = (col - 1) * kCellWidth;
  int y0 = (row - 1) * kCellHeight;
  for (int r = 0; r < kCellHeight; ++r) {
    std::uint8_t bits = g[r];
    std::uint8_t* line = &page.pixels[(y0 + r) * kPageWidth + x0];
    for (int b = 0; b < kCellWidth; ++b) line[b] = (bits & (0x80 >> b)) ? c : 0;
  }
  page.damage.markCell(row, col);
}

}  // namespace kav
