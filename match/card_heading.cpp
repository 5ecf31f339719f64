#include "match/card_heading.h"

#include <string>

#include "common/files/numbers.h"
#include "match/result_lines.h"
#include "match/scorecards.h"

namespace kav {

void drawCardHeading(ScreenServices& s, UserMatch& game, int cardTeam) {
  drawMatchScreen(s, game);
  // An even length of the two names together gets one more blank, so the line centres on the
  // same column either way.
  std::string heading = game.teamName(game.match().sideA) + "   v.  ";
  const std::string& nameB = game.teamName(game.match().sideB);
  if ((heading.size() + nameB.size()) % 2 == 0) heading += ' ';
  heading += nameB;
  s.setColor(kYellow, kGreen);
  s.locate(4, static_cast<int>(roundHalfEven(51.0 - double(heading.size()) / 2.0 + 0.5)));
  s.printText(heading);
  s.locate(5, 24);
  s.printText(game.teamName(cardTeam));
  printStageLabel(s, game, false);
}

}  // namespace kav
