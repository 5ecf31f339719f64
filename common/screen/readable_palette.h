#pragma once
// The readable palette the window can show instead of the game's own (F11): each of the 16
// colours kept in its hue and moved in lightness, so that every text the game prints stands
// out from what it is printed on. Only what the window shows changes: the page, its dumps and
// the golden images keep the game's colours. Also the contrast measure it is chosen by.
#include <cstdint>

#include "common/screen_types.h"

namespace kav {

extern const Palette kReadablePalette;

enum class PaletteChoice : std::uint8_t { Game, Readable };
const Palette& paletteOf(PaletteChoice choice);

// The relative luminance of a colour 0xRRGGBB (0 black .. 1 white), with each channel's gamma
// undone, and the contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double relativeLuminance(std::uint32_t rgb);
double contrastRatio(std::uint32_t a, std::uint32_t b);

}  // namespace kav
