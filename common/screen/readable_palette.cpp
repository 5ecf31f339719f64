#include "common/screen/readable_palette.h"

#include <algorithm>
#include <cmath>

namespace kav {

// The texts are printed on three kinds of colour: black and blue below, green and red in the
// middle (green on black and on blue, white on green and on red), and the light text colours on
// all of them. Each colour keeps its hue and moves to its tier: the blue close to black, the
// green, red, magenta and brown about a fifth of white's lightness, the grey, light green,
// light cyan and yellow almost white. Light blue and dark grey carry no text and stay.
const Palette kReadablePalette = {
    0x000000, 0x000012, 0x108800, 0x00AAAA, 0xED0000, 0xD200D2, 0xC86400, 0xFCFCFC,
    0x555555, 0x5555FF, 0xF4FFF4, 0xF2FFFF, 0xFF5555, 0xFF55FF, 0xFFFFD4, 0xFFFFFF};

const Palette& paletteOf(PaletteChoice choice) { return choice == PaletteChoice::Readable ? kReadablePalette : kPalette; }

namespace {

double channel(std::uint32_t value) {
  const double c = static_cast<double>(value & 0xFF) / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(std::uint32_t rgb) {
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kav
