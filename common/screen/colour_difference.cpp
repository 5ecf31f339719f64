/*
 * Measures two packed colours against each other by lightness and by distance in L*a*b*. Both
 * measures start from linearChannel, since their weighted sums hold only for light values without
 * gamma, and distinguishable accepts a pair that passes either one.
 */
#include "common/screen/colour_difference.h"

#include <algorithm>
#include <cmath>

namespace kav {
namespace {

// One channel of sRGB (0-255) with its gamma undone, 0..1.
double linearChannel(std::uint32_t value) {
  // The mask lets callers shift the wanted channel to the bottom and leave the higher ones above
  // it.
  const double c = static_cast<double>(value & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root of L*a*b*, straightened near black.
double labCurve(double t) {
  constexpr double kDelta = 6.0 / 29.0;
  // The two branches meet at t = (6/29)^3, where both give 6/29.
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

}  // namespace

double relativeLuminance(std::uint32_t rgb) {
  return 0.2126 * linearChannel(rgb >> 16) + 0.7152 * linearChannel(rgb >> 8) + 0.0722 * linearChannel(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  // The 0.05 keeps the divisor above zero for black; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::array<double, 3> labOf(std::uint32_t rgb) {
  const double r = linearChannel(rgb >> 16);
  const double g = linearChannel(rgb >> 8);
  const double b = linearChannel(rgb);
  // XYZ of the sRGB primaries, each over daylight white's.
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  // White's Y is 1, so this one needs no division.
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = labCurve(x);
  const double fy = labCurve(y);
  const double fz = labCurve(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double deltaE76(std::uint32_t a, std::uint32_t b) {
  const auto la = labOf(a);
  const auto lb = labOf(b);
  return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

bool distinguishable(std::uint32_t a, std::uint32_t b) {
  return contrastRatio(a, b) >= kDistinctLightness || deltaE76(a, b) >= kDistinctDeltaE;
}

}  // namespace kav
