#pragma once
// How far apart two colours 0xRRGGBB look: the contrast of a text with what it is printed on,
// and whether two colours that mean different things on one screen can be told apart.
#include <array>
#include <cstdint>

namespace kav {

// The relative luminance of a colour (0 black .. 1 white), with each channel's gamma undone,
// and the contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double relativeLuminance(std::uint32_t rgb);
double contrastRatio(std::uint32_t a, std::uint32_t b);

// A text is readable on its background at this contrast ratio or more.
constexpr double kReadableContrast = 4.5;

// The colour in CIE L*a*b* (daylight white), and the distance of two colours in it (ΔE of
// 1976): about 2.3 is the least difference an eye sees side by side.
std::array<double, 3> labOf(std::uint32_t rgb);
double deltaE76(std::uint32_t a, std::uint32_t b);

// Two colours are told apart at a glance when one is at least 1.4 times as light as the other
// (as contrast ratios count lightness) or when they lie at least 30 apart in L*a*b*: a clear
// difference of hue. (In letters, a yellow tint 22 from white was seen as white.)
constexpr double kDistinctLightness = 1.4;
constexpr double kDistinctDeltaE = 30.0;
bool distinguishable(std::uint32_t a, std::uint32_t b);

}  // namespace kav
