// After every over and every wicket: a new batsman when the user bats, the computer's new
// batsman after a wicket of its side, or the user's bowler for the next over; and the
// computer's own bowling change while the user bats.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/batting_decisions.h"
#include "match/bowling_decisions.h"
#include "match/match_play.h"
#include "match/rules/bowling_rules.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

void chooseBowlerOrBatsman(ScreenServices& s, UserMatch& game) {
  const InningsState& in = game.innings();
  // No new batsman after the last wicket or the last ball, no bowler after the last over.
  if (in.inningsClosed == 0 && (in.inningsOver == 1 || (in.over == game.oversPerInnings() - 1 && in.ball > 4))) return;
  if (userBats(game)) {
    chooseNewBatsman(s, game);
  } else if (in.ballEvent == kBatsmanOut || in.ballEvent == kRunOut) {
    showComputerNewBatsman(s, game);
  } else {
    chooseBowler(s, game);
  }
}

void chooseBowler(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  const auto fld = static_cast<std::size_t>(in.fieldingSide);
  in.previousBowler = in.bowler;
  HelpScope help(s, HelpScreen::BowlerPrompt);
  int slot = 0;
  for (;;) {
    settleLastCompleteOver(game.innings());
    showBowlingCard(s, game);
    printAt(s, 21, 24, kYellow, promptOf(HelpScreen::BowlerPrompt, 0));
    s.locate(22, 24);
    s.printText(promptOf(HelpScreen::BowlerPrompt, 1));
    const KeyRead read = readKeyFrom(s, HelpScreen::BowlerPrompt);
    if (read.action == KeyAction::ShowBatting) {
      showBattingCard(s, game);
      waitForKey(s, KeyWait::AnyKey);
      continue;
    }
    if (read.action == KeyAction::ChangeField) {
      changeField(s, game);
      continue;
    }
    if (read.action == KeyAction::ChangeStrategy) {
      drawMatchScreen(s, game);
      drawFieldersOfSetting(s, game);
      changeStrategy(s, game);
      continue;
    }
    slot = slotOfBowlerKey(read.key - '0');
    const int overs = game.match().bowlerFigures[fld][slot][kFigureOvers];
    if (bowlerMayBowl(slot, in.previousBowler, overs, game.oversPerInnings())) break;
  }
  in.bowler = static_cast<Int16>(slot);
  s.setColor(kYellow, kGreen);
  s.locate(21, 24);
  s.printText(std::string(55, ' '));
  s.locate(22, 24);
  s.printText("Editing Highlights..." + std::string(35, ' '));
}

void computerChangesBowler(UserMatch& game) {
  InningsState& in = game.innings();
  in.previousBowler = in.bowler;
  in.bowler = static_cast<Int16>(nextComputerBowler(in.bowler));
}

}  // namespace kav
