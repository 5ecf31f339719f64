// The charts on the result box of the user's match: G shows the worm, the next G the Manhattan,
// the one after the worm again; any other key, C included, puts the result box back exactly as
// it was, so the match goes on from there as if no chart had been shown.
#include <memory>
#include <string>

#include "match/chart_frame.h"
#include "match/match_charts.h"
#include "common/ui/help_pages.h"

namespace kav {

namespace {

constexpr int kHintColour = kLightCyan;

}  // namespace

void viewMatchCharts(ScreenServices& s, const ChartInput& input) {
  const ScreenServices& shown = s;
  const auto resultBox = std::make_unique<Page>(shown.page());
  ChartKind kind = ChartKind::Worm;
  for (;;) {
    Page& page = s.page();
    drawMatchChart(page, input, kind);
    const bool worm = kind == ChartKind::Worm;
    printCentredOnPage(page, kChartHintRow, kPageWidth / 2,
                       worm ? "G - The Manhattan      Any Other Key - The Result"
                            : "G - The Worm      Any Other Key - The Result",
                       kHintColour);
    if (readKeyOf(s, HelpScreen::Charts) != KeyAction::ShowCharts) break;
    kind = worm ? ChartKind::Manhattan : ChartKind::Worm;
  }
  Page& page = s.page();
  page = *resultBox;
  page.damage.markAll();
}

}  // namespace kav
