/*
 * Reduces one screen cell to the sixteen-colour values it shows, then tries to recognise a font
 * glyph in them. cellColoursOf brings text and graphics pages to the same grid, and
 * characterOfCell splits such a grid into two masks and looks them up in an index of the font.
 * That index is built on the first lookup and shared afterwards.
 */
#include "common/screen/cell_character.h"

#include <unordered_map>

namespace kav {
namespace {

struct GlyphKey {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& k) const { return std::hash<std::uint64_t>()(k.lo * 31 + k.hi); }
};

// Packs rows 0-7 into lo and rows 8-13 into hi, one byte a row, so two keys are equal exactly when
// the glyphs are.
GlyphKey keyOf(const Glyph& g) {
  GlyphKey k;
  for (int i = 0; i < 8; ++i) k.lo |= static_cast<std::uint64_t>(g[i]) << (8 * i);
  for (int i = 8; i < 14; ++i) k.hi |= static_cast<std::uint64_t>(g[i]) << (8 * (i - 8));
  return k;
}

const std::unordered_map<GlyphKey, std::uint8_t, GlyphKeyHash>& glyphIndex() {
  static const auto index = [] {
    std::unordered_map<GlyphKey, std::uint8_t, GlyphKeyHash> m;
    const auto& font = font8x14();
    for (int ch = 255; ch >= 0; --ch) {
      GlyphKey k = keyOf(font[ch]);
      // A blank glyph has no strokes to recognise it by.
      if (k.lo == 0 && k.hi == 0) continue;
      m[k] = static_cast<std::uint8_t>(ch);  // lower codes win when glyphs coincide
    }
    return m;
  }();
  return index;
}

}  // namespace

CellColours cellColoursOf(const Page& page, int row, int col) {
  CellColours out{};
  if (page.mode == ScreenMode::Text) {
    const TextCell& cell = page.cells[static_cast<std::size_t>(row * kTextCols + col)];
    const Glyph& g = font8x14()[cell.ch];
    for (int r = 0; r < kCellHeight; ++r)
      for (int b = 0; b < kCellWidth; ++b)
        out[static_cast<std::size_t>(r * kCellWidth + b)] =
            static_cast<std::uint8_t>(((g[static_cast<std::size_t>(r)] & (0x80 >> b)) != 0 ? cell.fg : cell.bg) & 15);
    return out;
  }
  // With background 1, stored pixels 0 and 1 both come out as 1, so characterOfCell sees them as
  // one colour.
  const auto shownZero = static_cast<std::uint8_t>(page.background & 15);
  for (int r = 0; r < kCellHeight; ++r) {
    const std::uint8_t* px = &page.pixels[static_cast<std::size_t>((row * kCellHeight + r) * kPageWidth + col * kCellWidth)];
    for (int b = 0; b < kCellWidth; ++b)
      out[static_cast<std::size_t>(r * kCellWidth + b)] = px[b] == 0 ? shownZero : static_cast<std::uint8_t>(px[b] & 15);
  }
  return out;
}

bool characterOfCell(const CellColours& colours, CellCharacter& out) {
  // The pixels of the cell's first colour as a glyph; the other colour's are the rest.
  const int first = colours[0];
  int second = -1;
  Glyph maskFirst{};
  for (int r = 0; r < kCellHeight; ++r) {
    std::uint8_t bits = 0;
    for (int b = 0; b < kCellWidth; ++b) {
      const int v = colours[static_cast<std::size_t>(r * kCellWidth + b)];
      if (v == first) {
        bits = static_cast<std::uint8_t>(bits | (0x80 >> b));
      } else if (second < 0) {
        second = v;
      } else if (v != second) {
        return false;
      }
    }
    maskFirst[static_cast<std::size_t>(r)] = bits;
  }
  // A cell of one colour has no strokes to tell from the ground, so even a solid block is not
  // recognised.
  if (second < 0) return false;
  Glyph maskSecond{};
  // The complement is computed as an int, and the cast cuts it back to eight bits: 0x18 becomes
  // 0xE7.
  for (std::size_t r = 0; r < maskFirst.size(); ++r) maskSecond[r] = static_cast<std::uint8_t>(~maskFirst[r]);
  const auto& index = glyphIndex();
  // The top left pixel may be stroke or ground, so both masks are tried; if both are glyphs, its
  // colour counts as the strokes.
  if (auto it = index.find(keyOf(maskFirst)); it != index.end()) {
    out = CellCharacter{it->second, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), maskFirst};
    return true;
  }
  if (auto it = index.find(keyOf(maskSecond)); it != index.end()) {
    out = CellCharacter{it->second, static_cast<std::uint8_t>(second), static_cast<std::uint8_t>(first), maskSecond};
    return true;
  }
  return false;
}

}  // namespace kav
