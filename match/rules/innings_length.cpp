#include "match/rules/innings_length.h"

namespace kav {

InningsLength inningsLength(int over, int ball, int inningsOver) {
  if (inningsOver == 0) ball = -1;  // the full innings: no part-over
  if (ball < 5) return {over, ball + 1};
  return {over + 1, 0};
}

}  // namespace kav
