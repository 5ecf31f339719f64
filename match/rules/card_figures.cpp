/*
 * Turns the counts of a match into card texts and run rates, and picks the names for a result box.
 * Texts lean on the blanks that formatNumber puts around a figure, so the words beside it often
 * carry none. Rates are optional values: an empty one means there is no figure, which rateText
 * prints as blanks and settleRequiredRate stores as 0. Only the two settle functions change the
 * innings; the rest just compute.
 */
#include "match/rules/card_figures.h"

#include <cmath>

#include "common/files/numbers.h"

namespace kav {

namespace {

constexpr int kAllOut = 10;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// A rate is only shown for a real, finite figure.
std::optional<Real> finiteRate(Real rate) {
  if (!std::isfinite(rate)) return std::nullopt;
  return rate;
}

}  // namespace

std::string numberText(int value) {
  std::string text = formatNumber(value);
  text.pop_back();  // the trailing blank
  return text;
}

std::string battingCardOvers(int over, int ball, int oversPerInnings) {
  // The over is complete once its sixth ball is bowled; until then it counts as a part-over.
  const bool overComplete = over < oversPerInnings && (ball == 5 || ball == 6);
  // At over 12, ball 5 this reads 13 with no part-over; at ball 2 it stays 12 and .3 follows. Once
  // over equals oversPerInnings it is not raised again, so a full fifty never reads 51.
  std::string text = "Overs " + numberText(overComplete ? over + 1 : over);
  if (std::optional<std::string> part = bowlingCardPartOver(ball)) text += *part;
  return text;
}

std::optional<std::string> bowlingCardPartOver(int ball) {
  // An innings that ran its full length (ball -1) has no over under way.
  if (ball < 0 || ball >= 5) return std::nullopt;
  // Balls count from 0 here, so ball 2 means three bowled: (2 + 1) / 10 prints as .3.
  return formatUsing(".#", {(ball + 1) / 10.0});
}

std::string battingCardWickets(int wickets) {
  if (wickets >= kAllOut) return " a/o";
  return " for" + numberText(wickets);
}

std::string resultBoxWickets(int wickets) {
  if (wickets >= kAllOut) return " a/o";
  return " for" + formatNumber(wickets);
}

std::string resultBoxRuns(int runs, bool notOut) { return formatUsing("###", {double(runs)}) + (notOut ? "no" : ""); }

std::string lastCompleteOverText(const std::string& bowlerName, int wickets, int runs) {
  return "Last Complete Over: " + bowlerName + "  " + formatNumber(wickets) + " wickets" + "  " +
         formatNumber(runs) + " run" + (runs == 1 ? "" : "s");
}

std::string resultLineText(const std::string& nameA, const std::string& nameB, int scoreA, int scoreB,
                           int wicketsB, bool withPoints) {
  const std::string two = withPoints ? " (2pts)" : "";
  const std::string none = withPoints ? " (0pts)" : "";
  const std::string one = withPoints ? " (1pt)" : "";
  // The blanks around the margin come from formatNumber: 250 against 227 gives "by 23 runs".
  if (scoreA > scoreB) return nameA + two + " beat " + nameB + none + " by" + formatNumber(scoreA - scoreB) + "runs";
  if (scoreA == scoreB) return nameA + one + " drew with " + nameB + one;
  // The side batting second wins by the wickets it still has: 6 down gives 4.
  return nameB + two + " beat " + nameA + none + " by" + formatNumber(kAllOut - wicketsB) + "wkts";
}

Real scoreboardOvers(int over, int ball) {
  // For display only: the balls are tenths here, whereas runRate needs true sixths.
  return static_cast<Real>(over) + static_cast<Real>(ball) / Real{10};
}

std::optional<Real> runRate(int score, int over, int ball) {
  if (ball + over <= 0) return std::nullopt;
  // Twelve overs and three balls are 12.5 overs, so 100 runs give a rate of 8.
  const Real overs = static_cast<Real>(over) + static_cast<Real>(ball) / Real{6};
  if (overs <= 0) return std::nullopt;
  return finiteRate(static_cast<Real>(score) / overs);
}

std::optional<Real> requiredRate(int scoreA, int scoreB, int over, int ball, int oversPerInnings) {
  const Real oversLeft = static_cast<Real>(oversPerInnings - over) - static_cast<Real>(ball) / Real{6};
  if (oversLeft <= 0) return std::nullopt;
  // Level scores are only a draw, hence the extra run: 150 chasing 200 with 10 overs left needs 51
  // / 10 = 5.1.
  return finiteRate(static_cast<Real>(scoreA - scoreB + 1) / oversLeft);
}

void settleRequiredRate(const MatchState& m, InningsState& in, int oversPerInnings) {
  if (in.battingSide != m.sideB) return;
  const std::optional<Real> rate = requiredRate(m.score[static_cast<std::size_t>(m.sideA)],
                                                m.score[static_cast<std::size_t>(m.sideB)], in.over, in.ball,
                                                oversPerInnings);
  in.requiredRate = rate.value_or(Real{0});
}

void settleLastCompleteOver(InningsState& in) {
  if (in.ball < 5) return;
  // Call this while bowler, overRuns and overWickets still describe the finished over; repeating
  // it before they change writes the same values.
  in.previousBowler = in.bowler;
  in.lastOverRuns = in.overRuns;
  in.lastOverWickets = in.overWickets;
}

std::string rateText(std::optional<Real> rate) {
  // Seven blanks match the width of "####.##", so text after the rate keeps its column.
  if (!rate) return std::string(7, ' ');
  return formatUsing("####.##", {double(*rate)});
}

ResultBoxBests resultBoxBests(const MatchState& m, int battingTeam, int fieldingTeam) {
  ResultBoxBests bests;
  const auto& runs = m.batsmanRuns[at(battingTeam)];
  for (int line = 0; line < 2; ++line) {
    int best = 0;
    // Starting below 0 lets a batsman without runs be chosen: if all eleven have 0, the lines name
    // places 1 and 2.
    int bestRuns = -1;
    for (int place = 1; place <= kElevenSize; ++place) {
      if (line == 1 && place == bests.batsmen[0]) continue;
      if (runs[at(place)] > bestRuns) {
        best = place;
        bestRuns = runs[at(place)];
      }
    }
    bests.batsmen[at(line)] = best;
  }
  const auto& figures = m.bowlerFigures[at(fieldingTeam)];
  for (int line = 0; line < 2; ++line) {
    int best = 0;
    for (int slot : kBowlingSlotOrder) {
      if (line == 1 && slot == bests.bowlers[0]) continue;
      const auto& f = figures[at(slot)];
      if (f[kFigureOvers] < 1) continue;
      // The first slot with an over is taken without a comparison, because 0 stands for nobody and
      // has no figures to compare.
      if (best == 0) {
        best = slot;
        continue;
      }
      const auto& b = figures[at(best)];
      // 3 for 40 beats 2 for 10, and 3 for 20 beats 3 for 40; equal figures leave the earlier slot
      // in place.
      if (f[kFigureWickets] > b[kFigureWickets] ||
          (f[kFigureWickets] == b[kFigureWickets] && f[kFigureRuns] < b[kFigureRuns]))
        best = slot;
    }
    bests.bowlers[at(line)] = best;
  }
  return bests;
}

}  // namespace kav
