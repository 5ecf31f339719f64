// The ball figure of the match: the ball, the bowler, the batsmen and the fielders.
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/match_play.h"

namespace kav {

void drawMatchFigure(ScreenServices& s, UserMatch& game, int x, int y, int colour, bool filled) {
  InningsState& in = game.innings();
  // While the computer bats, a shot into the field is decided out of sight first.
  if (in.pendingCatch == 1 && !userBats(game)) return;
  if (!drawBallFigure(s, x, y, colour, filled)) return;
  // A fielder's figure (unfilled, in a colour above the batsmen's and the field's) is where the
  // throw comes from.
  if (colour > kFieldColour && !filled) {
    game.ball().lastFielderX = static_cast<Int16>(x);
    game.ball().lastFielderY = static_cast<Int16>(y);
  }
}

}  // namespace kav
