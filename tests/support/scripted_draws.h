#pragma once
// Random draws for the tests of the rules, handed to them as a RandomDraw: a fixed list taken in
// order, a steady stream that runs through the range, and a seeded stream for properties over
// many matches.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/rules/random_draw.h"

namespace kav::test {

// A fixed list of draws taken in order. Every draw() of one list takes from the same count; a
// draw past the end of the list fails the test and gives 0.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<float> draws);
  RandomDraw draw() const;
  std::size_t taken() const { return *taken_; }
  std::size_t scripted() const { return draws_->size(); }

 private:
  std::shared_ptr<std::vector<float>> draws_;
  std::shared_ptr<std::size_t> taken_ = std::make_shared<std::size_t>(0);
};

// 0.37, 0.74, 0.11, 0.48, ...: (37 n mod 100) / 100 for the n-th draw, every hundredth of the
// range once in a hundred draws.
RandomDraw steadyDraws();

// A uniform stream of its own for every seed (a 64-bit linear congruential generator, 24 bits
// a draw).
RandomDraw seededDraws(std::uint32_t seed);

}  // namespace kav::test
