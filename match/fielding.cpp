// A shot into the field that was not caught while the user bats: the nearest fielder runs to
// the ball, gathers it and throws at the stumps of the nearer end; a batsman short of his
// ground is run out and a close call is judged by how long he has been in.
#include <cmath>

#include "common/files/numbers.h"
#include "common/ui/panel_pictures.h"
#include "common/ui/text_screen.h"
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/fielding.h"
#include "match/match_play.h"
#include "match/rules/ball_decisions.h"
#include "match/rules/run_out.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kFielderDelay = 80;
constexpr int kThrowDelay = 17;
int fielderColour(int position) {
  if (position == 0) return kBowlerColour;
  if (position == 1) return kKeeperColour;
  return kFielderColour;
}

void runningStepAfterDelay(ScreenServices& s, UserMatch& game) {
  s.delay(kFielderDelay);
  runningStep(s, game);
}

}  // namespace

void fieldAndRun(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  BallAnimation& ball = game.ball();
  NetsCoach* coach = game.coach();
  InningsState& in = game.innings();
  if (coach) coach->ball.intoField = true;
  ball.throwEnd = ball.ballY > 170 ? 0 : 65;
  const auto& placing = game.data().fieldPlacings[in.fieldSetting];

  // The nearest fielder (the bowler counted from the end of his follow-through); the batsmen
  // run on while he is picked.
  const NearestFielder nearest = nearestFielder(placing, ball.ballX, ball.ballY);
  runningStepAfterDelay(s, game);
  runningStepAfterDelay(s, game);
  const Real dmin = nearest.distance;
  const int fx = nearest.x;
  const int fy = nearest.y;
  const int c = fielderColour(nearest.position);
  if (coach) noteChase(coach->ball, toInt16(dmin), toInt16(dmin / 5.0f));

  // The chase, five pixels a step. A fielder standing on the ball (dmin 0) has no steps to run.
  const int chaseSteps = toInt16(dmin / 5.0f);
  auto chaseAt = [&](int j, Real& x, Real& y) {
    x = static_cast<Real>(fx) + static_cast<Real>(ball.ballX - fx) * 5.0f * static_cast<Real>(j) / dmin;
    y = static_cast<Real>(fy) + static_cast<Real>(j) * static_cast<Real>(ball.ballY - fy) * 5.0f / dmin;
  };
  for (int j = 1; j <= chaseSteps && dmin > 0; ++j) {
    runningStepAfterDelay(s, game);
    Real x = 0, y = 0, px = 0, py = 0;
    chaseAt(j, x, y);
    chaseAt(j - 1, px, py);
    drawMatchFigure(s, game, toInt16(x), toInt16(y), c, false);
    drawMatchFigure(s, game, toInt16(px), toInt16(py), kFieldColour, false);
  }

  // Gathering the ball.
  const int gather = gatherSteps(random);
  for (int i = 0; i < gather + 2; ++i) runningStepAfterDelay(s, game);
  if (coach) coach->ball.gatherSteps = gather;

  // The throw at the stumps of the end the ball is nearer.
  const Real tx = static_cast<Real>(407 - ball.ballX);
  const Real ty = static_cast<Real>(ball.throwEnd + ball.ballY - 202);
  Real distance = std::sqrt(tx * tx + ty * ty);
  if (distance == 0) distance = 0.01f;
  ball.throwSteps = toInt16(distance / 5.0f);
  if (coach) coach->ball.throwSteps = ball.throwSteps;
  const Real stepDx = 5.0f * static_cast<Real>(407 - ball.ballX) / distance;
  const Real stepDy = 5.0f * static_cast<Real>(202 - ball.ballY - ball.throwEnd) / distance;
  const Real fitnessSum = static_cast<Real>(game.match().teamTotals[in.fieldingSide][kTotalFitness]);

  bool runOut = false;
  int k = 0;
  const int lastThrowStep = ball.throwSteps + 5;
  for (ball.throwStep = 0; ball.throwStep <= lastThrowStep; ++ball.throwStep) {
    s.delay(kThrowDelay);
    if (ball.throwSteps == ball.throwStep + 1) {
      // The ball reaches the stumps now.
      k = ball.stepsInGround;
      const ThrowAtStumps call = throwAtStumps(distance, fitnessSum, k, random);
      if (call.missed) showCommentary(s, game, random, CommentaryMode::ThrowMisses);
      // A close call: the decision picture, then the umpire's verdict.
      if (call.close) drawPanelPicture(s, PanelPicture::RunOutDecision, k, [&] { markMatchScreenForRepaint(game); });
      bookThrow(in, call, ball.throwEnd == 65);
      if (call.close && !call.out) showCommentary(s, game, random, CommentaryMode::CloseRunOut);
      runOut = call.out;
      if (coach) noteThrowArrives(coach->ball, k, call.missed, runOut);
    }
    if (ball.throwStep % 4 == 0) runningStep(s, game);
    if (ball.throwStep == 2) drawMatchFigure(s, game, ball.lastFielderX, ball.lastFielderY, c, false);
    if (ball.throwStep > ball.throwSteps - 1) {
      s.drawMacro("C15 BM403,137 R8 BD65 L8");
      if (ball.batsmanY == 195) {
        drawMatchFigure(s, game, 400, 195, kBatsmanColour, false);
        drawMatchFigure(s, game, 390, 140, kBatsmanColour, false);
      }
    }
    const Real step = static_cast<Real>(ball.throwStep);
    drawMatchFigure(s, game, toInt16((step + 1.0f) * stepDx + static_cast<Real>(ball.ballX)),
                    toInt16((step + 1.0f) * stepDy + static_cast<Real>(ball.ballY)), kBallColour, true);
    drawMatchFigure(s, game, toInt16(step * stepDx + static_cast<Real>(ball.ballX)),
                    toInt16(step * stepDy + static_cast<Real>(ball.ballY)), kFieldColour, true);
  }

  if (runOut) {
    recordDismissal(s, game, random, DismissalKind::RunOut);
  } else {
    // A run under way is finished.
    for (int i = 0; i < 11 && ball.batsmanY != 195; ++i) runningStepAfterDelay(s, game);
  }

  if (in.ballEvent == kRunOutSurvived) {
    drawPanelPicture(s, PanelPicture::NotOut, 0, [&] { markMatchScreenForRepaint(game); });
    printAt(s, 20, 12, kWhite, "IN");
    if (k == 2) {
      s.delay(1000);
      s.locate(22, 12);
      s.printText("No Way!   ");
    }
    s.delay(1000);
  }
}

}  // namespace kav
