// The other-results screen of the World Cup: a green page with a red-framed title naming the
// week or the knock-out round; the result boxes of the matches follow below it.
#include <string>

#include "common/files/numbers.h"
#include "tournament/other_results_header.h"

namespace kav {

void drawOtherResultsHeader(ScreenServices& s, const TournamentRun& run) {
  s.setScreenMode(ScreenMode::Text);
  s.setScreenMode(ScreenMode::Graphics);
  s.floodFill(0, 0, 2, 2);
  s.fillBox(164, 6, 476, 36, 4);
  s.fillBox(170, 10, 470, 32, 2);
  s.setColor(kWhite, kGreen);
  s.locate(2, 24);
  if (run.currentMatch < kFirstSemiFinal) {
    s.printText(" OTHER WORLD CUP RESULTS:  WEEK" + formatNumber(run.week + 1));
  } else {
    const int indent = run.currentMatch - 22;
    s.printText(std::string(static_cast<std::size_t>(indent > 0 ? indent : 0), ' ') + kWorldCupTitle +
                (run.currentMatch == kFinal ? "FINAL" : "SEMI-FINALS"));
  }
}

}  // namespace kav
