// The screen dump recognises a printed character by its exact pixels in either of its two
// colours, so every glyph must be told apart from every other and from every other's inverse.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>

#include "common/screen/font_8x14.h"

namespace kav {
namespace {

constexpr std::array<std::uint8_t, 12> kBoxCodes = {0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9,
                                                    0xC3, 0xB4, 0xC2, 0xC1, 0xC5, 0xDB};

bool isBlank(const Glyph& g) {
  return std::all_of(g.begin(), g.end(), [](std::uint8_t row) { return row == 0; });
}

Glyph inverse(const Glyph& g) {
  Glyph out{};
  for (std::size_t r = 0; r < g.size(); ++r) out[r] = static_cast<std::uint8_t>(~g[r]);
  return out;
}

bool drawn(int code) {
  return (code > 32 && code < 127) ||
         std::find(kBoxCodes.begin(), kBoxCodes.end(), code) != kBoxCodes.end();
}

TEST(Font8x14, OnlySpaceAndUndrawnCodesAreBlank) {
  const auto& font = font8x14();
  EXPECT_TRUE(isBlank(font[' ']));
  for (int code = 0; code < 256; ++code) {
    if (code == ' ') continue;
    EXPECT_EQ(isBlank(font[static_cast<std::size_t>(code)]), !drawn(code))
        << "code 0x" << std::hex << code;
  }
}

TEST(Font8x14, NoGlyphRepeatsAnotherOrItsInverse) {
  const auto& font = font8x14();
  for (int a = 0; a < 256; ++a) {
    const Glyph& ga = font[static_cast<std::size_t>(a)];
    if (isBlank(ga)) continue;
    const Glyph inv = inverse(ga);
    for (int b = 0; b < 256; ++b) {
      const Glyph& gb = font[static_cast<std::size_t>(b)];
      if (isBlank(gb)) continue;
      if (a != b) {
        EXPECT_NE(ga, gb) << "codes 0x" << std::hex << a << " and 0x" << b;
      }
      EXPECT_NE(inv, gb) << "inverse of 0x" << std::hex << a << " is 0x" << b;
    }
  }
}

// Each line piece reaches exactly the cell edges it should, on the same row and column as the
// plain horizontal and vertical lines, so that boxes join across neighbouring cells.
TEST(Font8x14, BoxLinesMeetAtTheCellEdges) {
  const auto& font = font8x14();
  const Glyph& horizontal = font[0xC4];
  const Glyph& vertical = font[0xB3];
  const auto lineRow = std::find(horizontal.begin(), horizontal.end(), 0xFF) - horizontal.begin();
  ASSERT_LT(lineRow, 14) << "the horizontal line fills no row";
  EXPECT_EQ(std::count(horizontal.begin(), horizontal.end(), 0), 13) << "the horizontal line is one row";
  const std::uint8_t lineColumn = vertical[0];
  ASSERT_EQ(std::set<std::uint8_t>(vertical.begin(), vertical.end()).size(), 1u)
      << "the vertical line keeps one column on every row";
  ASSERT_EQ(std::popcount(lineColumn), 1) << "the vertical line is one column wide";

  struct Piece {
    std::uint8_t code;
    bool up, down, left, right;
  };
  const Piece pieces[] = {
      {0xC4, false, false, true, true}, {0xB3, true, true, false, false},
      {0xDA, false, true, false, true}, {0xBF, false, true, true, false},
      {0xC0, true, false, false, true}, {0xD9, true, false, true, false},
      {0xC3, true, true, false, true},  {0xB4, true, true, true, false},
      {0xC2, false, true, true, true},  {0xC1, true, false, true, true},
      {0xC5, true, true, true, true},
  };
  for (const Piece& p : pieces) {
    const Glyph& g = font[p.code];
    SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << int(p.code));
    EXPECT_EQ(g[0], p.up ? lineColumn : 0);
    EXPECT_EQ(g[13], p.down ? lineColumn : 0);
    const std::uint8_t across = g[static_cast<std::size_t>(lineRow)];
    EXPECT_EQ((across & 0x80) != 0, p.left);
    EXPECT_EQ((across & 0x01) != 0, p.right);
  }
}

}  // namespace
}  // namespace kav
