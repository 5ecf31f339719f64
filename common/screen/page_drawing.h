#pragma once
// Drawing on the graphics page at pixel level: lines, boxes, ellipses and arcs, flood fill and
// text cells. Plain functions over a Page so they can be checked without any screen.
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/screen_types.h"

namespace kav {

// The default aspect of ellipses: the pixel aspect of the 640 x 350 page shown at 4:3.
constexpr double kDefaultAspect = 187.0 / 256.0;

// Colours above 15 count as 15, below 0 as 0.
std::uint8_t clampColour(int colour);

void plotPixel(Page& page, int x, int y, int colour);
std::uint8_t pixelAt(const Page& page, int x, int y);  // 0 outside the page

// A straight line including both end pixels.
void drawLineOnPage(Page& page, int x1, int y1, int x2, int y2, int colour);
void drawBoxOnPage(Page& page, int x1, int y1, int x2, int y2, int colour);
void fillBoxOnPage(Page& page, int x1, int y1, int x2, int y2, int colour);

// An ellipse or an arc. Below an aspect of 1 the horizontal radius is the radius and the
// vertical one radius x aspect; above 1 the vertical radius is the radius and the horizontal one
// radius / aspect. Arcs run counter-clockwise (up on screen) from start to end, through 0 when
// end < start.
void drawEllipseOnPage(Page& page, int cx, int cy, int radius, int colour,
                       std::optional<double> start, std::optional<double> end,
                       std::optional<double> aspect);

// Paints the 4-connected region around (x, y) of pixels that are not the border colour.
// A start on a border pixel (or outside the page) paints nothing.
void floodFillOnPage(Page& page, int x, int y, int paint, int border);

// A rectangle of the page, both corners included.
struct FillBounds {
  int left = 0;
  int top = 0;
  int right = kPageWidth - 1;
  int bottom = kPageHeight - 1;
};

// The same fill held inside a rectangle: the region ends at the rectangle's edges as if they
// were border, so a picture whose outline has a gap cannot paint beyond its frame. A start
// outside the rectangle paints nothing.
void floodFillOnPage(Page& page, int x, int y, int paint, int border, const FillBounds& bounds);

// While one of these is alive, the fills of the drawing macros (the P command) stay inside its
// rectangle; the rectangle before it comes back when it ends.
class MacroFillBounds {
 public:
  explicit MacroFillBounds(const FillBounds& bounds);
  ~MacroFillBounds();
  MacroFillBounds(const MacroFillBounds&) = delete;
  MacroFillBounds& operator=(const MacroFillBounds&) = delete;

 private:
  std::optional<FillBounds> before_;
};

// The rectangle the macro fills are held in now, if any.
std::optional<FillBounds> macroFillBounds();

// One character cell of the graphics page: the glyph in the colour, pixel value 0 behind it.
void drawCharOnPage(Page& page, int row, int col, std::uint8_t ch, int colour);

}  // namespace kav
