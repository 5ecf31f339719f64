#pragma once
// Small printing helpers of the career menu's screens: text at a place and in a colour, team and
// ground names looked up safely (a value outside its table prints as nothing).
#include <optional>
#include <string>
#include <string_view>

#include "career_menu/career_state.h"
#include "common/files/numbers.h"
#include "common/screen/screen_services.h"

namespace kav {

// Moves to the row (when given) and column, sets the foreground (when given), prints the text.
void printAt(ScreenServices& s, std::optional<int> row, int column, std::optional<int> colour,
             std::string_view text, bool endLine = false);
// Sets the foreground and prints at the cursor.
void printIn(ScreenServices& s, int colour, std::string_view text, bool endLine = false);

// The team's name, or "" for a value that is no team index.
const std::string& teamNameOf(const CareerState& state, int team);
// The kind's title (VenueNames entry 0), or "".
const std::string& kindTitle(const CareerState& state, int kind);
// The name of ground g (1..4) of the kind, or "".
const std::string& groundName(const CareerState& state, int kind, int ground);
// The name of the ground chosen for match m of the kind (GroundOfMatch), or "".
const std::string& groundOfMatchName(const CareerState& state, int kind, int match);

}  // namespace kav
