/*
 * Reduces the two innings of a match to the numbers its charts are drawn from. chartInputOf copies
 * a record into a ChartInput, and the figure functions work on that value or its parts without
 * changing it. Loops over a tally stop at kMaxOvers even if its count of overs is larger. That
 * count includes an over only begun, while an innings' own overs and balls tell how far the last
 * one got.
 */
#include "match/rules/chart_figures.h"

#include <algorithm>

namespace kav {

namespace {

// The round number after `step`: 1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000 ... (the
// quarter of each power of ten from 25 up reads well on a scale of runs).
int nextRoundStep(int step) {
  if (step < 10) return step == 1 ? 2 : step == 2 ? 5 : 10;
  int scale = 1;
  while (step / scale >= 100) scale *= 10;  // step is m x scale with m in 10..99
  const int m = step / scale;
  // Expects a step of the series, as another m would fall through to 100. For 250 the scale is 10
  // and m is 25, giving 50 * 10 = 500.
  return (m == 10 ? 20 : m == 20 ? 25 : m == 25 ? 50 : 100) * scale;
}

}  // namespace

ChartInput chartInputOf(const MatchRecord& record, int oversOfKind) {
  ChartInput input;
  input.oversOfKind = oversOfKind;
  const std::array<int, 2> colours = chartColours(record.innings[1].team, record.userTeam);
  for (std::size_t k = 0; k < input.innings.size(); ++k) {
    const InningsRecord& in = record.innings[k];
    input.innings[k] = {in.teamName, colours[k], in.tally, in.overs, in.balls};
  }
  return input;
}

bool recordHasCharts(const MatchRecord& record) {
  return record.kind != MatchKind::Quick && record.inningsCount == 2;
}

std::array<int, 2> chartColours(int teamSecond, int userTeam) {
  // A negative userTeam means no user's side, so it must not match a team number.
  if (userTeam >= 0 && teamSecond == userTeam) return {kChartRed, kChartCyan};
  return {kChartCyan, kChartRed};
}

int tallyRuns(const OverTally& tally) {
  int runs = 0;
  for (int over = 0; over < tally.overs && over < kMaxOvers; ++over) runs += tally.runs[static_cast<std::size_t>(over)];
  return runs;
}

int tallyWickets(const OverTally& tally) {
  int wickets = 0;
  for (int over = 0; over < tally.overs && over < kMaxOvers; ++over) wickets += tally.wickets[static_cast<std::size_t>(over)];
  return wickets;
}

RunScale runScale(int highest, int maxSteps) {
  const int value = std::max(highest, 0);
  int step = 1;
  for (;;) {
    // Adding one whole step keeps the top strictly above the value even on a multiple: 250 with
    // step 50 gives 300, six steps.
    const int top = (value / step + 1) * step;
    // The cap on step ends the loop when maxSteps is below 1, which no scale could meet.
    if (top / step <= maxSteps || step >= 100'000'000) return {top, step};
    step = nextRoundStep(step);
  }
}

int inningsEndBall(const ChartInnings& innings) {
  const int begun = std::clamp<int>(innings.tally.overs, 0, kMaxOvers);
  if (begun == 0) return 0;
  // The part-over counts only if it belongs to the last over begun: 48 begun with 47 overs and 3
  // balls ends at 285. Otherwise that over is taken as full.
  if (innings.overs == begun - 1 && innings.balls > 0 && innings.balls < 6) return innings.overs * 6 + innings.balls;
  return begun * 6;
}

std::vector<WormPoint> wormPoints(const ChartInnings& innings) {
  const int begun = std::clamp<int>(innings.tally.overs, 0, kMaxOvers);
  const int end = inningsEndBall(innings);
  std::vector<WormPoint> points;
  points.push_back({0, 0, 0});
  int runs = 0;
  for (int over = 0; over < begun; ++over) {
    const auto o = static_cast<std::size_t>(over);
    runs += innings.tally.runs[o];
    // The cap affects only a part-over at the end: the 48th over would stand at 288 but is drawn
    // at 285.
    points.push_back({std::min((over + 1) * 6, end), runs, innings.tally.wickets[o]});
  }
  return points;
}

int higherTotal(const ChartInput& input) {
  return std::max(tallyRuns(input.innings[0].tally), tallyRuns(input.innings[1].tally));
}

int mostRunsInAnOver(const ChartInput& input) {
  int most = 0;
  for (const ChartInnings& innings : input.innings) {
    for (int over = 0; over < innings.tally.overs && over < kMaxOvers; ++over)
      most = std::max<int>(most, innings.tally.runs[static_cast<std::size_t>(over)]);
  }
  return most;
}

int overLabelStep(int oversOfKind, int width, int minPixels) {
  const long overs = std::max(oversOfKind, 1);
  int step = 1;
  // Compares by multiplying, so no pixel fraction is lost: 50 overs on 300 pixels at least 24
  // apart need step 5, as 5 * 300 reaches 24 * 50 and 2 * 300 does not. The second test ends the
  // loop on a very narrow chart.
  while (static_cast<long>(step) * width < static_cast<long>(minPixels) * overs && step < oversOfKind) {
    step = step == 1 ? 2 : step == 2 ? 5 : step * 2;
  }
  return step;
}

std::string chartSideFigures(const ChartInnings& innings) {
  const int wickets = tallyWickets(innings.tally);
  std::string text = std::to_string(tallyRuns(innings.tally));
  text += wickets >= 10 ? " a/o" : " for " + std::to_string(wickets);
  text += " (" + std::to_string(innings.overs);
  if (innings.balls > 0) text += "." + std::to_string(innings.balls);
  text += " Overs)";
  return text;
}

}  // namespace kav
