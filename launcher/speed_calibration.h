#pragma once
// The speed of the machine for the delay service: `speedCount` steps of the delay loop make one
// millisecond. A number on the command line replaces the measurement; otherwise a one-second
// tick times how many blocks of 1000 steps fit into one second.
#include <cstdint>
#include <string_view>

namespace kav {

class ScreenServices;

inline constexpr int kMinSpeedCount = 1;
inline constexpr int kMaxSpeedCountValue = 30000;

// The numeric value of a command-line tail: leading blanks skipped, then the longest number at
// its start (sign, digits, point and digits, exponent); a tail that is not a number is 0.
double tailValue(std::string_view tail);

// A value given or measured, rounded (halves to even) and held to 1..30000.
int limitSpeedCount(double value);

// Counts blocks of 1000 one-microsecond steps of the services' clock from the first to the
// second tick of a one-second tick started now. In a headless run the clock is virtual and
// moves by exactly the steps taken, so the count is exact there.
std::int64_t measureSpeed(ScreenServices& s);

// The launcher's speed: the tail's number when it is above 0, else the measurement; held to
// 1..30000 either way.
int calibrateSpeed(ScreenServices& s, std::string_view tail);

}  // namespace kav
