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
constexpr int kLongShotSteps = 9;
constexpr int kLastColumn = 80;
constexpr int kLineColumn = 2;

// The fielder shown dropping a catch: the bowler, the keeper, or another fielder drawn at
// random (never the keeper nor the bowler).
int droppingFielder(ScreenServices& s, const InningsState& in) {
  if (in.catcher == 1) return placeOfSlot(in.bowler);
  if (in.catcher == 2) return kWicketKeeperPlace;
  for (;;) {
    const int f = static_cast<int>(std::floor(11.0f * s.randomUnit())) + 1;
    if (f != kWicketKeeperPlace && f != placeOfSlot(in.bowler)) return f;
  }
}

}  // namespace

void showCommentary(ScreenServices& s, TournamentState& t, CommentaryMode mode) {
  InningsState& in = t.innings;
  in.flightStep = static_cast<Int16>(std::min<int>(in.flightStep, kMaxFlightStep));

  CommentaryCall call;
  call.mode = mode;
  call.striker = placeName(t, in.battingSide, in.strikerAtBall);
  call.shotAngle = in.shotAngle;
  call.flightStep = in.flightStep;
  switch (mode) {
    case CommentaryMode::FieldShot:
      if (in.flightStep < kLongShotSteps) call.choiceOfThree = static_cast<int>(std::floor(3.0f * s.randomUnit()));
      call.tableRow = static_cast<int>(std::floor(2.0f * s.randomUnit()));
      break;
    case CommentaryMode::AppealDenied:
      call.choiceOfThree = static_cast<int>(std::floor(3.0f * s.randomUnit()));
      break;
    case CommentaryMode::DroppedCatch:
      drawPanelPicture(s, 4, 0, [&t] { markMatchScreenForRepaint(t); });
      in.catchFielder = static_cast<Int16>(droppingFielder(s, in));
      call.fielder = placeName(t, in.fieldingSide, in.catchFielder);
      break;
    default:
      break;
  }

  std::string line = assembleCommentary(t.save.match, call);
  const std::size_t width = kLastColumn - kLineColumn + 1;
  if (line.size() < width) line.append(width - line.size(), ' ');
  s.setColor(15);
  s.locate(24, kLineColumn);
  s.printText(line);
}

}  // namespace kav
