// One step of the running batsmen: R at the crease starts a run, the batsmen cross half-way
// and the run counts at the far crease twelve steps after the key.
#include <string>
#include <utility>

#include "common/ui/help_pages.h"
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/fielding.h"
#include "match/match_play.h"

namespace kav {

namespace {

constexpr int kAtStrikersCrease = 195;
constexpr int kAtFarCrease = 140;
constexpr int kInsideFarCrease = 156;  // below this the batsman is in his ground at the far end
constexpr int kHalfWay = 165;
constexpr int kMostRunsRun = 4;

// Whether the key read at the crease is the match screen's key for a run.
bool runs(const std::string& key) {
  const KeyRow* row = keyRowOf(HelpScreen::Delivery, key);
  return row != nullptr && row->action == KeyAction::Run;
}

}  // namespace

void runningStep(ScreenServices& s, UserMatch& game) {
  BallAnimation& ball = game.ball();
  NetsCoach* coach = game.coach();
  InningsState& in = game.innings();
  if (coach) ++coach->ball.step;
  if (ball.batsmanY < kInsideFarCrease || ball.batsmanY == kAtStrikersCrease) {
    ++ball.stepsInGround;
  } else {
    ball.stepsInGround = 0;
  }
  // The key is read only at the crease, and only until the throw is one step from the stumps.
  if (ball.batsmanY == kAtStrikersCrease && ball.throwStep < ball.throwSteps - 1) {
    ball.runKey = tableKey(s.pollKey());
    if (coach && runs(ball.runKey)) noteRunKey(coach->ball);
  }
  if (coach && ball.throwStep < ball.throwSteps - 1) coach->ball.lastReadable = coach->ball.step;
  if (ball.batsmanY == kHalfWay) std::swap(in.striker, in.nonStriker);
  if (!runs(ball.runKey)) return;

  const int y = ball.batsmanY;
  if (ball.batsmanY == kAtFarCrease) {
    if (in.ballEvent != kBatsmanOut && in.ballEvent != kRunOut && in.runsThisBall < kMostRunsRun) ++in.runsThisBall;
    ball.batsmanY = kAtStrikersCrease;
    ball.runKey.clear();
  } else {
    ball.batsmanY = static_cast<Int16>(ball.batsmanY - 5);
  }
  drawMatchFigure(s, game, 400, ball.batsmanY, kBatsmanColour, false);
  drawMatchFigure(s, game, 390, 335 - ball.batsmanY, kBatsmanColour, false);
  drawMatchFigure(s, game, 400, y, kFieldColour, false);
  drawMatchFigure(s, game, 390, 335 - y, kFieldColour, false);
}

}  // namespace kav
