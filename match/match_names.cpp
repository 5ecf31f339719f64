/*
 * Looks up names in the context's tables and returns references, not copies; an index out of range
 * gets one shared empty string, static so that the reference outlives the call.
 */
#include "match/match_names.h"

namespace kav {

namespace {

const std::string& none() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string& placeName(const MatchContext& game, int team, int place) {
  if (team < 0 || team >= kTeamCount || place < 0 || place >= kPlaces) return none();
  return game.sides().playerNames[team][place];
}

const std::string& bowlerName(const MatchContext& game, int team, int slot) {
  // Slot 0 and the slot equal to kWicketKeeperPlace are refused here, before placeOfSlot is asked
  // to turn them into a batting place.
  if (slot < 1 || slot >= kBowlingSlots || slot == kWicketKeeperPlace) return none();
  return placeName(game, team, placeOfSlot(slot));
}

}  // namespace kav
