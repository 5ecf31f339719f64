#pragma once
// The screen the game draws on: one 640 x 350 page of 16-colour pixel values, or an 80 x 25
// grid of text cells, and the keys the keyboard delivers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kav {

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 350;
constexpr int kTextRows = 25;
constexpr int kTextCols = 80;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 14;

enum class ScreenMode : std::uint8_t { Graphics, Text };

struct TextCell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const TextCell&) const = default;
};

// The parts of the page drawn on since the window last showed it, held as the character cells
// (8 x 14 pixels) they touch, so a present redraws a few cells instead of the whole page.
struct PageDamage {
  std::array<std::array<bool, kTextCols>, kTextRows> cells{};
  int top = kTextRows;  // the cell rows that hold a mark: [top, bottom)
  int bottom = 0;
  bool any() const { return top < bottom; }
  void markPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= kPageWidth || y >= kPageHeight) return;
    int row = y / kCellHeight;
    cells[row][x / kCellWidth] = true;
    if (row < top) top = row;
    if (row + 1 > bottom) bottom = row + 1;
  }
  // Pixels x0..x1, y0..y1 inclusive, clipped to the page.
  void markArea(int x0, int y0, int x1, int y1);
  void markCell(int row, int col) {  // 1-based, as the text cursor counts
    markArea((col - 1) * kCellWidth, (row - 1) * kCellHeight, col * kCellWidth - 1, row * kCellHeight - 1);
  }
  void markAll() { markArea(0, 0, kPageWidth - 1, kPageHeight - 1); }
  void clear() {
    for (int r = top; r < bottom; ++r) cells[r].fill(false);
    top = kTextRows;
    bottom = 0;
  }
};

// A rectangle of page or window pixels: [x, x + w) by [y, y + h).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// What the display shows. In graphics mode pixel value 0 shows the background colour; in text
// mode the cells are drawn with the same glyphs as the graphics page.
struct Page {
  ScreenMode mode = ScreenMode::Graphics;
  std::uint8_t background = 0;
  std::array<std::uint8_t, kPageWidth * kPageHeight> pixels{};
  std::array<TextCell, kTextRows * kTextCols> cells{};
  // Where the text cursor blinks while a line is being typed (shown by the window only).
  bool cursorVisible = false;
  int cursorRow = 1;
  int cursorCol = 1;
  // Marked by every drawing operation; cleared when the window has shown the page.
  PageDamage damage;
};

// The 16 colours of the palette by name, as the game's screens use them: the drawing colour of
// every operation and the foreground and background of text.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// The bright colour of one of the first eight (red 4 to light red 12): the highlighted entry
// of a list.
constexpr int kBrighter = 8;

// The 16 colours a page is shown in, as 0xRRGGBB, indexed by Colour.
using Palette = std::array<std::uint32_t, 16>;

// The standard 16-colour PC palette as 0xRRGGBB: the colours of the game, its dumps and goldens.
constexpr Palette kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// A key as the keyboard reports it, before the key traps and the lock states are applied.
enum class KeyCode : std::uint8_t {
  None, Char, Enter, Escape, Backspace, Tab,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  Keypad8, Keypad2,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct KeyEvent {
  KeyCode code = KeyCode::None;
  char ch = 0;            // the character of a Char key
  bool numLock = false;   // lock states at the moment of the press
  bool capsLock = false;
};

// Keys that can be trapped: a trap's handler runs between two steps of the running code. F1
// brings up the help of the screen in front of the player when a program enables it.
enum class TrapKey : std::uint8_t { Up, Down, F9, F1 };
constexpr int kTrapKeyCount = 4;

// Texts returned by pollKey for the extended keys: a zero byte followed by the scan code.
namespace keys {
inline const std::string kUp{"\0H", 2};
inline const std::string kDown{"\0P", 2};
inline const std::string kLeft{"\0K", 2};
inline const std::string kRight{"\0M", 2};
inline const std::string kHome{"\0G", 2};
inline const std::string kEnd{"\0O", 2};
inline const std::string kPageUp{"\0I", 2};
inline const std::string kPageDown{"\0Q", 2};
inline const std::string kInsert{"\0R", 2};
inline const std::string kDelete{"\0S", 2};
inline const std::string kF9{"\0C", 2};
inline const std::string kEnter{"\r"};
inline const std::string kEscape{"\x1b"};
inline const std::string kBackspace{"\b"};
inline const std::string kTab{"\t"};
std::string functionKey(int n);  // F1 ... F12
}  // namespace keys

// Box-drawing characters in the game's character codes (code page 437).
namespace box {
constexpr char kHorizontal = static_cast<char>(0xC4);   // ─
constexpr char kVertical = static_cast<char>(0xB3);     // │
constexpr char kTopLeft = static_cast<char>(0xDA);      // ┌
constexpr char kTopRight = static_cast<char>(0xBF);     // ┐
constexpr char kBottomLeft = static_cast<char>(0xC0);   // └
constexpr char kBottomRight = static_cast<char>(0xD9);  // ┘
constexpr char kTeeRight = static_cast<char>(0xC3);     // ├
constexpr char kTeeLeft = static_cast<char>(0xB4);      // ┤
constexpr char kTeeDown = static_cast<char>(0xC2);      // ┬
constexpr char kTeeUp = static_cast<char>(0xC1);        // ┴
constexpr char kCross = static_cast<char>(0xC5);        // ┼
}  // namespace box

// The UTF-8 form of a game character code, as written in the text dumps.
std::string characterToUtf8(std::uint8_t ch);

}  // namespace kav
