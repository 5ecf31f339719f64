/*
 * Turns a page into window pixels in two stages. renderPageArea resolves text cells or graphics
 * pixels into an array of page colours, and PageScaler::drawArea stretches part of that array into
 * the letterboxed box of the window. The stretch is driven by two AxisMap tables, one across and
 * one down, which setWindowSize builds and windowAreaOf and drawArea read, so the size must be set
 * before anything is drawn. Until then the box is empty and both return an empty rectangle.
 */
#include "common/platform/window_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/screen/font_8x14.h"

namespace kav {

// Tries the full width first and falls back to the full height when that box is too tall: 1920 x
// 1080 would need 1440 rows, so it becomes 1440 x 1080 at x = 240, y = 0.
PixelRect letterboxOf(int width, int height) {
  int boxW = width;
  int boxH = width * 3 / 4;
  if (boxH > height) {
    boxH = height;
    boxW = height * 4 / 3;
  }
  return PixelRect{(width - boxW) / 2, (height - boxH) / 2, boxW, boxH};
}

// Adding half a page height before dividing rounds to the nearest multiple: with a page 350 high,
// a box of 1080 gives 1255 / 350 = 3. The lower bound keeps a tiny or empty box from giving 0, by
// which mapAxis would divide.
int sharpMultipleFor(int boxHeight) { return std::min(8, std::max(1, (boxHeight + kPageHeight / 2) / kPageHeight)); }

// For a page of 640, multiple 3 and box of 1440, box pixel 2 falls at u = 2.83, between scaled
// pixels 2 and 3. Those belong to page pixels 0 and 1, so it blends them with weight 213. Where
// both scaled pixels lie in one page pixel no blending happens, which keeps the pixels sharp
// inside.
AxisMap mapAxis(int pageSize, int multiple, int boxSize) {
  AxisMap m;
  const auto n = static_cast<std::size_t>(std::max(boxSize, 0));
  m.first.resize(n);
  m.second.resize(n);
  m.weight.resize(n);
  // An inverted range (begin = boxSize, end = 0) means that no box pixel shows the page pixel; it
  // stays so for pixels skipped when the box is smaller than the page.
  m.begin.assign(static_cast<std::size_t>(pageSize), boxSize);
  m.end.assign(static_cast<std::size_t>(pageSize), 0);
  const int scaled = pageSize * multiple;
  for (int d = 0; d < boxSize; ++d) {
    // The centre of box pixel d in the scaled-up page, and the two scaled pixels around it.
    double u = (d + 0.5) * scaled / boxSize - 0.5;
    int i0 = static_cast<int>(std::floor(u));
    double f = u - i0;
    if (i0 < 0) {
      i0 = 0;
      f = 0;
    }
    int i1 = std::min(i0 + 1, scaled - 1);
    i0 = std::min(i0, scaled - 1);
    int a = i0 / multiple;
    int b = i1 / multiple;
    int w = static_cast<int>(std::lround(f * 256.0));
    // A fraction that rounds up to 256 is wholly the second pixel, so that one becomes the first
    // with weight 0.
    if (w >= 256) {
      a = b;
      w = 0;
    }
    // One form for every unblended pixel: both taps equal and weight 0. The ranges below then
    // don't count a page pixel that contributes nothing.
    if (a == b || w == 0) {
      b = a;
      w = 0;
    }
    auto i = static_cast<std::size_t>(d);
    m.first[i] = static_cast<std::uint16_t>(a);
    m.second[i] = static_cast<std::uint16_t>(b);
    m.weight[i] = static_cast<std::uint16_t>(w);
    for (int p : {a, b}) {
      auto pi = static_cast<std::size_t>(p);
      m.begin[pi] = std::min(m.begin[pi], d);
      m.end[pi] = std::max(m.end[pi], d + 1);
    }
  }
  return m;
}

namespace {

// The readable palette cell by cell: each cell the rectangle touches is read whole, and its
// pixels inside the rectangle are written.
void renderReadableArea(const Page& page, int x0, int y0, int x1, int y1, RgbPage& out) {
  // The right and bottom edges are exclusive, hence the -1 when finding the last cell: with cells
  // 14 high, y from 10 up to 15 touches rows 0 and 1.
  if (x0 >= x1 || y0 >= y1) return;
  for (int row = y0 / kCellHeight; row <= (y1 - 1) / kCellHeight; ++row) {
    for (int col = x0 / kCellWidth; col <= (x1 - 1) / kCellWidth; ++col) {
      const CellRgb shown = readableCell(cellColoursOf(page, row, col));
      for (int y = std::max(y0, row * kCellHeight); y < std::min(y1, (row + 1) * kCellHeight); ++y) {
        for (int x = std::max(x0, col * kCellWidth); x < std::min(x1, (col + 1) * kCellWidth); ++x) {
          out[static_cast<std::size_t>(y * kPageWidth + x)] =
              shown[static_cast<std::size_t>((y - row * kCellHeight) * kCellWidth + (x - col * kCellWidth))];
        }
      }
    }
  }
}

}  // namespace

void renderPageArea(const Page& page, const PixelRect& area, RgbPage& out, PaletteChoice choice) {
  // Pixels outside the area keep their earlier colours once the array has its full size, so a page
  // can be brought up to date piece by piece.
  out.resize(static_cast<std::size_t>(kPageWidth * kPageHeight));
  const int x0 = std::max(area.x, 0);
  const int y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, kPageWidth);
  const int y1 = std::min(area.y + area.h, kPageHeight);
  if (choice == PaletteChoice::Readable) {
    renderReadableArea(page, x0, y0, x1, y1, out);
    return;
  }
  const Palette& palette = kPalette;
  if (page.mode == ScreenMode::Graphics) {
    // Pixel value 0 shows the page's current background colour rather than palette entry 0.
    const std::uint32_t zero = palette[page.background & 15];
    for (int y = y0; y < y1; ++y) {
      const std::size_t base = static_cast<std::size_t>(y * kPageWidth);
      for (int x = x0; x < x1; ++x) {
        std::uint8_t v = page.pixels[base + static_cast<std::size_t>(x)];
        out[base + static_cast<std::size_t>(x)] = v == 0 ? zero : palette[v & 15];
      }
    }
    return;
  }
  const auto& font = font8x14();
  for (int y = y0; y < y1; ++y) {
    const int row = y / kCellHeight;
    const int r = y % kCellHeight;
    const std::size_t base = static_cast<std::size_t>(y * kPageWidth);
    for (int x = x0; x < x1; ++x) {
      const TextCell& cell = page.cells[row * kTextCols + x / kCellWidth];
      // The top bit of a font byte is the leftmost pixel of the cell.
      bool on = (font[cell.ch][r] & (0x80 >> (x % kCellWidth))) != 0;
      out[base + static_cast<std::size_t>(x)] = palette[(on ? cell.fg : cell.bg) & 15];
    }
  }
}

bool PageScaler::setWindowSize(int width, int height) {
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  PixelRect box = letterboxOf(width, height);
  // The empty-table test forces a build when the first box happens to equal the initial one.
  bool changed = !(box == box_) || xs_.first.empty();
  box_ = box;
  if (changed) {
    int multiple = sharpMultipleFor(box.h);
    xs_ = mapAxis(kPageWidth, multiple, box.w);
    ys_ = mapAxis(kPageHeight, multiple, box.h);
  }
  return true;
}

namespace {

// Colour a blended with colour b by w / 256, two channels at a time.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  if (w == 0) return a;
  const std::uint32_t v = 256 - w;
  // Red and blue share one multiplication because the weights add up to 256: blue reaches at most
  // 0xFF00, below red's bits, and red still fits in 32 bits.
  std::uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  std::uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return rb | g;
}

// The range [begin, end) of box pixels that show page pixels [from, to).
void boxRange(const AxisMap& m, int from, int to, int& begin, int& end) {
  begin = static_cast<int>(m.first.size());
  end = 0;
  for (int p = from; p < to; ++p) {
    // Unshown page pixels hold the inverted range, so they leave the minimum and maximum alone.
    begin = std::min(begin, m.begin[p]);
    end = std::max(end, m.end[p]);
  }
}

}  // namespace

// The ranges count both taps, so the result includes edge pixels that only partly blend in the
// given area; redrawing it leaves no stale fringe.
PixelRect PageScaler::windowAreaOf(const PixelRect& pageArea) const {
  const int px0 = std::max(pageArea.x, 0);
  const int py0 = std::max(pageArea.y, 0);
  const int px1 = std::min(pageArea.x + pageArea.w, kPageWidth);
  const int py1 = std::min(pageArea.y + pageArea.h, kPageHeight);
  if (px0 >= px1 || py0 >= py1 || box_.w <= 0 || box_.h <= 0) return {};
  int bx0, bx1, by0, by1;
  boxRange(xs_, px0, px1, bx0, bx1);
  boxRange(ys_, py0, py1, by0, by1);
  if (bx0 >= bx1 || by0 >= by1) return {};
  return PixelRect{box_.x + bx0, box_.y + by0, bx1 - bx0, by1 - by0};
}

// Edge pixels also blend in page pixels just outside pageArea, so `page` must be current there
// too. The line buffers are shared scratch space, so calls on one scaler must not overlap in time,
// although the method is const.
PixelRect PageScaler::drawArea(const std::uint32_t* page, const PixelRect& pageArea, std::uint32_t* window, int pitch,
                               const PixelLayout& layout) const {
  PixelRect area = windowAreaOf(pageArea);
  if (area.w <= 0) return area;
  const int bx0 = area.x - box_.x;
  const int bx1 = bx0 + area.w;
  const bool plain = layout.redShift == 16 && layout.greenShift == 8 && layout.blueShift == 0;
  lineA_.resize(static_cast<std::size_t>(area.w));
  lineB_.resize(static_cast<std::size_t>(area.w));
  // One row of the box: page row `row` across the area, smoothed sideways.
  auto sideways = [&](int row, std::vector<std::uint32_t>& line) {
    const std::uint32_t* src = page + static_cast<std::ptrdiff_t>(row) * kPageWidth;
    for (int d = bx0; d < bx1; ++d) {
      auto i = static_cast<std::size_t>(d);
      line[d - bx0] = blend(src[xs_.first[i]], src[xs_.second[i]], xs_.weight[i]);
    }
  };
  std::uint32_t* previous = nullptr;
  int previousY = -1;
  for (int oy = area.y; oy < area.y + area.h; ++oy) {
    const auto by = static_cast<std::size_t>(oy - box_.y);
    std::uint32_t* out = window + static_cast<std::ptrdiff_t>(oy) * pitch + area.x;
    // Rows that show the same page rows in the same blend are copies of the one above.
    if (previous && ys_.first[by] == ys_.first[previousY] &&
        ys_.second[by] == ys_.second[previousY] &&
        ys_.weight[by] == ys_.weight[previousY]) {
      // The copy comes from the window row just written, already in the window's layout with its
      // fixed bits.
      std::memcpy(out, previous, static_cast<std::size_t>(area.w) * sizeof(std::uint32_t));
    } else {
      sideways(ys_.first[by], lineA_);
      const std::uint32_t w = ys_.weight[by];
      // The second line is left unfilled when the weight is 0, and the loop below then doesn't
      // read it.
      if (w != 0) sideways(ys_.second[by], lineB_);
      for (int i = 0; i < area.w; ++i) {
        auto k = static_cast<std::size_t>(i);
        std::uint32_t c = w != 0 ? blend(lineA_[k], lineB_[k], w) : lineA_[k];
        if (!plain)
          c = ((c >> 16 & 0xFFu) << layout.redShift) | ((c >> 8 & 0xFFu) << layout.greenShift) |
              ((c & 0xFFu) << layout.blueShift);
        out[i] = c | layout.fixedBits;
      }
      previous = out;
      previousY = oy - box_.y;
      continue;
    }
    previous = out;
    previousY = oy - box_.y;
  }
  return area;
}

}  // namespace kav
