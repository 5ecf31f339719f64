// The run-up of the bowler and the ball travelling to the striker, with S for the strategy
// screen while the bowler runs in.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/batting_decisions.h"
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/match_names.h"
#include "match/match_play.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kRunUpSteps = 10;
constexpr int kRunUpDelay = 90;
constexpr int kDeliveryDelay = 30;
constexpr int kStrategyPromptColumn = 57;
constexpr int kStripLastColumn = 79;

}  // namespace

void showDeliveryAnimation(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  printAt(s, 24, 2, kWhite,
          placeName(game, in.battingSide, in.striker) + " takes strike to face " + bowlerName(game, in.fieldingSide, in.bowler));
  s.locate(24, kStrategyPromptColumn);
  s.printText(promptOf(HelpScreen::Delivery, 0));

  for (int i = 0; i < kRunUpSteps; ++i) {
    drawMatchFigure(s, game, 416, 5 * i + 100, kBowlerColour, false);
    drawMatchFigure(s, game, 416, 5 * i + 95, kFieldColour, false);
    s.delay(kRunUpDelay);
    const KeyRow* key = keyRowOf(HelpScreen::Delivery, s.pollKey());
    if (key != nullptr && key->action == KeyAction::ChangeStrategy) {
      // The strategy screen leaves the list mode after it: the scoreboard repaints its text only and
      // the run-up goes on over the field as it stands.
      changeStrategy(s, game);
      drawScoreboard(s, game);
    }
  }

  s.setColor(kWhite);
  if (userBats(game)) {
    // The strategy prompt at column 57 is longer: the row is blanked from there to the end of
    // the bottom strip (column 79; column 80 holds the frame) first, so that it reads
    // "Press 'R' To Run" alone.
    s.locate(24, kStrategyPromptColumn);
    s.printText(std::string(kStripLastColumn - kStrategyPromptColumn + 1, ' '));
    s.locate(24, 63);
    s.printText(promptOf(HelpScreen::Delivery, 1));
  }
  waitForKey(s, KeyWait::FlushOnly);

  for (int i = 0; i < kRunUpSteps; ++i) {
    s.delay(kDeliveryDelay);
    drawMatchFigure(s, game, 413, 5 * i + 150, kBallColour, true);
    drawMatchFigure(s, game, 413, 5 * i + 145, kFieldColour, true);
  }
  drawMatchFigure(s, game, 413, 195, kFieldColour, true);
}

}  // namespace kav
