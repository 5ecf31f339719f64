#include "common/screen/readable_palette.h"

namespace kav {

// Black, blue, green and red carry text. Blue goes to a navy and green to a dark green, so that
// every light colour reads on them and the light colours can stay as far apart from each other
// as the game has them; red keeps the game's red, on which white reads already. Dark grey is
// lighter, so that the figure drawn in it stands out from the dark green of the ground. The
// rest keep the game's colours.
const Palette kReadablePictures = {
    0x000000, 0x000070, 0x006800, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x808080, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The dark text colours are lifted until they read on black and on the navy: red, magenta and
// brown to a brighter red, magenta and orange, with light red and light magenta lifted as far
// again so that each stays apart from its darker one. Grey is lighter, to read on the dark
// green beside white, light cyan and yellow. Blue and dark grey write no text: where a piece of
// a picture looks like a character, it keeps the picture's colour.
const Palette kReadableText = {
    0x000000, 0x000070, 0x00AA00, 0x00AAAA, 0xFF3030, 0xE040E0, 0xD07000, 0xD0D0D0,
    0x808080, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF7878, 0xFF7CFF, 0xFFFF55, 0xFFFFFF};

std::uint32_t textColourOf(PaletteChoice choice, int colour) {
  return (choice == PaletteChoice::Readable ? kReadableText : kPalette)[static_cast<std::size_t>(colour & 15)];
}

CellRgb readableCell(const CellColours& colours) {
  CellRgb out{};
  CellCharacter shown;
  if (!characterOfCell(colours, shown)) {
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = kReadablePictures[colours[i] & 15];
    return out;
  }
  const std::uint32_t stroke = kReadableText[shown.fg & 15];
  const std::uint32_t ground = kReadablePictures[shown.bg & 15];
  for (int r = 0; r < kCellHeight; ++r)
    for (int b = 0; b < kCellWidth; ++b)
      out[static_cast<std::size_t>(r * kCellWidth + b)] =
          (shown.strokes[static_cast<std::size_t>(r)] & (0x80 >> b)) != 0 ? stroke : ground;
  return out;
}

void readableImage(const std::vector<std::uint8_t>& colours, std::vector<std::uint32_t>& out) {
  out.assign(static_cast<std::size_t>(kPageWidth * kPageHeight), 0);
  if (colours.size() != out.size()) return;
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      CellColours cell{};
      for (int r = 0; r < kCellHeight; ++r)
        for (int b = 0; b < kCellWidth; ++b)
          cell[static_cast<std::size_t>(r * kCellWidth + b)] =
              colours[static_cast<std::size_t>((row * kCellHeight + r) * kPageWidth + col * kCellWidth + b)];
      const CellRgb shown = readableCell(cell);
      for (int r = 0; r < kCellHeight; ++r)
        for (int b = 0; b < kCellWidth; ++b)
          out[static_cast<std::size_t>((row * kCellHeight + r) * kPageWidth + col * kCellWidth + b)] =
              shown[static_cast<std::size_t>(r * kCellWidth + b)];
    }
  }
}

}  // namespace kav
