/*
 * Builds draw functions whose state sits behind shared pointers, so copies of one function advance
 * the same stream.
 */
#include "tests/support/scripted_draws.h"

#include <gtest/gtest.h>

namespace kav::test {

ScriptedDraws::ScriptedDraws(std::vector<float> draws) : draws_(std::make_shared<std::vector<float>>(std::move(draws))) {}

RandomDraw ScriptedDraws::draw() const {
  return [d = draws_, n = taken_] {
    // The count stays put here, so taken() never exceeds scripted().
    if (*n >= d->size()) {
      ADD_FAILURE() << "draw " << *n + 1 << " was not scripted (" << d->size() << " were)";
      return 0.0f;
    }
    return (*d)[(*n)++];
  };
}

RandomDraw steadyDraws() {
  auto n = std::make_shared<int>(0);
  return [n] { return static_cast<float>((++*n * 37) % 100) / 100.0f; };
}

RandomDraw seededDraws(std::uint32_t seed) {
  auto state = std::make_shared<std::uint64_t>(seed * 6364136223846793005ull + 1442695040888963407ull);
  return [state] {
    *state = *state * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 24 bits, the best mixed ones; a float holds 24 bits exactly, so the quotient
    // stays below 1.
    return static_cast<float>((*state >> 40) & 0xFFFFFF) / 16777216.0f;
  };
}

}  // namespace kav::test
