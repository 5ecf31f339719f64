// The help box over the page: drawn into the page's pixels (or its text cells in text mode)
// with colours of its own, held until any key, then the page's own pixels and cells put back in
// that area alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/screen/font_8x14.h"
#include "common/ui/help_pages.h"

namespace kav {

namespace {

constexpr std::uint8_t kBoxColour = 1;
constexpr std::uint8_t kFrameColour = 15;
constexpr std::uint8_t kTitleColour = 14;
constexpr std::uint8_t kTextColour = 15;
constexpr std::uint8_t kFooterColour = 11;
constexpr int kTextColumn = kHelpLeftColumn + 2;

constexpr int kLeft = (kHelpLeftColumn - 1) * kCellWidth;
constexpr int kTop = (kHelpTopRow - 1) * kCellHeight;
constexpr int kRight = kHelpRightColumn * kCellWidth - 1;
constexpr int kBottom = kHelpBottomRow * kCellHeight - 1;

// One cell of the box in graphics: the glyph in its colour on the box's own blue.
void drawCell(Page& page, int row, int col, std::uint8_t ch, std::uint8_t colour) {
  const Glyph& g = font8x14()[ch];
  const int x0 = (col - 1) * kCellWidth;
  const int y0 = (row - 1) * kCellHeight;
  for (int r = 0; r < kCellHeight; ++r) {
    std::uint8_t* line = &page.pixels[(y0 + r) * kPageWidth + x0];
    for (int b = 0; b < kCellWidth; ++b) line[b] = (g[r] & (0x80 >> b)) ? colour : kBoxColour;
  }
}

void putText(Page& page, int row, int col, std::string_view text, std::uint8_t colour) {
  for (char c : text) {
    if (col > kHelpRightColumn - 2) break;
    const auto ch = static_cast<std::uint8_t>(c);
    if (page.mode == ScreenMode::Graphics) drawCell(page, row, col, ch, colour);
    else page.cells[(row - 1) * kTextCols + col - 1] = TextCell{ch, colour, kBoxColour};
    ++col;
  }
}

void drawBox(Page& page) {
  if (page.mode == ScreenMode::Graphics) {
    for (int y = kTop; y <= kBottom; ++y) {
      for (int x = kLeft; x <= kRight; ++x) {
        const bool frame = (y == kTop + 3 || y == kBottom - 3) && x >= kLeft + 3 && x <= kRight - 3;
        const bool side = (x == kLeft + 3 || x == kRight - 3) && y >= kTop + 3 && y <= kBottom - 3;
        page.pixels[y * kPageWidth + x] = frame || side ? kFrameColour : kBoxColour;
      }
    }
    return;
  }
  for (int row = kHelpTopRow; row <= kHelpBottomRow; ++row) {
    for (int col = kHelpLeftColumn; col <= kHelpRightColumn; ++col) {
      std::uint8_t ch = ' ';
      const bool top = row == kHelpTopRow;
      const bool bottom = row == kHelpBottomRow;
      const bool left = col == kHelpLeftColumn;
      const bool right = col == kHelpRightColumn;
      if (top || bottom) ch = static_cast<std::uint8_t>(box::kHorizontal);
      if (left || right) ch = static_cast<std::uint8_t>(box::kVertical);
      if (top && left) ch = static_cast<std::uint8_t>(box::kTopLeft);
      if (top && right) ch = static_cast<std::uint8_t>(box::kTopRight);
      if (bottom && left) ch = static_cast<std::uint8_t>(box::kBottomLeft);
      if (bottom && right) ch = static_cast<std::uint8_t>(box::kBottomRight);
      page.cells[(row - 1) * kTextCols + col - 1] = TextCell{ch, kFrameColour, kBoxColour};
    }
  }
}

}  // namespace

void showHelp(ScreenServices& s, HelpScreen screen, bool withQuitLine) {
  showHelp(s, screen, withQuitLine ? kHelpQuitLine : std::string_view());
}

void showHelp(ScreenServices& s, HelpScreen screen, std::string_view programLine) {
  const auto before = std::make_unique<Page>(static_cast<const ScreenServices&>(s).page());
  const HelpPage& help = helpPageOf(screen);
  Page& page = s.pageArea(kLeft, kTop, kRight, kBottom);
  // The text cursor of a line being typed is not drawn through the box while it stands.
  page.cursorVisible = false;
  drawBox(page);
  putText(page, kHelpTopRow + 1, kTextColumn, help.title, kTitleColour);
  int row = kHelpTopRow + 3;
  int lastUsed = row - 1;
  for (const KeyRow& keyRow : help.rows) {
    const std::string_view line = keyRow.line;
    if (!line.empty()) {
      putText(page, row, kTextColumn, line, kTextColour);
      lastUsed = row;
    }
    ++row;
  }
  // The tournament's line tells what F9 does; at F9's own question it says nothing more.
  const bool atTheQuestionItNames = screen == HelpScreen::TournamentQuit && programLine == kHelpQuitLine;
  if (!programLine.empty() && !atTheQuestionItNames) {
    putText(page, lastUsed + 2, kTextColumn, programLine, kTextColour);
  }
  putText(page, kHelpBottomRow - 1, kTextColumn, kHelpFooter, kFooterColour);

  s.waitAnyPress();

  // The page as it was, in the box's area only.
  Page& back = s.pageArea(kLeft, kTop, kRight, kBottom);
  for (int y = kTop; y <= kBottom; ++y) {
    for (int x = kLeft; x <= kRight; ++x) back.pixels[y * kPageWidth + x] = before->pixels[y * kPageWidth + x];
  }
  for (int r = kHelpTopRow; r <= kHelpBottomRow; ++r) {
    for (int c = kHelpLeftColumn; c <= kHelpRightColumn; ++c) {
      back.cells[(r - 1) * kTextCols + c - 1] = before->cells[(r - 1) * kTextCols + c - 1];
    }
  }
  back.cursorVisible = before->cursorVisible;
}

void installHelpKey(ScreenServices& s, bool withQuitLine) {
  installHelpKey(s, withQuitLine ? kHelpQuitLine : std::string_view());
}

void installHelpKey(ScreenServices& s, std::string_view programLine) {
  s.setKeyTrap(TrapKey::F1, [&s, programLine] { showHelp(s, static_cast<HelpScreen>(s.helpScreen()), programLine); });
  s.enableKeyTrap(TrapKey::F1, true);
  s.letTrapShowOverTraps(TrapKey::F1);
}

}  // namespace kav
