/*
 * Turns kind, ground and match numbers into texts from the venue table of the saved master data; a
 * match number first becomes a ground number.
 */
#include "career_menu/rules/venue_names.h"

namespace kav {

namespace {
// Lives as long as the program, so a reference returned for an out-of-range number stays valid.
const std::string kNothing;
}

const std::string& kindTitle(const CareerState& state, int kind) {
  if (kind < 0 || kind >= kKindCount) return kNothing;
  return state.save.master.venueNames[kind][0];
}

const std::string& groundName(const CareerState& state, int kind, int ground) {
  if (kind < 0 || kind >= kVenueKindCount || ground < 1 || ground > kGroundCount) return kNothing;
  return state.save.master.venueNames[kind][ground];
}

const std::string& groundOfMatchName(const CareerState& state, int kind, int match) {
  if (match < 0 || match >= kFixtureCount) return kNothing;
  return groundName(state, kind, state.position().groundOfMatch[match]);
}

}  // namespace kav
