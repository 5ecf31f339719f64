/*
 * Turns a page into a picture and into text, and saves both under one name. renderPage paints
 * pixels through a palette; readScreenText goes cell by cell and yields characters with a matching
 * grid of colour digits, which formatTextDump joins. writeDump takes both paths on the same page,
 * while encodePagePng gives the picture's bytes without a file.
 */
#include "common/screen/screen_dump.h"

#include <algorithm>

#include "common/platform/host/i_files.h"
#include "common/platform/host/i_image.h"
#include "common/screen/cell_character.h"
#include "common/screen/font_8x14.h"

namespace kav {

// Gives one character for each code, a space where there is no mapping, so the columns of a dump
// line up although a box character takes three bytes and a letter one.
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
    // Pixel value 0 shows the page's background colour, not palette entry 0, so its colour is
    // looked up once before the loop.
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
        // Index of the cell's leftmost pixel in this pixel row: row 1, col 2, r 0 gives 14 * 640 +
        // 16 = 8976.
        std::size_t base = static_cast<std::size_t>((row * kCellHeight + r) * kPageWidth + col * kCellWidth);
        for (int b = 0; b < kCellWidth; ++b)
          out[base + static_cast<std::size_t>(b)] = (g[r] & (0x80 >> b)) ? fg : bg;
      }
    }
  }
}

namespace {

char hexDigit(int v) { return "0123456789abcdef"[v & 15]; }

}  // namespace

ScreenText readScreenText(const Page& page) {
  ScreenText text;
  const auto& font = font8x14();
  for (int row = 0; row < kTextRows; ++row) {
    std::string& line = text.lines[row];
    std::string& colours = text.colours[row];
    for (int col = 0; col < kTextCols; ++col) {
      std::uint8_t ch = ' ';
      // Stays -1 where no text is read and then becomes a dot, which keeps such a cell apart from
      // text in colour 0.
      int colour = -1;
      if (page.mode == ScreenMode::Text) {
        const TextCell& cell = page.cells[row * kTextCols + col];
        const Glyph& g = font[cell.ch];
        bool blankGlyph = std::all_of(g.begin(), g.end(), [](std::uint8_t bits) { return bits == 0; });
        // A text page stores its codes, so no glyph matching is needed; a blank glyph or strokes
        // in the ground's own colour show nothing and read as a space.
        if (!blankGlyph && (cell.fg & 15) != (cell.bg & 15)) {
          ch = cell.ch;
          colour = cell.fg & 15;
        }
      } else if (CellCharacter shown; characterOfCell(cellColoursOf(page, row, col), shown)) {
        // Two colours as shown, one of them forming a glyph: text in the colour that the
        // background shows is not visible, so it is not read.
        ch = shown.ch;
        colour = shown.fg;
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
  // The empty line parts the characters from the colours; line n of the second block describes
  // line n of the first.
  out += "\n";
  for (const auto& line : text.colours) out += line + "\n";
  return out;
}

bool writePng(const std::string& path, const RgbPage& rgb, int width, int height) {
  std::string bytes;
  // Encoding comes first, so a failure here returns before the file at path is touched.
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
