#pragma once
// The shuffle of a small buffer of team numbers, used by the year's draw.
#include "common/files/numbers.h"
#include "common/rules/random_draw.h"

namespace kav {

// Shuffles the first n entries of the buffer: six exchanges of two entries each picked as
// round(random x n - 0.5), halves to even, so both lie in 0..n-1.
void shuffleBuffer(Int16* buffer, int n, const RandomDraw& random);

}  // namespace kav
