// Both innings of the user's match: the openers or the first bowler, the overs with the
// computer's field and bowling changes, the cards at the end of each innings, the length it
// records, and the result line.
#include <string>

#include "common/files/numbers.h"
#include "common/ui/help_pages.h"
#include "common/ui/text_screen.h"
#include "match/batting_decisions.h"
#include "match/bowling_decisions.h"
#include "match/delivery.h"
#include "match/fielding.h"
#include "match/innings_record.h"
#include "match/match_charts.h"
#include "match/match_play.h"
#include "match/result_lines.h"
#include "match/rules/bowling_rules.h"
#include "match/rules/card_figures.h"
#include "match/rules/scoring.h"
#include "match/scorecards.h"

namespace kav {

namespace {

void openInnings(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  if (userBats(game)) {
    awaitOpeners(in);
    in.bowler = 1;  // the computer opens with slot 1
    for (int opener = 0; opener < 2; ++opener) {
      in.ballEvent = kBatsmanOut;
      in.dismissed = in.striker;  // the place holder the opener takes
      chooseNewBatsman(s, game);
      crossAfterOpener(in);
    }
  } else {
    in.ballEvent = kNothingSpecial;
    openBatting(game.match(), in);
    in.bowler = -1;
    chooseBowler(s, game);
  }
}

void playOvers(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  InningsState& in = game.innings();
  const int n = game.oversPerInnings();
  for (in.over = 0; in.over < n; ++in.over) {
    startOver(in);
    if (userBats(game)) in.fieldSetting = static_cast<Int16>(computerFieldSetting(random));
    for (in.ball = 0; in.ball <= 5; ++in.ball) {
      bowlDelivery(s, game, random);
      if (in.inningsOver == 1) return;  // over and ball stay where the innings ended
    }
    closeOver(in);
    if (userBats(game)) {
      if (in.over < n - 1) computerChangesBowler(game);
    } else {
      chooseBowlerOrBatsman(s, game);
    }
  }
}

void showInningsEnd(ScreenServices& s, UserMatch& game, bool firstInnings) {
  InningsState& in = game.innings();
  in.inningsClosed = 1;
  showBattingCard(s, game);
  printAt(s, 22, 24, kYellow, promptOf(HelpScreen::InningsEnd));
  readKeyOf(s, HelpScreen::InningsEnd);
  settleLastCompleteOver(game.innings());
  showBowlingCard(s, game);
  if (firstInnings) {
    s.locate(22, 23);
    s.printText(" " + promptOf(HelpScreen::PressC));
    readKeyOf(s, HelpScreen::PressC);
  }
  closeInnings(game.match(), in);
  takeInInnings(game, firstInnings ? 0 : 1);
}

// The result waits for C. G first shows the match's charts from its record, both innings taken
// in, and comes back to the result as it was.
void waitAtResult(ScreenServices& s, UserMatch& game) {
  while (readKeyOf(s, HelpScreen::MatchResult) == KeyAction::ShowCharts) {
    viewMatchCharts(s, chartInputOf(game.record(), game.oversPerInnings()));
  }
}

}  // namespace

void playPracticeInnings(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  markMatchScreenForRepaint(game);
  startInnings(game.match(), game.innings(), game.match().sideA);
  openInnings(s, game);
  playOvers(s, game, random);
  showInningsEnd(s, game, false);
  showPracticeSummary(s, game);
}

void playUserInnings(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  markMatchScreenForRepaint(game);
  for (int innings = 0; innings < 2; ++innings) {
    startInnings(game.match(), game.innings(), innings == 0 ? game.match().sideA : game.match().sideB);
    openInnings(s, game);
    playOvers(s, game, random);
    showInningsEnd(s, game, innings == 0);
  }
  s.locate(21, 24);
  printResultLine(s, game);
  s.locate(22, 55);
  s.printText(promptOf(HelpScreen::MatchResult));
  waitAtResult(s, game);
  game.innings().pendingCatch = 0;
}

}  // namespace kav
