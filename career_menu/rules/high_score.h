#pragma once
// Reading a highest-score text (" 87 not out ", " 112 "): the runs at its start, and whether the
// batsman was unbeaten.
#include <string>

#include "common/files/numbers.h"

namespace kav {

// The number at the start of the text after any blanks (as a BASIC VAL would read it); 0 when
// the text starts with no number.
Real highScoreRuns(const std::string& text);

// A text longer than five characters carries the words "not out".
bool highScoreNotOut(const std::string& text);

}  // namespace kav
