#pragma once
// The left half of the tournament menu: the map of the region whose grounds the tournament uses,
// with the title, each ground's name and a marker at its city. The screen's frame is drawn
// first: a grey surround, the line under the title strip and the divider down the middle.
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "common/screen/screen_services.h"

namespace kav {

// Inside the frame and below the title strip, left of the divider: the map's own area.
constexpr int kMapLeft = 11;
constexpr int kMapRight = 309;
constexpr int kMapTop = 51;
constexpr int kMapBottom = 324;
constexpr int kMarkerRadius = 4;

// The names a map is labelled with: entry 0 the tournament's title, 1..4 its grounds.
using VenueNames = std::array<std::string, kGroundCount + 1>;

// The menu screen's frame on a cleared graphics page: everything outside the box
// (10,20)-(630,325) grey, the line across at y 50 and the divider at x 310.
void drawMenuFrame(ScreenServices& s);

// The map macro, the title "<country> - Venues" at row 3, column 3, and for grounds 1..4 the
// name at its text position (white for `currentGround`, grey otherwise; 0 highlights none) and
// a circle of radius 4 in dark grey at its marker.
void drawGroundsMap(ScreenServices& s, const GroundsMap& map, const VenueNames& names, int currentGround = 0);

}  // namespace kav
