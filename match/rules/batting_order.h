#pragma once
// The batting order after the user sends in a new batsman: the chosen player moves up to the
// next place to bat and the players he passes move down one place each, keeping their order.
#include <array>
#include <string_view>

#include "common/files/numbers.h"
#include "match/rules/match_state.h"

namespace kav {

// The numeric value of a typed line: its leading number (sign, digits, a point), 0 when it
// does not start with one. "2.6" is 2.6, "7x" is 7, "x7" and "" are 0.
double numericValueOfLine(std::string_view line);

// The batting position a typed value picks, 1..11, or 0 when the value is not above 0 and
// below 12. "2.6" picks position 3.
int positionOfTypedValue(double value);

// Moves the entry at `position` up to `alreadyIn` + 1, where `alreadyIn` is the wickets fallen
// (when any have) or the opener number 0 or 1; the entries between shift down by one.
void shiftBattingOrder(std::array<Int16, kPlaces>& order, int position, int alreadyIn);

}  // namespace kav
