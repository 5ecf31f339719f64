/*
 * Prints text at a place and in a colour, and turns team, kind, ground and match numbers into
 * names held in the career state. A match goes through its stored ground number to groundName, so
 * both numbers are range-checked.
 */
#include "career_menu/screen_text.h"

namespace kav {

namespace {
// Returned by reference, so it has to outlive the lookups.
const std::string kNothing;
}

void printAt(ScreenServices& s, std::optional<int> row, int column, std::optional<int> colour,
             std::string_view text, bool endLine) {
  s.locate(row, column);
  // Without a colour the text keeps the foreground of the previous call.
  if (colour) s.setColor(*colour);
  s.printText(text, endLine);
}

void printIn(ScreenServices& s, int colour, std::string_view text, bool endLine) {
  s.setColor(colour);
  s.printText(text, endLine);
}

const std::string& teamNameOf(const CareerState& state, int team) {
  return isTeamIndex(team) ? state.teamName(team) : kNothing;
}

const std::string& kindTitle(const CareerState& state, int kind) {
  if (kind < 0 || kind >= kKindCount) return kNothing;
  return state.save.master.venueNames[static_cast<std::size_t>(kind)][0];
}

const std::string& groundName(const CareerState& state, int kind, int ground) {
  if (kind < 0 || kind >= kVenueKindCount || ground < 1 || ground > kGroundCount) return kNothing;
  return state.save.master.venueNames[static_cast<std::size_t>(kind)][static_cast<std::size_t>(ground)];
}

const std::string& groundOfMatchName(const CareerState& state, int kind, int match) {
  if (match < 0 || match >= kFixtureCount) return kNothing;
  return groundName(state, kind, state.position().groundOfMatch[static_cast<std::size_t>(match)]);
}

}  // namespace kav
