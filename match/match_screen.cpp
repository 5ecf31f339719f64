// The match screen: the red frame, the blue title strip, panel, boxes and bottom strip round the
// green field with its boundary.
#include "match/field_picture.h"
#include "match/scorecards.h"

namespace kav {

void markMatchScreenForRepaint(UserMatch& game) { game.ball().matchScreenFlag = 0; }

void drawMatchScreen(ScreenServices& s, UserMatch& game) {
  if (game.ball().matchScreenFlag == 0) {
    // The whole frame, once, and again after a panel picture may have painted over it.
    s.clearScreen();
    s.fillBox(0, 0, 640, 350, kRed);
    game.ball().matchScreenFlag = 1;
  }
  s.fillBox(5, 6, 634, 32, kBlue);
  s.fillBox(175, 37, 634, 313, kGreen);
  s.fillBox(5, 37, 170, 257, kBlue);
  s.fillBox(5, 261, 170, 284, kBlue);
  s.fillBox(5, 288, 170, 313, kBlue);
  s.fillBox(5, 317, 634, 341, kBlue);
  s.drawEllipse(kFieldCentreX, kFieldCentreY, kBoundaryRadius, 1, std::nullopt, std::nullopt, kBoundaryAspect);
}

}  // namespace kav
