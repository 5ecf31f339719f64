// The result line of a finished match and the label at the head of the match screens.
#include "match/result_lines.h"

#include "common/files/numbers.h"
#include "match/rules/card_figures.h"

namespace kav {

void printResultLine(ScreenServices& s, const MatchContext& game) {
  const MatchState& m = game.match();
  const auto a = static_cast<std::size_t>(m.sideA);
  const auto b = static_cast<std::size_t>(m.sideB);
  // Only side B's wickets are passed, though both scores are: side B is the side that bats second.
  s.printText(resultLineText(game.teamName(m.sideA), game.teamName(m.sideB), m.score[a], m.score[b], m.wickets[b],
                             !game.label().outsideCareer));
}

void printStageLabel(ScreenServices& s, const MatchContext& game, bool flag) {
  s.setColor(kWhite);
  s.locate(std::nullopt, 61);
  if (game.innings().battingSide == game.match().sideB) {
    // One more than side A's score wins: 230 gives a target of 231. The words carry no spaces of
    // their own, so those round the number come from formatNumber.
    s.printText("Target is" + formatNumber(game.match().score[game.match().sideA] + 1) + "runs");
    // The target takes the label's place, so the flag has no effect while side B bats.
    return;
  }
  if (!flag) return;
  if (game.label().semiFinal) s.printText("Semi-Final ");
  if (game.label().final) s.printText("FINAL ");
  if (game.label().replay) s.printText("Replay", true);
}

}  // namespace kav
