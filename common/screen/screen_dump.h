#pragma once
// What the screen shows, as pixels and as text: the colours a player sees, the text that the
// harness reads off the page, and the PNG and text dumps.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/screen_types.h"

namespace kav {

using RgbPage = std::vector<std::uint32_t>;  // 640 x 350, 0xRRGGBB

// The page as shown: pixel value 0 in graphics shows the background colour; text mode cells
// are drawn with the game's glyphs.
// In another palette (the readable one of the window) when one is given.
void renderPage(const Page& page, RgbPage& out, const Palette& palette = kPalette);

// The visible text: 25 lines of 80 characters (UTF-8 for box drawing) and each cell's text
// colour as a hex digit, or '.' for a cell that shows no character. On the graphics page a cell
// shows a character only when its pixels are exactly that glyph in two colours.
struct ScreenText {
  std::array<std::string, kTextRows> lines;    // UTF-8
  std::array<std::string, kTextRows> colours;  // 80 characters each
};
ScreenText readScreenText(const Page& page);

// The text dump: the 25 text lines, an empty line, the 25 colour lines.
std::string formatTextDump(const ScreenText& text);

// Writes an RGB image as PNG; returns false when the file cannot be written.
bool writePng(const std::string& path, const RgbPage& rgb, int width, int height);

// The page as shown, as the bytes of a PNG file (for a file written with others in one commit);
// false when the encoder fails.
bool encodePagePng(const Page& page, std::string& out);

// Writes NAME.txt and NAME.png of the page into the directory (created if missing).
bool writeDump(const std::string& directory, const std::string& name, const Page& page);

}  // namespace kav
