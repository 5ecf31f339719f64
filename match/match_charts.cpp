// The two charts of a match as pages and as PNG files.
#include "match/match_charts.h"

#include "common/screen/screen_dump.h"
#include "match/chart_frame.h"

namespace kav {

void drawMatchChart(Page& page, const ChartInput& input, ChartKind kind) {
  if (kind == ChartKind::Worm) {
    drawWormChart(page, input);
  } else {
    drawManhattanChart(page, input);
  }
  page.damage.markAll();
}

std::unique_ptr<Page> chartPage(const ChartInput& input, ChartKind kind) {
  auto page = std::make_unique<Page>();
  drawMatchChart(*page, input, kind);
  return page;
}

std::string chartPng(const ChartInput& input, ChartKind kind) {
  std::string bytes;
  if (!encodePagePng(*chartPage(input, kind), bytes)) bytes.clear();
  return bytes;
}

std::string chartFileName(const std::string& scorecardBase, ChartKind kind) {
  return scorecardBase + (kind == ChartKind::Worm ? "-worm.png" : "-manhattan.png");
}

}  // namespace kav
