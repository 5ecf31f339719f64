// The result box of a match on the other-results screen: each side's total and overs, its two
// best batsmen and the other side's two best bowlers, and the result line.
#include <string>

#include "match/match_names.h"
#include "match/result_lines.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

void printSide(ScreenServices& s, const MatchContext& game, int row, int team, int other, int f) {
  const MatchState& m = game.match();
  const auto ti = at(team);
  s.setColor(kWhite);
  s.locate(row, f + 5);
  s.printText(game.teamName(team));
  s.locate(row, f + 18);
  s.printFormatted("###", {double(m.score[ti])});
  s.printText(resultBoxWickets(m.wickets[ti]));
  s.locate(row, f + 28);
  s.printText("(" + std::to_string(m.oversDone[ti]));
  if (m.ballsDone[ti] > 0) {
    s.locate(row, f + 31);
    s.printText("." + std::to_string(m.ballsDone[ti]));
    s.locate(row, f + 34);
  } else {
    s.locate(row, f + 32);
  }
  s.printText("Overs)");

  const ResultBoxBests bests = resultBoxBests(m, team, other);
  s.setColor(kYellow);
  for (int r = 0; r < 2; ++r) {
    const int batsman = bests.batsmen[at(r)];
    s.locate(row + r + 1, f + 6);
    s.printText(placeName(game, team, batsman));
    s.locate(row + r + 1, f + 17);
    const bool notOut = batsman > 0 && m.howOut[ti][at(batsman)] == "not out";
    s.printText(resultBoxRuns(batsman > 0 ? m.batsmanRuns[ti][at(batsman)] : 0, notOut));
    // A side of which fewer than two bowlers bowled leaves the second bowling line blank.
    const int bowler = bests.bowlers[at(r)];
    if (bowler == 0) continue;
    s.locate(row + r + 1, f + 23);
    s.printText(bowlerName(game, other, bowler));
    s.locate(row + r + 1, f + 35);
    const auto& figures = m.bowlerFigures[at(other)][at(bowler)];
    s.printFormatted("#/##", {double(figures[kFigureWickets]), double(figures[kFigureRuns])});
  }
}

}  // namespace

void showResultBox(ScreenServices& s, const MatchContext& game, int row) {
  s.fillBox(15, 14 * row - 25, 625, 14 * row + 67, kRed);
  s.fillBox(21, 14 * row - 21, 619, 14 * row + 63, kGreen);
  printSide(s, game, row, game.match().sideA, game.match().sideB, 0);
  printSide(s, game, row, game.match().sideB, game.match().sideA, 38);
  s.setColor(kWhite);
  s.locate(row + 4, 6);
  printResultLine(s, game);
}

}  // namespace kav
