// A batsman out: bowled or lbw (with the appeal), caught (the catcher named from the fielding
// side), or run out; the booking in the cards and the line under the field.
#include <cmath>
#include <string>

#include "common/files/numbers.h"
#include "common/ui/panel_pictures.h"
#include "common/ui/text_screen.h"
#include "match/match_names.h"
#include "match/match_play.h"
#include "match/rules/ball_decisions.h"
#include "match/rules/scoring.h"
#include "match/scorecards.h"

namespace kav {

void recordDismissal(ScreenServices& s, UserMatch& game, const RandomDraw& random, DismissalKind kind) {
  InningsState& in = game.innings();
  MatchState& m = game.match();
  const auto bat = static_cast<std::size_t>(in.battingSide);
  HowOut how;
  switch (kind) {
    case DismissalKind::BowledOrLbw:
      how = bowledOrLbw(bowlerName(game, in.fieldingSide, in.bowler), random);
      if (how.first.empty()) break;
      drawPanelPicture(s, PanelPicture::Appeal, 0, [&] { markMatchScreenForRepaint(game); });
      s.locate(22, 12);
      s.printText("HOWZAT!");
      s.delay(appealWait(random));
      break;
    case DismissalKind::Caught:
      how = caughtBy(game.sides().playerNames[static_cast<std::size_t>(in.fieldingSide)], in.bowler, in.catcher,
                     random);
      break;
    case DismissalKind::RunOut:
      how = runOut();
      break;
  }
  bookDismissal(m, in, how, kind == DismissalKind::RunOut, game.ball().stepX, game.ball().stepY, random);
  const std::string& first = how.first;
  const std::string& second = how.second;
  const auto out = static_cast<std::size_t>(in.dismissed);

  // The line under the field: who, how, his runs and how he made them.
  const std::size_t who = in.dismissed >= 0 && in.dismissed <= kElevenSize ? out : 0;
  printAt(s, 24, 2, kLightRed,
          placeName(game, in.battingSide, in.dismissed) + "  " + first + " " + second + "  " +
              formatNumber(m.batsmanRuns[bat][who]));
  s.setColor(kLightCyan);
  s.printText("  (" + formatNumber(in.ballsFaced[who]) + "balls," + formatNumber(in.fours[who]) + "fours," +
              formatNumber(in.sixes[who]) + "sixes)");
  if (s.cursorRow() == 24 && s.cursorColumn() <= 80) s.printText(std::string(static_cast<std::size_t>(81 - s.cursorColumn()), ' '));
  in.lastManOut = in.dismissed;
}

}  // namespace kav
