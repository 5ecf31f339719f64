#pragma once
// One 8 x 14 cell of the page as the colours it shows, and the character it shows if any: the
// rule by which the dumps read text off the graphics page and the readable palette tells a
// character's strokes from the pictures around it.
#include <array>
#include <cstdint>

#include "common/screen/font_8x14.h"
#include "common/screen_types.h"

namespace kav {

// The colour (0-15) of each pixel of a cell, row by row, as the page shows it: pixel value 0
// of the graphics page shows the background colour; a text mode cell shows its glyph.
using CellColours = std::array<std::uint8_t, kCellWidth * kCellHeight>;
CellColours cellColoursOf(const Page& page, int row, int col);  // 0-based

// A cell shows a character when exactly two colours are in it and the pixels of one of them
// form a glyph of the font: the strokes in the text colour on the other.
struct CellCharacter {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
  Glyph strokes{};
};
bool characterOfCell(const CellColours& colours, CellCharacter& out);

}  // namespace kav
