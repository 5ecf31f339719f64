#pragma once
// The readable colours the window can show instead of the game's own (F11). Only what the
// window shows changes: the page, its dumps and the golden images keep the game's colours.
//
// Each cell of the page is looked at by itself, as the dumps read text off it: where the cell
// shows a character, its strokes are shown in the text colours and the rest of the cell in the
// picture colours; every other pixel (the backgrounds, the ground, the charts) in the picture
// colours. So a colour may be light where it writes and dark where text is written on it (the
// green of the menus dark behind white and yellow, bright as the letters of a name on black),
// while a picture keeps one colour from cell to cell. Each colour keeps its hue.
#include <array>
#include <cstdint>
#include <vector>

#include "common/screen/cell_character.h"
#include "common/screen_types.h"

namespace kav {

// The colours of the pictures and of the backgrounds text stands on, and those of the strokes
// of characters.
extern const Palette kReadablePictures;
extern const Palette kReadableText;

enum class PaletteChoice : std::uint8_t { Game, Readable };

// The colour a stroke of text in colour 0-15 is shown in (the text cursor's, say).
std::uint32_t textColourOf(PaletteChoice choice, int colour);

// The colours 0xRRGGBB one cell shows in the readable palette, row by row.
using CellRgb = std::array<std::uint32_t, kCellWidth * kCellHeight>;
CellRgb readableCell(const CellColours& colours);

// A whole image of colours 0-15 (640 x 350, row by row, as a dump shows them) in the readable
// palette.
void readableImage(const std::vector<std::uint8_t>& colours, std::vector<std::uint32_t>& out);

}  // namespace kav
