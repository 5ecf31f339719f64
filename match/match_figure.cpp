// The ball figure of the match: the ball, the bowler, the batsmen and the fielders.
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/match_play.h"

namespace kav {

void drawMatchFigure(ScreenServices& s, const UserMatch& t, int x, int y, int colour, bool filled) {
  InningsState& in = t.innings;
  // While the computer bats, a shot into the field is decided out of sight first.
  if (in.pendingCatch == 1 && !userBats(t)) return;
  if (!drawBallFigure(s, x, y, colour, filled)) return;
  // A fielder's figure (unfilled, in a colour above the batsmen's and the field's) is where the
  // throw comes from.
  if (colour > kFieldColour && !filled) {
    t.ball.lastFielderX = static_cast<Int16>(x);
    t.ball.lastFielderY = static_cast<Int16>(y);
  }
}

}  // namespace kav
