#pragma once
// The worm and the Manhattan of a match, drawn on the 640 x 350 page with the game's own
// drawing: the page the chart view shows on the result box of the user's match, and the page
// the scorebook writes as a PNG beside the match's scorecard.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/safe_save.h"

#include "common/screen/screen_services.h"
#include "common/screen_types.h"
#include "match/rules/chart_figures.h"

namespace kav {

enum class ChartKind { Worm, Manhattan };

// Draws the chart over the whole page in graphics: a red frame, the match's blue behind, the
// title, each side's name in its batting colour with its figures, the runs up the left and the
// overs along the bottom.
void drawMatchChart(Page& page, const ChartInput& input, ChartKind kind);

// The chart on a page of its own.
std::unique_ptr<Page> chartPage(const ChartInput& input, ChartKind kind);

// The chart as the bytes of a PNG file, through the page's own PNG writer (empty when the
// encoder fails).
std::string chartPng(const ChartInput& input, ChartKind kind);

// The scorebook's names of a match's two charts beside its scorecard: "<base>-worm.png" and
// "<base>-manhattan.png".
std::string chartFileName(const std::string& scorecardBase, ChartKind kind);

// The save files of the charts of the matches a save keeps: the worm and the Manhattan of each
// match whose record holds its overs, beside its scorecard (`scorecards` the game names of the
// matches' scorecards, "scorebook\\0007-....txt", in the order of `matches`), drawn to the overs
// of its tournament kind. A match decided at once has no charts.
std::vector<SaveFile> chartSaveFiles(std::span<const MatchRecord> matches, std::span<const std::string> scorecards,
                                     const std::array<Int16, kKindCount>& oversOfKind);

// G on the result box of the user's match: the worm, at the next G the Manhattan (and the worm
// again at the one after); any other key puts the page back exactly as it was and returns.
void viewMatchCharts(ScreenServices& s, const ChartInput& input);

}  // namespace kav
