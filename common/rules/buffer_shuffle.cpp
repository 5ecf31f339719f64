// Six exchanges of two entries drawn with halves rounded to even.
#include "common/rules/buffer_shuffle.h"

#include <utility>

namespace kav {

namespace {

// round(random x n - 0.5) with halves to even: an index 0..n-1.
int drawIndex(int n, const RandomDraw& random) {
  Real u = random();
  int index = static_cast<int>(roundHalfEven(static_cast<double>(u * static_cast<Real>(n) - 0.5f)));
  if (index < 0) return 0;
  return index >= n ? n - 1 : index;
}

}  // namespace

void shuffleBuffer(Int16* buffer, int n, const RandomDraw& random) {
  if (n <= 0) return;
  for (int i = 0; i < 6; ++i) {
    int a = drawIndex(n, random);
    int b = drawIndex(n, random);
    std::swap(buffer[a], buffer[b]);
  }
}

}  // namespace kav
