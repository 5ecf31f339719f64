#pragma once
// The page as the window shows it: a 4:3 box in the middle of the window (black around it),
// the page taken up by the nearest whole multiple of its height with sharp pixels and from
// there smoothly into the box. Plain code over pixel arrays, so the window can redraw a few
// cells of the page in software and the result can be checked without a window.
#include <cstdint>
#include <vector>

#include "common/screen/readable_palette.h"
#include "common/screen/screen_dump.h"
#include "common/screen_types.h"

namespace kav {

// The 4:3 box of a window of width x height pixels, centred.
PixelRect letterboxOf(int width, int height);

// The whole multiple the page is taken up by before it is smoothed into a box this high: the
// nearest one, from 1 to 8.
int sharpMultipleFor(int boxHeight);

// One axis of the scaling. Box pixel d shows page pixel first[d], blended with second[d] by
// weight[d] / 256: the same two taps a linear filter takes from the page scaled up by the whole
// multiple. begin[p] and end[p] are the box pixels [begin, end) that show page pixel p.
struct AxisMap {
  std::vector<std::uint16_t> first;
  std::vector<std::uint16_t> second;
  std::vector<std::uint16_t> weight;
  std::vector<int> begin;
  std::vector<int> end;
};
AxisMap mapAxis(int pageSize, int multiple, int boxSize);

// Where a window pixel of 32 bits holds red, green and blue, and the bits always set in it.
struct PixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  std::uint32_t fixedBits = 0;
};

// The colours of a rectangle of the page (as renderPage gives them) into a 640 x 350 array.
// In the window's palette: the game's, or the readable one the player may switch to (which
// reads the whole cells the rectangle touches to tell the characters in them).
void renderPageArea(const Page& page, const PixelRect& area, RgbPage& out, PaletteChoice palette = PaletteChoice::Game);

class PageScaler {
 public:
  // Takes the window's size in pixels; returns true when the box or its scaling changed.
  bool setWindowSize(int width, int height);
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }
  const PixelRect& box() const { return box_; }
  // The window pixels that show a rectangle of the page (empty when none does).
  PixelRect windowAreaOf(const PixelRect& pageArea) const;
  // Draws into the window's pixels (pitch counted in pixels) every box pixel that shows the
  // given rectangle of the page (0xRRGGBB, 640 wide); returns those pixels as a rectangle.
  PixelRect drawArea(const std::uint32_t* page, const PixelRect& pageArea, std::uint32_t* window, int pitch,
                     const PixelLayout& layout) const;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelRect box_;
  AxisMap xs_;
  AxisMap ys_;
  mutable std::vector<std::uint32_t> lineA_;
  mutable std::vector<std::uint32_t> lineB_;
};

}  // namespace kav
