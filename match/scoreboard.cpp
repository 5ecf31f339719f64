// The scoreboard over the match screen: the teams and ground, the batting side's total, the
// batsmen at the wicket, the rates, the bowler and the last man out; then the delivery.
#include <cmath>
#include <string>

#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/match_names.h"
#include "match/result_lines.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

void printBatsman(ScreenServices& s, const UserMatch& game, int row, int place) {
  const int team = game.innings().battingSide;
  s.setColor(kRed);
  s.locate(row, 4);
  s.printText(placeName(game, team, place));
  s.locate(std::nullopt, 18);
  s.setColor(kCyan);
  const int runs = place >= 1 && place < kPlaces ? game.match().batsmanRuns[at(team)][at(place)] : 0;
  s.printFormatted("###", {double(runs)});
}

}  // namespace

void drawScoreboard(ScreenServices& s, UserMatch& game) {
  const MatchState& m = game.match();
  const InningsState& in = game.innings();
  const int n = game.oversPerInnings();
  const int batting = in.battingSide;
  const bool animate = in.listMode != ListMode::AfterStrategyScreen;

  if (animate) {
    drawMatchScreen(s, game);
    if (in.fieldSetting >= 0 && in.fieldSetting < kFieldPlacingCount)
      drawFielders(s, game.data().fieldPlacings[at(in.fieldSetting)]);
  }

  s.setColor(kWhite, kBlue);
  s.locate(2, 3);
  s.printText(game.teamName(m.sideA) + "   v.  " + game.teamName(m.sideB));
  s.setColor(kLightCyan);
  // The overs as a number of their own: "(50 overs)", "(5 overs)" for a short match and
  // "(1 over)" for the shortest friendly or practice innings.
  s.printText("  (" + std::to_string(n) + (n == 1 ? " over) at " : " overs) at ") + game.label().ground);
  printStageLabel(s, game, true);

  const std::string& battingName = game.teamName(batting);
  s.locate(4, static_cast<int>(roundHalfEven(11.0 - std::floor(double(battingName.size()) / 2.0))));
  s.printText(battingName);
  s.locate(9, 2);
  s.printText("Batsmen");
  s.locate(6, 2);
  s.printFormatted("Total -#### for##", {double(m.score[at(batting)]), double(m.wickets[at(batting)])});
  s.setColor(kCyan);
  s.locate(7, 5);
  s.printFormatted("after###.# overs", {double(scoreboardOvers(in.over, in.ball))});

  printBatsman(s, game, 10, in.striker);
  printBatsman(s, game, 11, in.nonStriker);

  if (in.ball + in.over > 0) {
    s.setColor(kMagenta);
    s.locate(14, 2);
    s.printText("Run Rate  - ");
    s.setColor(kCyan);
    s.printText(rateText(runRate(m.score[at(batting)], in.over, in.ball)));
  }
  if (batting == m.sideB) {
    s.setColor(kMagenta);
    s.locate(15, 2);
    s.printText("Req. Rate - ");
    // With no ball left there is no rate to chase (the overs left would divide by nothing): the
    // figure stays blank.
    const std::optional<Real> rate = requiredRate(m.score[at(m.sideA)], m.score[at(m.sideB)], in.over, in.ball, n);
    s.setColor(kCyan);
    s.printText(rateText(rate));
  }

  s.setColor(kWhite);
  s.locate(16, 2);
  s.printText("Last Man");
  s.locate(13, 2);
  s.printText("Bowler   ");
  s.setColor(kGreen);
  s.printText(bowlerName(game, in.fieldingSide, in.bowler));

  if (in.lastManOut > 0) {
    s.setColor(kRed);
    s.locate(17, 4);
    s.printText(placeName(game, batting, in.lastManOut));
    s.locate(18, 12);
    s.printText("FOW   ");
    s.setColor(kCyan);
    const int latest = m.wickets[at(batting)];
    const int fow = latest >= 1 && latest <= 10 ? in.fallOfWickets[at(latest)] : 0;
    s.printFormatted("###", {double(fow)});
    s.locate(17, 18);
    const int lastRuns = in.lastManOut < kPlaces ? m.batsmanRuns[at(batting)][at(in.lastManOut)] : 0;
    s.printFormatted("###", {double(lastRuns)});
  }

  s.setColor(kCyan);
  s.locate(20, 2);
  s.printText("Umpire  :");
  s.locate(22, 2);
  s.printText("Fielders:");

  if (animate) showDeliveryAnimation(s, game);
}

}  // namespace kav
