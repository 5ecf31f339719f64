// common/font_8x14.h
#pragma once
#include <array>
#include <cstdint>
namespace kav {
// One glyph: 14 rows, top first; in each row bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 14>;
// Glyphs indexed by the game's character code (code page 437 layout): printable ASCII 32-126
// and the box-drawing characters; every other code is blank.
const std::array<Glyph, 256>& font8x14();
}
