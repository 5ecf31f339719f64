#include "common/screen/screen_dump.h"

#include <unordered_map>

#include "common/platform/host/i_files.h"
#include "common/platform/host/i_image.h"
#include "common/screen/font_8x14.h"

namespace kav {

std::string characterToUtf8(std::uint8_t ch) {
  switch (ch) {
    case 0xC4: return "\u2500";
    case 0xB3: return "\u2502";
    case 0xDA: return "\u250C";
    case 0xBF: return "\u2510";
    case 0xC0: return "\u2514";
    case 0xD9: return "\u2518";
    case 0xC3: return "\u251C";
    case 0xB4: return "\u2524";
    case 0xC2: return "\u252C";
    case 0xC1: return "\u2534";
    case 0xC5: return "\u253C";
    case 0xDB: return "\u2588";
    default: break;
  }
  if (ch >= 32 && ch < 127) return std::string(1, static_cast<char>(ch));
  return " ";
}

void renderPage(const Page& page, RgbPage& out, const Palette& palette) {
  out.resize(static_cast<std::size_t>(kPageWidth * kPageHeight));
  if (page.mode == ScreenMode::Graphics) {
    std::uint32_t zero = palette[page.background & 15];
    for (std::size_t i = 0; i < out.size(); ++i) {
      std::uint8_t v = page.pixels[i];
      out[i] = v == 0 ? zero : palette[v & 15];
    }
    return;
  }
  const auto& font = font8x14();
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const TextCell& cell = page.cells[row * kTextCols + col];
      const Glyph& g = font[cell.ch];
      std::uint32_t fg = palette[cell.fg & 15];
      std::uint32_t bg = palette[cell.bg & 15];
      for (int r = 0; r < kCellHeight; ++r) {
        std::size_t base = static_cast<std::size_t>((row * kCellHeight + r) * kPageWidth + col * kCellWidth);
        for (int b = 0; b < kCellWidth; ++b)
          out[base + static_cast<std::size_t>(b)] = (g[r] & (0x80 >> b)) ? fg : bg;
      }
    }
  }
}

namespace {

struct GlyphKey {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& k) const { return std::hash<std::uint64_t>()(k.lo * 31 + k.hi); }
};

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
      if (k.lo == 0 && k.hi == 0) continue;
      m[k] = static_cast<std::uint8_t>(ch);  // lower codes win when glyphs coincide
    }
    return m;
  }();
  return index;
}

char hexDigit(int v) { return "0123456789abcdef"[v & 15]; }

}  // namespace

ScreenText readScreenText(const Page& page) {
  ScreenText text;
  const auto& index = glyphIndex();
  const auto& font = font8x14();
  for (int row = 0; row < kTextRows; ++row) {
    std::string& line = text.lines[row];
    std::string& colours = text.colours[row];
    for (int col = 0; col < kTextCols; ++col) {
      std::uint8_t ch = ' ';
      int colour = -1;
      if (page.mode == ScreenMode::Text) {
        const TextCell& cell = page.cells[row * kTextCols + col];
        GlyphKey k = keyOf(font[cell.ch]);
        bool blankGlyph = k.lo == 0 && k.hi == 0;
        if (!blankGlyph && (cell.fg & 15) != (cell.bg & 15)) {
          ch = cell.ch;
          colour = cell.fg & 15;
        }
      } else {
        // Exactly two colours in the cell as shown (pixel value 0 shows the background), one
        // of them forming a glyph: text in the colour that the background shows is not visible.
        const int shownZero = page.background & 15;
        int first = -1;
        int second = -1;
        bool more = false;
        Glyph maskFirst{};
        for (int r = 0; r < kCellHeight && !more; ++r) {
          const std::uint8_t* px = &page.pixels[(row * kCellHeight + r) * kPageWidth + col * kCellWidth];
          std::uint8_t bits = 0;
          for (int b = 0; b < kCellWidth; ++b) {
            int v = px[b] == 0 ? shownZero : px[b];
            if (first < 0) first = v;
            if (v == first) {
              bits = static_cast<std::uint8_t>(bits | (0x80 >> b));
            } else if (second < 0) {
              second = v;
            } else if (v != second) {
              more = true;
              break;
            }
          }
          maskFirst[r] = bits;
        }
        if (!more && second >= 0) {
          Glyph maskSecond{};
          for (std::size_t r = 0; r < maskFirst.size(); ++r) maskSecond[r] = static_cast<std::uint8_t>(~maskFirst[r]);
          if (auto it = index.find(keyOf(maskFirst)); it != index.end()) {
            ch = it->second;
            colour = first;
          } else if (auto it2 = index.find(keyOf(maskSecond)); it2 != index.end()) {
            ch = it2->second;
            colour = second;
          }
        }
      }
      line += characterToUtf8(ch);
      colours += colour < 0 ? '.' : hexDigit(colour);
    }
  }
  return text;
}

std::string formatTextDump(const ScreenText& text) {
  std::string out;
  for (const auto& line : text.lines) out += line + "\n";
  out += "\n";
  for (const auto& line : text.colours) out += line + "\n";
  return out;
}

bool writePng(const std::string& path, const RgbPage& rgb, int width, int height) {
  std::string bytes;
  if (!host::encodePng(rgb, width, height, bytes)) return false;
  return host::writeWholeFile(path, bytes).ok();
}

bool encodePagePng(const Page& page, std::string& out) {
  RgbPage rgb;
  renderPage(page, rgb);
  return host::encodePng(rgb, kPageWidth, kPageHeight, out);
}

bool writeDump(const std::string& directory, const std::string& name, const Page& page) {
  // A directory that cannot be made shows as the files that cannot be written.
  (void)host::makeDirectories(directory);
  const std::string base = host::pathInDirectory(directory, name);
  if (host::writeWholeFile(base + ".txt", formatTextDump(readScreenText(page)))) return false;
  RgbPage rgb;
  renderPage(page, rgb);
  return writePng(base + ".png", rgb, kPageWidth, kPageHeight);
}

}  // namespace kav
