#pragma once
// The game's number rules: 16-bit signed integers, single-precision reals, and rounding to the
// nearest integer with halves going to the even neighbour unless a rule asks for floor.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

using Int16 = std::int16_t;
using Real = float;

// The value limited to low and high: low when below it, else high when above it.
constexpr int clampValue(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// A real value becoming a 16-bit integer: rounded halves to even, then held to the 16-bit range.
Int16 toInt16(double value);

// Floor towards minus infinity, held to the 16-bit range.
Int16 floorInt16(double value);

// Wraps an arbitrary integer into 16 bits the way 16-bit arithmetic would.
Int16 wrapInt16(long long value);

// A number as it is printed inside a text: a leading blank (or "-"), at most seven significant
// digits, no zero before the point (".5"), and one trailing blank.
std::string formatNumber(double value);

// The number alone in its shortest decimal form of at most 7 significant digits, without the
// blanks: "-3", ".5", "12.25", "1E+07".
std::string shortestReal(double value);

// The number a record or high-score text starts with (" 87 not out " is 87, " 4 for 19" is 4),
// read from `from` on after leading blanks, with an optional sign and decimals, the way BASIC's
// VAL reads; 0 when it starts with no digit.
double leadingNumber(const std::string& text, std::size_t from = 0);

// Formatted output with a pattern: "#" digit positions, "." the point; each field of the pattern
// takes the next value, rounded and right-aligned; other characters are copied. A value too wide
// for its field is printed whole behind "%".
std::string formatUsing(std::string_view pattern, const std::vector<double>& values);

}  // namespace kav
