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

void openInnings(ScreenServices& s, const UserMatch& t) {
  InningsState& in = t.innings;
  if (userBats(t)) {
    awaitOpeners(in);
    in.bowler = 1;  // the computer opens with slot 1
    for (int opener = 0; opener < 2; ++opener) {
      in.ballEvent = kBatsmanOut;
      in.dismissed = in.striker;  // the place holder the opener takes
      chooseNewBatsman(s, t);
      crossAfterOpener(in);
    }
  } else {
    in.ballEvent = kNothingSpecial;
    openBatting(t.match, in);
    in.bowler = -1;
    chooseBowler(s, t);
  }
}

void playOvers(ScreenServices& s, const UserMatch& t) {
  InningsState& in = t.innings;
  const int n = t.oversPerInnings();
  for (in.over = 0; in.over < n; ++in.over) {
    startOver(in);
    if (userBats(t)) in.fieldSetting = static_cast<Int16>(computerFieldSetting(t.random));
    for (in.ball = 0; in.ball <= 5; ++in.ball) {
      bowlDelivery(s, t);
      if (in.inningsOver == 1) return;  // over and ball stay where the innings ended
    }
    closeOver(in);
    if (userBats(t)) {
      if (in.over < n - 1) computerChangesBowler(t);
    } else {
      chooseBowlerOrBatsman(s, t);
    }
  }
}

void showInningsEnd(ScreenServices& s, const UserMatch& t, bool firstInnings) {
  InningsState& in = t.innings;
  in.inningsClosed = 1;
  showBattingCard(s, t);
  printAt(s, 22, 24, kYellow, promptOf(HelpScreen::InningsEnd));
  readKeyOf(s, HelpScreen::InningsEnd);
  settleLastCompleteOver(t.innings);
  showBowlingCard(s, t);
  if (firstInnings) {
    s.locate(22, 23);
    s.printText(" " + promptOf(HelpScreen::PressC));
    readKeyOf(s, HelpScreen::PressC);
  }
  closeInnings(t.match, in);
  takeInInnings(t, firstInnings ? 0 : 1);
}

// The result waits for C. G first shows the match's charts from its record, both innings taken
// in, and comes back to the result as it was.
void waitAtResult(ScreenServices& s, const UserMatch& t) {
  while (readKeyOf(s, HelpScreen::MatchResult) == KeyAction::ShowCharts) {
    viewMatchCharts(s, chartInputOf(t.record, t.oversPerInnings()));
  }
}

}  // namespace

void playPracticeInnings(ScreenServices& s, const UserMatch& t) {
  markMatchScreenForRepaint(t);
  startInnings(t.match, t.innings, t.match.sideA);
  openInnings(s, t);
  playOvers(s, t);
  showInningsEnd(s, t, false);
  showPracticeSummary(s, t);
}

void playUserInnings(ScreenServices& s, const UserMatch& t) {
  markMatchScreenForRepaint(t);
  for (int innings = 0; innings < 2; ++innings) {
    startInnings(t.match, t.innings, innings == 0 ? t.match.sideA : t.match.sideB);
    openInnings(s, t);
    playOvers(s, t);
    showInningsEnd(s, t, innings == 0);
  }
  s.locate(21, 24);
  printResultLine(s, t);
  s.locate(22, 55);
  s.printText(promptOf(HelpScreen::MatchResult));
  waitAtResult(s, t);
  t.innings.pendingCatch = 0;
}

}  // namespace kav
