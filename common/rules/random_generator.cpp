/*
 * Steps a 64-bit state and makes each draw from its value before the step; drawsOf refers to the
 * generator, which must outlive the draws.
 */
#include "common/rules/random_generator.h"

#include <cstring>

namespace kav {

void RandomGenerator::seed(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  state_ = bits ^ 0x853C49E6748FEA9Bull;
  (void)next();
}

float RandomGenerator::next() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined here, into 0 when rot is 0.
  const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  return static_cast<float>(out >> 8) * (1.0f / 16777216.0f);
}

RandomDraw drawsOf(RandomGenerator& generator) {
  return [&generator] { return generator.next(); };
}

}  // namespace kav
