#pragma once
// The figures of a match's two charts, without a screen: the worm (each side's runs over by
// over as a rising line, a mark at each wicket) and the Manhattan (the runs of each over as a
// bar, the overs in which wickets fell marked). What the charts are drawn from is a plain value
// of the two innings; the scales suit the match: the overs of its kind across, the runs up to
// the next round number above the highest value, and each innings ending where it ended.
#include <array>
#include <string>
#include <vector>

#include "common/files/numbers.h"
#include "match/rules/match_record.h"
#include "match/rules/over_tally.h"

namespace kav {

// One innings as the charts show it.
struct ChartInnings {
  std::string name;  // the batting side
  int colour = 15;   // the side's batting colour on the charts
  OverTally tally;
  // The innings' length as the cards give it: complete overs and the balls of a part-over
  // (a simulated innings may give no balls, or a negative number, for its last over).
  Int16 overs = 0;
  Int16 balls = 0;
};

struct ChartInput {
  std::array<ChartInnings, 2> innings{};  // [0] the side that batted first
  int oversOfKind = 50;
};

// The charts' view of a match's record: its two innings in batting order with their tallies and
// lengths, the sides' names and batting colours; `oversOfKind` the overs per innings of the
// match's tournament kind. A record of the innings being played still has its length and tally
// as far as they go.
ChartInput chartInputOf(const MatchRecord& record, int oversOfKind);

// Whether a match's record holds the overs of its innings: the user's matches and the simulated
// ones do, a match decided at once has totals only and no charts.
bool recordHasCharts(const MatchRecord& record);

// The batting colours of the charts: the user's side in light cyan and the other in light red,
// as the head-to-head screen lists them; in a match without the user the side batting first
// takes the cyan.
constexpr int kChartCyan = 11;
constexpr int kChartRed = 12;
std::array<int, 2> chartColours(int teamSecond, int userTeam);  // [0] batting first

// An innings' runs and wickets: the sums of its overs.
int tallyRuns(const OverTally& tally);
int tallyWickets(const OverTally& tally);

// The scale of runs up a chart: lines every `step` runs up to `top`, the next round number
// strictly above the highest value, with at most `maxSteps` steps (1, 2, 5, 10, 20, 25, 50 ...).
struct RunScale {
  int top = 1;
  int step = 1;
};
RunScale runScale(int highest, int maxSteps = 8);

// Where an innings' line ends, in balls from the start: at the ball on which it ended when the
// cards give a part of its last over, otherwise at the end of the last over begun. An innings
// bowled out or a chase won early thus ends there and is never drawn on to the last over.
int inningsEndBall(const ChartInnings& innings);

// The points of a worm: after 0, 1, 2 ... overs, the total so far, the last point where the
// innings ended; with the wickets that fell in the over that ends at the point.
struct WormPoint {
  int ball = 0;  // balls from the start
  int runs = 0;
  int wickets = 0;
};
std::vector<WormPoint> wormPoints(const ChartInnings& innings);

// The highest value either chart must reach: the higher total, and the most runs of one over.
int higherTotal(const ChartInput& input);
int mostRunsInAnOver(const ChartInput& input);

// Every how many overs the overs are numbered along a chart `width` pixels wide, so that the
// numbers stand at least `minPixels` apart: 1, 2, 5 or 10 (or more for a longer innings).
int overLabelStep(int oversOfKind, int width, int minPixels);

// A side's figures beside its name above a chart, as the result box gives them:
// "245 for 7 (47.3 Overs)", "198 a/o (41 Overs)".
std::string chartSideFigures(const ChartInnings& innings);

}  // namespace kav
