// The numeric value and the not-out flag of a highest-score text.
#include "career_menu/high_score.h"

#include <cctype>

namespace kav {

Real highScoreRuns(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Real value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + static_cast<Real>(text[i] - '0');
    ++i;
  }
  return negative ? -value : value;
}

bool highScoreNotOut(const std::string& text) { return text.size() > 5; }

}  // namespace kav
