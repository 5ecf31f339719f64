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

void runningStep(ScreenServices& s, const UserMatch& t) {
  InningsState& in = t.innings;
  if (t.coach) ++t.coach->ball.step;
  if (t.ball.batsmanY < kInsideFarCrease || t.ball.batsmanY == kAtStrikersCrease) {
    ++t.ball.stepsInGround;
  } else {
    t.ball.stepsInGround = 0;
  }
  // The key is read only at the crease, and only until the throw is one step from the stumps.
  if (t.ball.batsmanY == kAtStrikersCrease && t.ball.throwStep < t.ball.throwSteps - 1) {
    t.ball.runKey = tableKey(s.pollKey());
    if (t.coach && runs(t.ball.runKey)) noteRunKey(t.coach->ball);
  }
  if (t.coach && t.ball.throwStep < t.ball.throwSteps - 1) t.coach->ball.lastReadable = t.coach->ball.step;
  if (t.ball.batsmanY == kHalfWay) std::swap(in.striker, in.nonStriker);
  if (!runs(t.ball.runKey)) return;

  const int y = t.ball.batsmanY;
  if (t.ball.batsmanY == kAtFarCrease) {
    if (in.ballEvent != kBatsmanOut && in.ballEvent != kRunOut && in.runsThisBall < kMostRunsRun) ++in.runsThisBall;
    t.ball.batsmanY = kAtStrikersCrease;
    t.ball.runKey.clear();
  } else {
    t.ball.batsmanY = static_cast<Int16>(t.ball.batsmanY - 5);
  }
  drawMatchFigure(s, t, 400, t.ball.batsmanY, kBatsmanColour, false);
  drawMatchFigure(s, t, 390, 335 - t.ball.batsmanY, kBatsmanColour, false);
  drawMatchFigure(s, t, 400, y, kFieldColour, false);
  drawMatchFigure(s, t, 390, 335 - y, kFieldColour, false);
}

}  // namespace kav
