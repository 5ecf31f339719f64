// The result line of a finished match and the label at the head of the match screens.
#include "match/result_lines.h"

#include "common/files/numbers.h"
#include "match/rules/card_figures.h"

namespace kav {

void printResultLine(ScreenServices& s, const MatchContext& t) {
  const MatchState& m = t.match;
  const auto a = static_cast<std::size_t>(m.sideA);
  const auto b = static_cast<std::size_t>(m.sideB);
  s.printText(resultLineText(t.teamName(m.sideA), t.teamName(m.sideB), m.score[a], m.score[b], m.wickets[b],
                             !t.label.outsideCareer));
}

void printStageLabel(ScreenServices& s, const MatchContext& t, bool flag) {
  s.setColor(kWhite);
  s.locate(std::nullopt, 61);
  if (t.innings.battingSide == t.match.sideB) {
    s.printText("Target is" + formatNumber(t.match.score[t.match.sideA] + 1) + "runs");
    return;
  }
  if (!flag) return;
  if (t.label.semiFinal) s.printText("Semi-Final ");
  if (t.label.final) s.printText("FINAL ");
  if (t.label.replay) s.printText("Replay", true);
}

}  // namespace kav
