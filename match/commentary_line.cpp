// The commentary line at the foot of the match screen: the draws of the line taken in the
// order the sentence needs them, the sentence assembled from the match data's phrases, and the
// row blanked behind it.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/ui/panel_pictures.h"
#include "match/match_names.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kMaxFlightStep = 15;
constexpr int kLastColumn = 80;
constexpr int kLineColumn = 2;

}  // namespace

void showCommentary(ScreenServices& s, const UserMatch& t, CommentaryMode mode) {
  InningsState& in = t.innings;
  t.ball.flightStep = static_cast<Int16>(std::min<int>(t.ball.flightStep, kMaxFlightStep));

  CommentaryCall call;
  call.mode = mode;
  call.striker = placeName(t, in.battingSide, in.strikerAtBall);
  call.shotAngle = in.shotAngle;
  call.flightStep = t.ball.flightStep;
  drawCommentaryChoices(call, t.random);
  if (mode == CommentaryMode::DroppedCatch) {
    drawPanelPicture(s, PanelPicture::NotOut, 0, [&t] { markMatchScreenForRepaint(t); });
    in.catchFielder = static_cast<Int16>(drawDroppingFielder(in.catcher, placeOfSlot(in.bowler), t.random));
    call.fielder = placeName(t, in.fieldingSide, in.catchFielder);
  }

  std::string line = assembleCommentary(t.data, call);
  const std::size_t width = kLastColumn - kLineColumn + 1;
  if (line.size() < width) line.append(width - line.size(), ' ');
  s.setColor(kWhite);
  s.locate(24, kLineColumn);
  s.printText(line);
}

}  // namespace kav
