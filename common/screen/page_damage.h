#pragma once
// Turning the marked cells of a page into the few rectangles a window redraws.
#include <vector>

#include "common/screen_types.h"

namespace kav {

// Rectangles of page pixels that together cover exactly the marked cells: each row of cells
// gives its runs of marked cells, and a run that repeats the one below the previous row grows
// that rectangle downwards. More than maxRects rectangles become their bounding box.
std::vector<PixelRect> damageRects(const PageDamage& damage, std::size_t maxRects = 32);

}  // namespace kav
