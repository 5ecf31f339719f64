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
  // Both kinds end here, so the whole page counts as changed whichever chart was drawn.
  page.damage.markAll();
}

std::unique_ptr<Page> chartPage(const ChartInput& input, ChartKind kind) {
  auto page = std::make_unique<Page>();
  drawMatchChart(*page, input, kind);
  return page;
}

std::string chartPng(const ChartInput& input, ChartKind kind) {
  std::string bytes;
  // Clearing leaves an empty string as the one sign of failure, whatever the encoder had already
  // written; chartSaveFiles tests for exactly that.
  if (!encodePagePng(*chartPage(input, kind), bytes)) bytes.clear();
  return bytes;
}

std::vector<SaveFile> chartSaveFiles(std::span<const MatchRecord> matches, std::span<const std::string> scorecards,
                                     const std::array<Int16, kKindCount>& oversOfKind) {
  std::vector<SaveFile> files;
  // Matches and scorecards are paired by index, so the loop ends with the shorter list.
  for (std::size_t i = 0; i < matches.size() && i < scorecards.size(); ++i) {
    const MatchRecord& record = matches[i];
    if (!recordHasCharts(record)) continue;
    // A tournament kind outside the table falls back to kind 0, which keeps the index into
    // oversOfKind in range.
    const int kind = record.tournamentKind >= 0 && record.tournamentKind < kKindCount ? record.tournamentKind : 0;
    const ChartInput input = chartInputOf(record, oversOfKind[static_cast<std::size_t>(kind)]);
    std::string base = scorecards[i];
    // The chart names replace the scorecard's ending: "0007-a.txt" is cut to "0007-a" and gives
    // "0007-a-worm.png". A name without ".txt" is used whole, and so is a bare ".txt", since its
    // size is not above 4.
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".txt") == 0) base.resize(base.size() - 4);
    for (ChartKind chart : {ChartKind::Worm, ChartKind::Manhattan}) {
      std::string png = chartPng(input, chart);
      // A picture the encoder could not make is left out; the match's scorecard and rows stand.
      if (!png.empty()) files.push_back(SaveFile{chartFileName(base, chart), std::move(png), false});
    }
  }
  return files;
}

std::string chartFileName(const std::string& scorecardBase, ChartKind kind) {
  return scorecardBase + (kind == ChartKind::Worm ? "-worm.png" : "-manhattan.png");
}

}  // namespace kav
