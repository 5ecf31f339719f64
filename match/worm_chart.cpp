// The worm: each side's runs over by over as a rising line from nought, to the point where its
// innings ended, with a white mark on the line for each wicket in the over it fell.
#include <vector>

#include "common/screen/page_drawing.h"
#include "match/chart_frame.h"
#include "match/match_charts.h"

namespace kav {

namespace {

constexpr int kWicketColour = kWhite;

struct Pixel {
  int x = 0;
  int y = 0;
};

std::vector<Pixel> linePixels(const ChartFrame& frame, const std::vector<WormPoint>& points) {
  std::vector<Pixel> out;
  for (const WormPoint& p : points) out.push_back({frame.xOfBall(p.ball), frame.yOfRuns(p.runs)});
  return out;
}

// Two pixels thick, so that the line holds its colour against the blue.
void drawWormLine(Page& page, const std::vector<Pixel>& line, int colour) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    drawLineOnPage(page, line[i - 1].x, line[i - 1].y, line[i].x, line[i].y, colour);
    drawLineOnPage(page, line[i - 1].x, line[i - 1].y - 1, line[i].x, line[i].y - 1, colour);
  }
}

// The wickets of an over spread evenly along its stretch of the line: one in its middle, two at
// its thirds, and so on.
void drawWicketMarks(Page& page, const std::vector<Pixel>& line, const std::vector<WormPoint>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const int wickets = points[i].wickets;
    for (int w = 1; w <= wickets; ++w) {
      const int x = line[i - 1].x + (line[i].x - line[i - 1].x) * w / (wickets + 1);
      const int y = line[i - 1].y + (line[i].y - line[i - 1].y) * w / (wickets + 1);
      fillBoxOnPage(page, x - 2, y - 3, x + 2, y + 1, kWicketColour);
    }
  }
}

}  // namespace

void drawWormChart(Page& page, const ChartInput& input) {
  const ChartFrame frame = drawChartFrame(page, input, "T H E   W O R M", runScale(higherTotal(input)));
  drawOverNumbers(page, frame, false);
  std::vector<std::vector<WormPoint>> points;
  std::vector<std::vector<Pixel>> lines;
  for (const ChartInnings& innings : input.innings) {
    points.push_back(wormPoints(innings));
    lines.push_back(linePixels(frame, points.back()));
    drawWormLine(page, lines.back(), innings.colour);
  }
  // The marks go on after both lines, so that neither line covers a wicket of the other side.
  for (std::size_t i = 0; i < points.size(); ++i) drawWicketMarks(page, lines[i], points[i]);
}

}  // namespace kav
