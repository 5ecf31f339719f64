// The left half of the tournament menu: the map of the grounds of the tournament's host, with
// the ground of the next match picked out before a match.
#include "tournament/grounds_map.h"
#include "tournament/menu_panels.h"

namespace kav {

void drawVenueMap(ScreenServices& s, const TournamentRun& run, const SaveSetContents& save) {
  const auto kind = static_cast<std::size_t>(run.venueSet);
  const int nextGround = run.menuMode == MenuMode::BeforeMatch ? save.position.groundOfMatch[run.currentMatch] : 0;
  drawGroundsMap(s, save.match.groundsMaps[kind], save.master.venueNames[kind], nextGround);
}

}  // namespace kav
