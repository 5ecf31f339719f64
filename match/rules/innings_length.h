#pragma once
// The length an innings records for the result box and the statistics: completed overs and the
// balls of a part-over.
namespace kav {

struct InningsLength {
  int oversDone = 0;
  int ballsDone = 0;
};

// From the over and ball at which the innings loop stopped. An innings that ran all its overs
// (inningsOver 0) leaves the loop with `over` at the overs per innings and records them with no
// part-over; one that ended on ball b (0..4) of over o records o overs and b + 1 balls, and one
// that ended on the sixth ball (b = 5) o + 1 overs.
InningsLength inningsLength(int over, int ball, int inningsOver);

}  // namespace kav
