// The ball's flight from the striker's end: 25 steps to the boundary, or up to 14 into the
// field, where the first fielder whose 15-pixel cell the ball enters may stop it, catch it or
// drop it. The running batsmen take a step every third step of the flight.
#include <cmath>

#include "common/files/numbers.h"
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/fielding.h"
#include "match/match_play.h"
#include "match/rules/ball_decisions.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kFlightDelay = 30;
constexpr int kBoundarySteps = 25;
constexpr int kBoundaryFlightStep = 15;
constexpr int kEndOfFlight = 22;  // a fielder stopped the ball: the loop ends after this step
constexpr int kCell = 15;
constexpr int kLastFielder = 10;

int cellOf(int pixel) { return toInt16(static_cast<Real>(pixel) / static_cast<Real>(kCell)); }

void drawBatsmenAtCreases(ScreenServices& s, UserMatch& game) {
  if (game.ball().batsmanY != 195) return;
  drawMatchFigure(s, game, 400, 195, kBatsmanColour, false);
  drawMatchFigure(s, game, 390, 140, kBatsmanColour, false);
}

}  // namespace

void flyBall(ScreenServices& s, UserMatch& game, const RandomDraw& random, FlightMode mode) {
  BallAnimation& ball = game.ball();
  InningsState& in = game.innings();
  const bool field = mode == FlightMode::Field;
  in.catcher = 0;
  if (!field) {
    in.shotAngle = drawShotAngle(random);
    ball.flightStep = kBoundaryFlightStep;
    ball.flightSteps = kBoundarySteps;
  } else if (in.replayPass == FlightPass::First) {
    in.shotAngle = drawShotAngle(random);
    ball.flightSteps = static_cast<Int16>(drawFlightSteps(random));
  }
  ball.stepX = toInt16(std::cos(in.shotAngle) * 10.5f);
  ball.stepY = toInt16(std::sin(in.shotAngle) * 7.0f);
  ball.ballX = 404;
  ball.ballY = 195;

  const auto& placing = game.data().fieldPlacings[in.fieldSetting];
  const Real fitnessSum = static_cast<Real>(game.match().teamTotals[in.fieldingSide][kTotalFitness]);

  for (int q = 0; q <= ball.flightSteps; ++q) {
    if (q % 3 == 0 && q > 4) runningStep(s, game);
    if (field) ball.flightStep = static_cast<Int16>(q);
    s.delay(kFlightDelay);
    if (q == 2 && (userBats(game) || in.replayPass == FlightPass::Replay)) {
      s.drawMacro("C15 BM403,202 R8");
      drawBatsmenAtCreases(s, game);
    }
    ball.ballX = static_cast<Int16>(ball.ballX + ball.stepX);
    ball.ballY = static_cast<Int16>(ball.ballY - ball.stepY);
    drawMatchFigure(s, game, ball.ballX, ball.ballY, kBallColour, true);
    drawMatchFigure(s, game, ball.ballX - ball.stepX, ball.ballY + ball.stepY, kFieldColour, true);
    if (!field) continue;

    // Catching: the first fielder (bowler, keeper, then the nine) standing in the ball's cell.
    const int cellX = cellOf(ball.ballX);
    const int cellY = cellOf(ball.ballY);
    for (int f = 0; f <= kLastFielder; ++f) {
      const ScreenPoint& at = placing.positions[f];
      const int fx = f == 0 ? 28 : cellOf(at.x);  // the bowler fields from his follow-through
      const int fy = f == 0 ? 10 : cellOf(at.y);
      if (fx != cellX || fy != cellY) continue;
      const FielderReach reach = fielderReachesBall(in.battingQuality, in.replayPass, random);
      if (reach.stopped) q = kEndOfFlight;
      if (reach.caught) {
        in.catcher = static_cast<Int16>(f + 1);
        in.ballEvent = kBatsmanOut;
      }
      break;
    }
    // The chance goes down unless the side is fit enough; the keeper holds every catch, the
    // bowler drops at least half of his. Both draws are taken at every step of the flight.
    if (catchGoesDown(in.ballEvent, in.catcher, fitnessSum, random)) in.ballEvent = kCatchDropped;
  }

  runningStep(s, game);
  if (field && (userBats(game) || in.replayPass == FlightPass::Replay)) {
    showCommentary(s, game, random, CommentaryMode::FieldShot);
  }
}

}  // namespace kav
