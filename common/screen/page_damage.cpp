/*
 * Records which text cells of a page have changed and later merges them into rectangles. Marking
 * also widens a range of cell rows, and the merging walks only that range, from the top down.
 */
#include "common/screen/page_damage.h"

#include <algorithm>

namespace kav {

// Both corners are inclusive and may come in either order; parts off the page are cut away. The
// row range is half-open, so an area within cell row 3 gives `top` 3 and `bottom` 4.
void PageDamage::markArea(int x0, int y0, int x1, int y1) {
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, kPageWidth - 1);
  y1 = std::min(y1, kPageHeight - 1);
  if (x0 > x1 || y0 > y1) return;
  int r0 = y0 / kCellHeight;
  int r1 = y1 / kCellHeight;
  int c0 = x0 / kCellWidth;
  int c1 = x1 / kCellWidth;
  for (int r = r0; r <= r1; ++r) {
    auto& line = cells[r];
    std::fill(line.begin() + c0, line.begin() + c1 + 1, true);
  }
  top = std::min(top, r0);
  bottom = std::max(bottom, r1 + 1);
}

std::vector<PixelRect> damageRects(const PageDamage& damage, std::size_t maxRects) {
  std::vector<PixelRect> rects;
  if (!damage.any()) return rects;
  // Rectangles that reach the previous cell row and may still grow downwards.
  std::vector<std::size_t> open;
  // Indices are kept because `rects` may reallocate as it grows. A rectangle that no run continues
  // is not copied to `next` and can grow no further.
  std::vector<std::size_t> next;
  for (int r = damage.top; r < damage.bottom; ++r) {
    const auto& line = damage.cells[r];
    next.clear();
    for (int c = 0; c < kTextCols;) {
      if (!line[c]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < kTextCols && line[end]) ++end;
      PixelRect run{c * kCellWidth, r * kCellHeight, (end - c) * kCellWidth, kCellHeight};
      // Both edges must match: columns 2..4 marked in two rows give one rectangle, but columns
      // 2..5 in the third row start another.
      auto same = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return rects[i].x == run.x && rects[i].w == run.w;
      });
      if (same != open.end()) {
        rects[*same].h += kCellHeight;
        next.push_back(*same);
      } else {
        rects.push_back(run);
        next.push_back(rects.size() - 1);
      }
      c = end;
    }
    open.swap(next);
  }
  if (rects.size() > maxRects) {
    int x0 = kPageWidth, y0 = kPageHeight, x1 = 0, y1 = 0;
    for (const auto& rc : rects) {
      x0 = std::min(x0, rc.x);
      y0 = std::min(y0, rc.y);
      x1 = std::max(x1, rc.x + rc.w);
      y1 = std::max(y1, rc.y + rc.h);
    }
    rects.assign(1, PixelRect{x0, y0, x1 - x0, y1 - y0});
  }
  return rects;
}

}  // namespace kav
