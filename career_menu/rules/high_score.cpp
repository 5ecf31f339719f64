// The numeric value and the not-out flag of a highest-score text.
#include "career_menu/rules/high_score.h"

#include <cctype>

namespace kav {

Real highScoreRuns(const std::string& text) { return static_cast<Real>(leadingNumber(text)); }

bool highScoreNotOut(const std::string& text) { return text.size() > 5; }

}  // namespace kav
