// One ball of the user's match: the odds from the over, the wickets, the chase, the risk level
// and the ratings; bowled or lbw, a boundary, a shot into the field or no stroke; then the
// booking of runs, extras and wickets with what the screen shows of them.
#include <cmath>
#include <string>
#include <utility>

#include "common/files/numbers.h"
#include "common/ui/help_pages.h"
#include "common/ui/panel_pictures.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/bowling_decisions.h"
#include "match/delivery.h"
#include "match/fielding.h"
#include "match/match_play.h"
#include "match/rules/ball_decisions.h"
#include "match/rules/card_figures.h"
#include "match/rules/delivery_odds.h"
#include "match/rules/scoring.h"
#include "match/scorecards.h"

namespace kav {

namespace {

void repaintMark(UserMatch& game) { markMatchScreenForRepaint(game); }

void panelPicture(ScreenServices& s, UserMatch& game, PanelPicture picture) {
  drawPanelPicture(s, picture, 0, [&] { repaintMark(game); });
}

// Show the delivery: the chase's rate is settled for the next ball, then the scoreboard, which
// ends with the run-up and the ball unless the strategy screen was the last one shown.
void showDelivery(ScreenServices& s, UserMatch& game) {
  settleRequiredRate(game.match(), game.innings(), game.oversPerInnings());
  drawScoreboard(s, game);
}

// What is booked and shown once the ball is decided.
void afterBall(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  InningsState& in = game.innings();
  const bool userBatting = userBats(game);
  // The ball is being booked: a shot the computer's batsman played out of sight is over, and
  // the screens that follow (the bowler prompt, the field placings, the strategy) show the
  // field with its fielders and creases again.
  in.pendingCatch = 0;
  bookBall(game.match(), in, game.ball().stepX, game.ball().stepY, random);
  const int total = in.runsThisBall + in.extrasThisBall;

  if (in.ballEvent == kBatsmanOut || in.ballEvent == kRunOut) {
    panelPicture(s, game, PanelPicture::Wicket);
    printAt(s, 20, 12, kWhite, in.ballEvent == kBatsmanOut ? "OUT!" : "RUN OUT!");
    if (game.soundOn()) s.beep();
    waitForKey(s, KeyWait::AnyKey);
    chooseBowlerOrBatsman(s, game);
  } else if ((total > 3 && !userBatting) || (total > 0 && userBatting)) {
    s.locate(20, 11);
    std::string text = formatNumber(total) + (in.runsThisBall > 0 ? "Run" : "Extra");
    if (total > 1) text += "s";
    s.printText(text);
    if (in.runsThisBall == 6) {
      s.printText("!");
      if (game.soundOn()) s.playTone(500, 18);
    }
    if (in.runsThisBall > 3) {
      // A boundary (or four run): the six's picture and phrases for a six, the four's otherwise.
      const bool six = in.runsThisBall == 6;
      panelPicture(s, game, six ? PanelPicture::Six : PanelPicture::Four);
      showCommentary(s, game, random, six ? CommentaryMode::Six : CommentaryMode::FieldShot);
    }
    if (in.extrasThisBall > 0) {
      panelPicture(s, game, PanelPicture::Extras);
      if (in.extrasThisBall == 4) showCommentary(s, game, random, CommentaryMode::FourByes);
    }
    waitForKey(s, KeyWait::AnyKey);
  }

  // While the computer bats its batsmen change ends by the runs; the user's run.
  if (!userBatting) crossByRuns(in);
}

}  // namespace

void bowlDelivery(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  InningsState& in = game.innings();
  MatchState& m = game.match();
  const auto bat = static_cast<std::size_t>(in.battingSide);
  const auto fld = static_cast<std::size_t>(in.fieldingSide);
  const int n = game.oversPerInnings();
  const bool userBatting = userBats(game);
  HelpScope help(s, HelpScreen::Delivery);

  in.listMode = ListMode::None;
  in.pendingCatch = 0;
  game.ball().throwEnd = 0;
  game.ball().throwStep = -2;
  game.ball().runKey.clear();
  startBall(in);
  waitForKey(s, KeyWait::FlushOnly);

  AggressionInputs odds;
  odds.over = in.over;
  odds.oversPerInnings = n;
  odds.wickets = m.wickets[bat];
  odds.battingSecond = in.battingSide == m.sideB;
  odds.requiredRate = in.requiredRate;
  odds.riskLevel = in.riskLevel;
  in.aggression = static_cast<Int16>(deliveryAggression(odds));
  const int strikerPlace = in.striker >= 1 && in.striker <= kElevenSize ? in.striker : 0;
  const int slot = in.bowler >= 0 && in.bowler < kBowlingSlots ? in.bowler : 0;
  const int batRating = game.sides().batRating[bat][strikerPlace];
  const int bowlRating = game.sides().bowlRating[fld][slot];
  in.battingQuality = static_cast<Int16>(battingQuality(in.aggression, batRating, bowlRating));
  game.ball().batsmanY = 195;
  if (game.coach()) noteBallBowled(game.coach()->ball, game.ball().stepsInGround);

  // Bowled or lbw.
  if (strikerBeaten(in.battingQuality, random)) {
    in.ballEvent = kBatsmanOut;
    showDelivery(s, game);
    recordDismissal(s, game, random, DismissalKind::BowledOrLbw);
    afterBall(s, game, random);
    return;
  }

  // A boundary.
  if (hitsBoundary(in.aggression, in.battingQuality, random)) {
    in.runsThisBall = boundaryIsSix(in.aggression, batRating, bowlRating, random) ? 6 : 4;
    showDelivery(s, game);
    flyBall(s, game, random, FlightMode::Boundary);
    if (boundaryOnlyFour(game.ball().stepX, game.ball().stepY)) in.runsThisBall = 4;
    afterBall(s, game, random);
    return;
  }

  // A shot into the field.
  if (shotIntoField(in.over, n, random)) {
    if (userBatting) {
      showDelivery(s, game);
      s.locate(22, 12);
      s.printText("Catch It!");
    } else {
      in.pendingCatch = 1;  // decided out of sight; shown again only if there is a catch
    }
    in.replayPass = FlightPass::First;
    flyBall(s, game, random, FlightMode::Field);
    in.replayPass = FlightPass::Replay;
    if (in.ballEvent == kCatchDropped && userBatting) showCommentary(s, game, random, CommentaryMode::DroppedCatch);
    if (in.pendingCatch == 1 && (in.ballEvent == kBatsmanOut || in.ballEvent == kCatchDropped)) {
      // The computer's batsman gave a chance: now it is shown, along the same path.
      in.ballEvent = kNothingSpecial;
      in.pendingCatch = 0;
      showDelivery(s, game);
      s.locate(22, 12);
      s.printText("Catch It!");
      flyBall(s, game, random, FlightMode::Field);
      if (in.ballEvent == kCatchDropped) showCommentary(s, game, random, CommentaryMode::DroppedCatch);
    }
    if (in.ballEvent == kBatsmanOut) {
      recordDismissal(s, game, random, DismissalKind::Caught);
    } else if (userBatting) {
      fieldAndRun(s, game, random);
      if (game.coach()) showCoach(s, game);
    } else {
      const ComputerRuns taken = computerRunsOffShot(random);
      in.runsThisBall = static_cast<Int16>(taken.runs);
      in.extrasThisBall = static_cast<Int16>(taken.extras);
      if (in.ballEvent == kCatchDropped && in.pendingCatch == 0) waitForKey(s, KeyWait::AnyKey);
    }
    afterBall(s, game, random);
    return;
  }

  // No stroke: now and then an appeal, turned down.
  if (appealMade(random)) {
    showDelivery(s, game);
    panelPicture(s, game, PanelPicture::Appeal);
    s.locate(22, 12);
    s.printText("HOWZAT!");
    s.delay(appealWait(random));
    panelPicture(s, game, PanelPicture::NotOut);
    s.locate(20, 12);
    s.printText("Not Out");
    showCommentary(s, game, random, CommentaryMode::AppealDenied);
    waitForKey(s, KeyWait::AnyKey, HelpScreen::Appeal);
  }
  afterBall(s, game, random);
}

}  // namespace kav
