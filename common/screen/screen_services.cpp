// The screen half of the services: modes, colours, the text cursor and printing, and the
// drawing primitives with the pen left where the macros expect it.
#include "common/screen/screen_services.h"

#include <algorithm>
#include <cstring>

#include "common/files/numbers.h"
#include "common/screen/page_drawing.h"

namespace kav {

// The start time is read first because the typist's start below and the headless time of day in
// secondsSinceMidnight both count from it.
ScreenServices::ScreenServices(std::unique_ptr<Backend> backend, HarnessSettings settings)
    : backend_(std::move(backend)), settings_(std::move(settings)) {
  startMicros_ = backend_->nowMicros();
  if (!settings_.scriptText.empty() || !settings_.keyScriptPath.empty()) {
    typist_ = KeyTypist(parseKeyScript(settings_.scriptText), settings_.scriptStart);
    // The typist counts in milliseconds, the backend in microseconds, hence the division by 1000.
    typist_.programStarted(startMicros_ / 1000);
  }
  // checkStall measures from this moment until a first key is taken.
  lastKeyTaken_ = startMicros_;
  startSecondsOfDay_ = realSecondsSinceMidnight();
  setScreenMode(ScreenMode::Text);
}

// A program that ends leaves its last page in the window until the window closes (the page of
// a run whose key script ran out stays on the web page's canvas).
ScreenServices::~ScreenServices() {
  // The forced present skips the 8 ms interval; an exception leaving a destructor would terminate
  // the process, so it is swallowed.
  try {
    presentIfDirty(true);
  } catch (...) {
  }
}

void ScreenServices::setScreenMode(ScreenMode mode) {
  page_.mode = mode;
  if (mode == ScreenMode::Graphics) {
    fg_ = 15;
    bg_ = 0;
  } else {
    fg_ = 7;
    bg_ = 0;
  }
  page_.background = static_cast<std::uint8_t>(bg_);
  // The pen returns to the page centre (320, 175) with angle 0, and its default colour 15 gives
  // way to the mode's foreground, 7 in text.
  pen_ = PenState{};
  pen_.colour = fg_;
  // Comes last because blank text cells are filled with the colours set above.
  clearScreen();
}

void ScreenServices::setColor(std::optional<int> foreground, std::optional<int> background) {
  if (foreground) fg_ = clampColour(*foreground);
  if (background) {
    bg_ = clampColour(*background);
    // Text cells each carry their own background, so in text mode the new colour shows only in
    // cells written later.
    if (page_.mode == ScreenMode::Graphics && page_.background != bg_) {
      page_.background = static_cast<std::uint8_t>(bg_);
      page_.damage.markAll();  // every pixel of value 0 shows the new colour
      markDirty();
    }
  }
}

void ScreenServices::clearScreen() {
  if (page_.mode == ScreenMode::Graphics) {
    page_.pixels.fill(0);
  } else {
    TextCell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    page_.cells.fill(blank);
  }
  row_ = 1;
  col_ = 1;
  page_.damage.markAll();
  markDirty();
}

// An absent coordinate keeps its value and one out of range is clamped: row 30 becomes 25.
void ScreenServices::locate(std::optional<int> row, std::optional<int> column) {
  if (row) row_ = std::clamp(*row, 1, kTextRows);
  if (column) col_ = std::clamp(*column, 1, kTextCols);
}

void ScreenServices::scrollUp() {
  if (page_.mode == ScreenMode::Graphics) {
    // One text row is 640 x 14 = 8960 pixels of one byte each.
    std::size_t rowBytes = static_cast<std::size_t>(kPageWidth * kCellHeight);
    // Source and destination overlap, which memmove allows and memcpy does not.
    std::memmove(page_.pixels.data(), page_.pixels.data() + rowBytes, page_.pixels.size() - rowBytes);
    std::fill(page_.pixels.end() - static_cast<std::ptrdiff_t>(rowBytes), page_.pixels.end(), std::uint8_t{0});
  } else {
    std::copy(page_.cells.begin() + kTextCols, page_.cells.end(), page_.cells.begin());
    TextCell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    std::fill(page_.cells.end() - kTextCols, page_.cells.end(), blank);
  }
  page_.damage.markAll();
  markDirty();
}

// On the bottom row the page moves up instead and the cursor stays on row 25.
void ScreenServices::newLine() {
  col_ = 1;
  if (row_ < kTextRows) {
    ++row_;
  } else {
    scrollUp();
  }
}

void ScreenServices::putChar(std::uint8_t ch) {
  // The wrap waits for the next character: after the 80th, col_ rests at 81, so a full bottom row
  // does not scroll yet. readLine relies on this to see that its row is full.
  if (col_ > kTextCols) newLine();
  if (page_.mode == ScreenMode::Graphics) {
    drawCharOnPage(page_, row_, col_, ch, fg_);
  } else {
    // Rows and columns count from 1: row 2, column 3 is cell 80 + 2 = 82.
    page_.cells[(row_ - 1) * kTextCols + col_ - 1] =
        TextCell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
    page_.damage.markCell(row_, col_);
  }
  ++col_;
  // This also raises pageVersion_, so the typist's probe reads the text afresh.
  markDirty();
}

void ScreenServices::printText(std::string_view text, bool endLine) {
  // The cast keeps codes above 127 positive where char is signed.
  for (char c : text) putChar(static_cast<std::uint8_t>(c));
  if (endLine) newLine();
}

void ScreenServices::tabTo(int column) {
  column = std::clamp(column, 1, kTextCols);
  // A cursor already past the column goes to the next row: from 15, tabTo(10) starts a new line
  // and prints nine blanks, which overwrite what stood there.
  if (col_ > column) newLine();
  while (col_ < column) putChar(' ');
}

void ScreenServices::printNumber(double value, bool endLine) { printText(formatNumber(value), endLine); }

void ScreenServices::printFormatted(std::string_view pattern, const std::vector<double>& values, bool endLine) {
  printText(formatUsing(pattern, values), endLine);
}

void ScreenServices::drawLine(int x1, int y1, int x2, int y2, int colour) {
  drawLineOnPage(page_, x1, y1, x2, y2, colour);
  // The pen ends on the second point, with its fraction reset to one half.
  pen_.moveTo(x2, y2);
  markDirty();
}

void ScreenServices::drawBox(int x1, int y1, int x2, int y2, int colour) {
  drawBoxOnPage(page_, x1, y1, x2, y2, colour);
  pen_.moveTo(x2, y2);
  markDirty();
}

void ScreenServices::fillBox(int x1, int y1, int x2, int y2, int colour) {
  fillBoxOnPage(page_, x1, y1, x2, y2, colour);
  pen_.moveTo(x2, y2);
  markDirty();
}

void ScreenServices::drawEllipse(int cx, int cy, int radius, int colour, std::optional<double> start,
                                 std::optional<double> end, std::optional<double> aspect) {
  drawEllipseOnPage(page_, cx, cy, radius, colour, start, end, aspect);
  // Here the pen ends at the centre, not on the curve.
  pen_.moveTo(cx, cy);
  markDirty();
}

void ScreenServices::floodFill(int x, int y, int paint, int border) {
  floodFillOnPage(page_, x, y, paint, border);
  pen_.moveTo(x, y);
  markDirty();
}

}  // namespace kav
