#pragma once
// The program's one random generator as a value: a PCG32 stream whose draws are uniform in
// [0, 1) with 24 random bits (exactly representable in single precision, always below 1). Each
// program body owns one, seeded once at its start with the services' starting seed, and hands
// its draws to the rules through a RandomDraw.
#include <cstdint>

#include "common/rules/random_draw.h"

namespace kav {

class RandomGenerator {
 public:
  // Every bit of the seed matters; the stream starts one draw past the seed.
  void seed(double value);
  float next();
  // The whole state of the stream, so that a run kept on the disk carries on with the very
  // draws it would have taken.
  std::uint64_t state() const { return state_; }
  void restore(std::uint64_t state) { state_ = state; }

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9Bull;
};

// The generator's draws as the rules take them.
RandomDraw drawsOf(RandomGenerator& generator);

}  // namespace kav
