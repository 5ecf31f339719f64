// The Manhattan: the runs of each over as a bar, the two sides' bars of the same over side by
// side (the side batting first on the left), and above a bar a white block for each wicket that
// fell in the over.
#include <algorithm>

#include "common/screen/page_drawing.h"
#include "match/chart_frame.h"
#include "match/match_charts.h"

namespace kav {

namespace {

constexpr int kWicketColour = kWhite;
constexpr int kBlockHeight = 4;
constexpr int kBlockGap = 2;

void drawOverBars(Page& page, const ChartFrame& frame, const ChartInnings& innings, int side) {
  const int begun = std::clamp<int>(innings.tally.overs, 0, std::min(frame.oversOfKind, kMaxOvers));
  for (int over = 0; over < begun; ++over) {
    // The two bars fill four fifths of the over's width, the rest parts one over from the next.
    const int left = frame.xOfBall(over * 6);
    const int width = frame.xOfBall((over + 1) * 6) - left;
    const int half = std::max(width * 2 / 5, 1);
    const int x0 = left + (width - 2 * half + 1) / 2 + side * half;
    const int x1 = x0 + half - 1;
    const auto o = static_cast<std::size_t>(over);
    const int top = frame.yOfRuns(innings.tally.runs[o]);
    if (top < frame.baseY) fillBoxOnPage(page, x0, top, x1, frame.baseY - 1, innings.colour);
    for (int w = 0; w < innings.tally.wickets[o]; ++w) {
      const int bottom = top - kBlockGap - w * (kBlockHeight + kBlockGap);
      fillBoxOnPage(page, x0, bottom - kBlockHeight + 1, x1, bottom, kWicketColour);
    }
  }
}

}  // namespace

void drawManhattanChart(Page& page, const ChartInput& input) {
  const ChartFrame frame =
      drawChartFrame(page, input, "T H E   M A N H A T T A N", runScale(mostRunsInAnOver(input)));
  drawOverNumbers(page, frame, true);
  for (std::size_t side = 0; side < input.innings.size(); ++side) {
    drawOverBars(page, frame, input.innings[side], static_cast<int>(side));
  }
}

}  // namespace kav
