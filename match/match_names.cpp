/*
 * Looks names up in the tournament tables, checking each index before using it, and returns
 * references into the state rather than copies.
 */
#include "match/match_names.h"

namespace kav {

namespace {

const std::string& none() {
  // Static, so the reference stays valid after the call.
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string& placeName(const TournamentState& t, int team, int place) {
  if (team < 0 || team >= kTeamCount || place < 0 || place >= kPlaces) return none();
  return t.playerNames[team][place];
}

const std::string& bowlerName(const TournamentState& t, int team, int slot) {
  // Slots start at 1, and the wicket-keeper's number is refused before placeOfSlot turns a slot
  // into a batting place.
  if (slot < 1 || slot >= kBowlingSlots || slot == kWicketKeeperPlace) return none();
  return placeName(t, team, placeOfSlot(slot));
}

const std::string& fixtureGroundName(const TournamentState& t) {
  if (t.venueSet < 0 || t.venueSet >= kKindCount || t.currentMatch < 0 || t.currentMatch >= kFixtureCount) return none();
  const int ground = t.save.position.groundOfMatch[t.currentMatch];
  if (ground < 1 || ground > kGroundCount) return none();
  return t.save.master.venueNames[t.venueSet][ground];
}

}  // namespace kav
