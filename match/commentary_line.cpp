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

void showCommentary(ScreenServices& s, UserMatch& game, const RandomDraw& random, CommentaryMode mode) {
  InningsState& in = game.innings();
  game.ball().flightStep = static_cast<Int16>(std::min<int>(game.ball().flightStep, kMaxFlightStep));

  CommentaryCall call;
  call.mode = mode;
  call.striker = placeName(game, in.battingSide, in.strikerAtBall);
  call.shotAngle = in.shotAngle;
  call.flightStep = game.ball().flightStep;
  drawCommentaryChoices(call, random);
  if (mode == CommentaryMode::DroppedCatch) {
    drawPanelPicture(s, PanelPicture::NotOut, 0, [&game] { markMatchScreenForRepaint(game); });
    in.catchFielder = static_cast<Int16>(drawDroppingFielder(in.catcher, placeOfSlot(in.bowler), random));
    call.fielder = placeName(game, in.fieldingSide, in.catchFielder);
  }

  std::string line = assembleCommentary(game.data(), call);
  const std::size_t width = kLastColumn - kLineColumn + 1;
  if (line.size() < width) line.append(width - line.size(), ' ');
  s.setColor(kWhite);
  s.locate(24, kLineColumn);
  s.printText(line);
}

}  // namespace kav
