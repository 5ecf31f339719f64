/*
 * Draws the field in layers, green box, boundary, figures, creases; drawBallFigure skips a figure
 * whose centre is off the field.
 */
#include "match/field_picture.h"

#include <string>

namespace kav {

namespace {

constexpr int kLastFielder = 10;

int figureColour(int i) {
  if (i == 0) return kBowlerColour;
  if (i == 1) return kKeeperColour;
  return i <= kLastFielder ? kFielderColour : kBatsmanColour;  // figures 11 and 12 take no part
}

}  // namespace

bool drawBallFigure(ScreenServices& s, int x, int y, int colour, bool filled) {
  if (x > 630 || x < 180 || y < 40 || y > 310) return false;
  const std::string c = std::to_string(colour);
  // The outline reaches two pixels from the centre, and the last blind move brings the pen back to
  // it, so the fill below starts inside.
  s.drawMacro("C" + c + " BM" + std::to_string(x) + "," + std::to_string(y) +
              " BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2");
  if (filled) s.drawMacro("P" + c + "," + c);
  return true;
}

void drawFielders(ScreenServices& s, const FieldPlacing& placing) {
  for (int i = 0; i < kFieldFigureCount; ++i) {
    const ScreenPoint& at = placing.positions[i];
    drawBallFigure(s, at.x, at.y, figureColour(i), false);
  }
  s.drawMacro("C15 BM403,137 R8 BD65 L8");
}

void drawFieldPlacing(ScreenServices& s, const FieldPlacing& placing) {
  // Filled first because it wipes what is there; a figure centred at x 180 reaches 178, still
  // inside the box.
  s.fillBox(175, 37, 634, 313, kFieldColour);
  s.drawEllipse(kFieldCentreX, kFieldCentreY, kBoundaryRadius, 1, std::nullopt, std::nullopt,
                kBoundaryAspect);
  drawFielders(s, placing);
}

}  // namespace kav
