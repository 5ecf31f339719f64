// Both innings of the user's match: the openers or the first bowler, the overs with the
// computer's field and bowling changes, the cards at the end of each innings, the length it
// records, and the result line.
#include <cctype>
#include <string>
#include <utility>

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
#include "match/rules/innings_length.h"
#include "match/scorecards.h"

namespace kav {

namespace {

void waitForLetter(ScreenServices& s, char letter, HelpScreen screen) {
  HelpScope help(s, screen);
  for (;;) {
    const std::string key = s.waitKey();
    if (key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == letter) return;
  }
}

void resetInnings(const MatchContext& t, int battingSide) {
  InningsState& in = t.innings;
  in.battingSide = static_cast<Int16>(battingSide);
  in.fieldingSide = battingSide == t.match.sideA ? t.match.sideB : t.match.sideA;
  in.fieldSetting = 0;
  in.requiredRate = 0;
  in.over = 0;
  in.riskLevel = kRiskAuto;
  in.inningsClosed = 0;
  in.lastManOut = 0;
  in.inningsOver = 0;
  in.overWickets = 0;
  in.overRuns = 0;
  in.ballsFaced.fill(0);
  in.fours.fill(0);
  in.sixes.fill(0);
  in.fallOfWickets.fill(0);
  in.ball = 7;
}

void openInnings(ScreenServices& s, const MatchContext& t) {
  InningsState& in = t.innings;
  if (userBats(t)) {
    in.striker = -1;
    in.nonStriker = -2;
    in.bowler = 1;  // the computer opens with slot 1
    for (int opener = 0; opener < 2; ++opener) {
      in.ballEvent = kBatsmanOut;
      in.dismissed = in.striker;  // the place holder the opener takes
      chooseNewBatsman(s, t);
      std::swap(in.striker, in.nonStriker);
    }
  } else {
    in.ballEvent = kNothingSpecial;
    in.striker = 1;
    in.nonStriker = 2;
    in.bowler = -1;
    auto& howOut = t.match.howOut[in.battingSide];
    howOut[1] = "not out";
    howOut[2] = "not out";
    chooseBowler(s, t);
  }
}

void playOvers(ScreenServices& s, const MatchContext& t) {
  InningsState& in = t.innings;
  const int n = t.oversPerInnings();
  for (in.over = 0; in.over < n; ++in.over) {
    in.overRuns = 0;
    in.overBatRuns = 0;
    in.overWickets = 0;
    if (userBats(t)) in.fieldSetting = static_cast<Int16>(computerFieldSetting(t.random));
    for (in.ball = 0; in.ball <= 5; ++in.ball) {
      bowlDelivery(s, t);
      if (in.inningsOver == 1) return;  // over and ball stay where the innings ended
    }
    std::swap(in.striker, in.nonStriker);
    in.lastOverWickets = in.overWickets;
    in.lastOverRuns = in.overRuns;
    if (userBats(t)) {
      if (in.over < n - 1) computerChangesBowler(t);
    } else {
      chooseBowlerOrBatsman(s, t);
    }
  }
}

void closeInnings(ScreenServices& s, const MatchContext& t, bool firstInnings) {
  InningsState& in = t.innings;
  in.inningsClosed = 1;
  showBattingCard(s, t);
  printAt(s, 22, 24, kYellow, "End Of Innings.  Press 'B' To View Bowling Figures...");
  waitForLetter(s, 'B', HelpScreen::InningsEnd);
  settleLastCompleteOver(t.innings);
  showBowlingCard(s, t);
  if (firstInnings) {
    s.locate(22, 23);
    s.printText(" Press 'C' To Continue...");
    waitForLetter(s, 'C', HelpScreen::PressC);
  }
  if (in.inningsOver == 0) in.ball = -1;
  const InningsLength length = inningsLength(in.over, in.ball, in.inningsOver);
  const auto bat = static_cast<std::size_t>(in.battingSide);
  t.match.oversDone[bat] = static_cast<Int16>(length.oversDone);
  t.match.ballsDone[bat] = static_cast<Int16>(length.ballsDone);
  takeInInnings(t, firstInnings ? 0 : 1);
}

// The result waits for C. G first shows the match's charts from its record, both innings taken
// in, and comes back to the result as it was.
void waitAtResult(ScreenServices& s, const MatchContext& t) {
  HelpScope help(s, HelpScreen::MatchResult);
  for (;;) {
    const std::string key = s.waitKey();
    if (key.size() != 1) continue;
    const int letter = std::toupper(static_cast<unsigned char>(key[0]));
    if (letter == 'C') return;
    if (letter == 'G') viewMatchCharts(s, chartInputOf(t.record, t.oversPerInnings()));
  }
}

}  // namespace

void playPracticeInnings(ScreenServices& s, const MatchContext& t) {
  markMatchScreenForRepaint(t);
  resetInnings(t, t.match.sideA);
  openInnings(s, t);
  playOvers(s, t);
  closeInnings(s, t, false);
  showPracticeSummary(s, t);
}

void playUserInnings(ScreenServices& s, const MatchContext& t) {
  markMatchScreenForRepaint(t);
  for (int innings = 0; innings < 2; ++innings) {
    resetInnings(t, innings == 0 ? t.match.sideA : t.match.sideB);
    openInnings(s, t);
    playOvers(s, t);
    closeInnings(s, t, innings == 0);
  }
  s.locate(21, 24);
  printResultLine(s, t);
  s.locate(22, 55);
  s.printText("Press 'C' to continue...");
  waitAtResult(s, t);
  t.innings.pendingCatch = 0;
}

}  // namespace kav
