#pragma once
// The field on the match screen: the green with its boundary, and the thirteen figures of a
// field placing (bowler, wicket-keeper, nine fielders and the two figures that take no part in
// fielding) with the two creases.
#include "common/files/game_records.h"
#include "common/screen/screen_services.h"

namespace kav {

// The boundary: an ellipse round the field's centre, the radius across and 0.6 of it up and down.
constexpr int kFieldCentreX = 404;
constexpr int kFieldCentreY = 176;
constexpr int kBoundaryRadius = 215;
constexpr double kBoundaryAspect = 0.6;

// The colours of the figures on the field. A figure drawn in the field's own green erases one.
constexpr int kFieldColour = kGreen;
constexpr int kBallColour = kRed;
constexpr int kBowlerColour = kDarkGrey;
constexpr int kKeeperColour = kBrown;
constexpr int kFielderColour = kWhite;
constexpr int kBatsmanColour = kBlue;  // the batsmen, and the two figures that take no part in fielding

// The ball figure, a small octagon round (x, y) in colour `colour`, filled with that colour when
// asked. Nothing is drawn outside the part of the screen the field shows (x 180..630,
// y 40..310); the result says whether it was drawn. Colour 2, the field's green, erases.
bool drawBallFigure(ScreenServices& s, int x, int y, int colour, bool filled);

// The thirteen figures of a placing, unfilled: the bowler in colour 8, the wicket-keeper in 6,
// the fielders in 15 and the last two figures in 1; then the two creases in white.
void drawFielders(ScreenServices& s, const FieldPlacing& placing);

// The field repainted as the field-placing screen shows each setting: the green, the boundary
// and the fielders of the placing.
void drawFieldPlacing(ScreenServices& s, const FieldPlacing& placing);

}  // namespace kav
