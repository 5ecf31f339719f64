// The left half of the tournament menu: the map of the grounds of the tournament's host, with
// the ground of the next match picked out before a match.
#include "tournament/grounds_map.h"
#include "tournament/menu_panels.h"

namespace kav {

void drawVenueMap(ScreenServices& s, const TournamentState& t) {
  const auto kind = static_cast<std::size_t>(t.venueSet);
  const int nextGround = t.menuMode == MenuMode::BeforeMatch ? t.save.position.groundOfMatch[t.currentMatch] : 0;
  drawGroundsMap(s, t.save.match.groundsMaps[kind], t.save.master.venueNames[kind], nextGround);
}

}  // namespace kav
