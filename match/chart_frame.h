#pragma once
// What the worm and the Manhattan share: the frame and heading of a chart, its scale of runs
// up the left and of overs along the bottom, and text printed on the page in text cells (so a
// dump of the screen reads the chart's words and numbers).
#include <string_view>

#include "common/screen_types.h"
#include "match/rules/chart_figures.h"

namespace kav {

// The plot: over 0 at x 60, the last over of the kind at x 620; the zero of runs on the middle
// line of text row 21, the top of the scale no higher than the middle line of row 5, so that
// every line of the scale runs through the middle of the row its number is printed in.
constexpr int kChartLeft = 60;
constexpr int kChartRight = 620;
constexpr int kChartBaseRow = 21;
constexpr int kChartTopRow = 5;
constexpr int kChartOverRow = 22;  // the overs' numbers
constexpr int kChartHintRow = 24;  // left free for the chart view's keys

// The middle pixel line of a text row (1..25).
constexpr int rowMiddle(int row) { return (row - 1) * kCellHeight + kCellHeight / 2; }

struct ChartFrame {
  int oversOfKind = 50;
  RunScale scale;
  int rowsPerStep = 1;
  int baseY = rowMiddle(kChartBaseRow);
  int topY = rowMiddle(kChartTopRow);
  int xOfBall(int ball) const;  // balls from the start of an innings
  int yOfRuns(int runs) const;
};

// Prints the text from row, column in text cells; what passes column 80 is not shown.
void printOnPage(Page& page, int row, int column, std::string_view text, int colour);
// The same, centred on pixel x.
void printCentredOnPage(Page& page, int row, int x, std::string_view text, int colour);

// Clears the page to the chart's frame and background, prints the title and the two sides'
// lines, and draws the scale of runs (its lines, numbers and the axes).
ChartFrame drawChartFrame(Page& page, const ChartInput& input, std::string_view title, RunScale scale);

// The overs' numbers below the axis: at the end of each numbered over (the worm), or under the
// middle of its bar (the Manhattan).
void drawOverNumbers(Page& page, const ChartFrame& frame, bool underBars);

// The two charts over the whole page (match_charts.h draws either).
void drawWormChart(Page& page, const ChartInput& input);
void drawManhattanChart(Page& page, const ChartInput& input);

}  // namespace kav
