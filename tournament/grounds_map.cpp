/*
 * Draws the frame of the menu screen and, inside its left half, the map with its title, ground
 * names and markers; the frame clears the screen, so it must come first.
 */
#include "tournament/grounds_map.h"

#include <cstddef>

namespace kav {

void drawMenuFrame(ScreenServices& s) {
  s.setColor(kBlack, kBlack);
  s.clearScreen();
  s.drawBox(10, 20, 630, 325, 7);
  // The fill spreads from the corner until it meets colour 7, so the closed box must already be
  // drawn or the inside would turn grey too.
  s.floodFill(0, 0, 7, 7);
  s.drawMacro("C7 BM10,50 R620 BM310,20 D305");
}

void drawGroundsMap(ScreenServices& s, const GroundsMap& map, const VenueNames& names, int currentGround) {
  s.drawMacro(map.macro);
  s.setColor(kWhite, kBlack);
  s.locate(3, 3);
  s.printText(map.title + " - Venues");
  for (int v = 1; v <= kGroundCount; ++v) {
    const GroundMark& ground = map.grounds[v];
    s.locate(ground.labelRow, ground.labelColumn);
    s.setColor(v == currentGround ? kWhite : kLightGrey);
    s.printText(names[v]);
    s.drawEllipse(ground.markerX, ground.markerY, kMarkerRadius, 8);
  }
}

}  // namespace kav
