#pragma once
// The names of the tournament kinds and their grounds as the career screens print them, looked
// up safely: a kind, ground or match outside its table prints as nothing.
#include <string>

#include "career_menu/rules/career_state.h"

namespace kav {

// The kind's title (VenueNames entry 0), or "".
const std::string& kindTitle(const CareerState& state, int kind);
// The name of ground g (1..4) of the kind, or "".
const std::string& groundName(const CareerState& state, int kind, int ground);
// The name of the ground chosen for match m of the kind (GroundOfMatch), or "".
const std::string& groundOfMatchName(const CareerState& state, int kind, int match);

}  // namespace kav
