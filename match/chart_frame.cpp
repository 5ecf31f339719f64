// The frame, heading and scales shared by the worm and the Manhattan.
#include "match/chart_frame.h"

#include <algorithm>
#include <string>

#include "common/screen/page_drawing.h"

namespace kav {

namespace {

constexpr int kFrameColour = kRed;
constexpr int kTitleColour = kYellow;
constexpr int kFiguresColour = kWhite;
constexpr int kAxisColour = kLightGrey;
constexpr int kScaleLineColour = kDarkGrey;
constexpr int kScaleNumberColour = kLightGrey;
constexpr int kMatchBlue = kBlue;  // the background of the match's screens

}  // namespace

// Scales balls to pixels in whole numbers, adding half the divisor to round to the nearest. With
// 50 overs, ball 1 gives (1120 + 300) / 600 = 2, so x is 62. At least one over is assumed, which
// keeps the divisor above zero.
int ChartFrame::xOfBall(int ball) const {
  const long width = kChartRight - kChartLeft;
  const long balls = 6L * std::max(oversOfKind, 1);
  return kChartLeft + static_cast<int>((2L * ball * width + balls) / (2L * balls));
}

// Rounds as xOfBall does, but subtracts from baseY because y grows downwards: 0 runs give baseY
// and scale.top gives topY. Nothing is clamped, so runs beyond scale.top land above topY.
int ChartFrame::yOfRuns(int runs) const {
  const long height = baseY - topY;
  const long top = std::max(scale.top, 1);
  return baseY - static_cast<int>((2L * runs * height + top) / (2L * top));
}

void printOnPage(Page& page, int row, int column, std::string_view text, int colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps characters above 127 from turning negative where char is signed.
    drawCharOnPage(page, row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), colour);
  }
}

void printCentredOnPage(Page& page, int row, int x, std::string_view text, int colour) {
  const int left = x - static_cast<int>(text.size()) * kCellWidth / 2;
  const int column = (left + kCellWidth / 2) / kCellWidth + 1;  // the nearest cell
  printOnPage(page, row, std::max(column, 1), text, colour);
}

// Call this before plotting anything: it paints over the whole page, and the frame it returns
// holds the scales that later drawing needs.
ChartFrame drawChartFrame(Page& page, const ChartInput& input, std::string_view title, RunScale scale) {
  page.mode = ScreenMode::Graphics;
  page.background = kMatchBlue;
  page.cursorVisible = false;
  fillBoxOnPage(page, 0, 0, kPageWidth - 1, kPageHeight - 1, kFrameColour);
  // The smaller box leaves a border 5 pixels wide at the sides and 6 high at top and bottom.
  fillBoxOnPage(page, 5, 6, kPageWidth - 6, kPageHeight - 7, 0);

  printCentredOnPage(page, 2, kPageWidth / 2, title, kTitleColour);
  for (std::size_t i = 0; i < input.innings.size(); ++i) {
    const ChartInnings& innings = input.innings[i];
    const int column = i == 0 ? 3 : 42;
    printOnPage(page, 3, column, innings.name, innings.colour);
    printOnPage(page, 3, column + static_cast<int>(innings.name.size()) + 2, chartSideFigures(innings), kFiguresColour);
  }

  ChartFrame frame;
  frame.oversOfKind = std::max(input.oversOfKind, 1);
  frame.scale = scale;
  // A top of 250 in steps of 50 gives 5 steps of 16 / 5 = 3 rows, so the top line is on row 6. The
  // lines agree with yOfRuns only if scale.top is a whole multiple of scale.step, and they stay at
  // or below row 5 only with 16 steps or fewer.
  const int steps = std::max(scale.top / std::max(scale.step, 1), 1);
  frame.rowsPerStep = std::max((kChartBaseRow - kChartTopRow) / steps, 1);
  frame.topY = rowMiddle(kChartBaseRow - steps * frame.rowsPerStep);

  printOnPage(page, kChartBaseRow - steps * frame.rowsPerStep - 1, 2, "Runs", kScaleNumberColour);
  for (int i = 0; i <= steps; ++i) {
    const int row = kChartBaseRow - i * frame.rowsPerStep;
    const std::string number = std::to_string(i * scale.step);
    // Right-aligns the numbers so that their last digit is in column 6.
    printOnPage(page, row, 7 - static_cast<int>(number.size()), number, kScaleNumberColour);
    // The zero line gets no dots, as the solid axis is drawn there.
    if (i == 0) continue;
    for (int x = kChartLeft + 2; x <= kChartRight; x += 3) plotPixel(page, x, rowMiddle(row), kScaleLineColour);
  }
  drawLineOnPage(page, kChartLeft, frame.topY - 4, kChartLeft, frame.baseY, kAxisColour);
  drawLineOnPage(page, kChartLeft, frame.baseY, kChartRight, frame.baseY, kAxisColour);
  return frame;
}

void drawOverNumbers(Page& page, const ChartFrame& frame, bool underBars) {
  const int n = frame.oversOfKind;
  const int step = overLabelStep(n, kChartRight - kChartLeft, 4 * kCellWidth);
  // Bars have no over 0, so their numbers start at the first step. The step must be above zero for
  // the loop to end.
  for (int over = underBars ? step : 0; over <= n; over += step) {
    const int end = frame.xOfBall(over * 6);
    // In a 50-over chart, over 10 runs from x 161 to 172: its number goes at 166 under a bar, or
    // at 172 for the over's end.
    const int x = underBars ? (frame.xOfBall((over - 1) * 6) + end) / 2 : end;
    drawLineOnPage(page, x, frame.baseY + 1, x, frame.baseY + 3, kAxisColour);
    printCentredOnPage(page, kChartOverRow, x, std::to_string(over), kScaleNumberColour);
  }
  printCentredOnPage(page, kChartOverRow + 1, (kChartLeft + kChartRight) / 2, "Overs", kScaleNumberColour);
}

}  // namespace kav
