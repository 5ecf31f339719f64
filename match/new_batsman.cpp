// A new batsman: the user types the batting position of the next man in (the openers too), who
// moves up the order to the next place; or the computer's next man of its team sheet.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/batting_decisions.h"
#include "match/bowling_decisions.h"
#include "match/match_names.h"
#include "match/match_play.h"
#include "match/rules/batting_order.h"
#include "match/rules/card_figures.h"
#include "match/rules/scoring.h"
#include "match/scorecards.h"

namespace kav {

namespace {

}  // namespace

void chooseNewBatsman(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  MatchState& m = game.match();
  const auto bat = static_cast<std::size_t>(in.battingSide);
  const int replaced = in.dismissed;  // the man out, or the opener's place holder -1 or -2
  auto& order = game.sides().battingOrder[bat];

  showBattingCard(s, game);
  HelpScope help(s, HelpScreen::BatsmanPrompt);
  int position = 0;
  const std::string prompt = promptOf(HelpScreen::BatsmanPrompt);
  for (;;) {
    s.locate(22, 24);
    s.printText(std::string(56, ' '));
    s.setColor(kYellow);
    s.locate(22, 24);
    // A position on the card is at most three characters ("2.6"); more would run past the
    // bottom strip's right edge.
    const std::string line = readAnswer(s, HelpScreen::BatsmanPrompt, prompt, true, 3);
    const KeyRow* answer = answerRowOf(HelpScreen::BatsmanPrompt, line);
    const KeyAction action = answer != nullptr ? answer->action : KeyAction::None;
    if (action == KeyAction::ChangeStrategy) {
      drawMatchScreen(s, game);
      drawFieldersOfSetting(s, game);
      changeStrategy(s, game);
      showBattingCard(s, game);
      continue;
    }
    if (action == KeyAction::ShowBowling) {
      drawMatchScreen(s, game);
      settleLastCompleteOver(game.innings());
      showBowlingCard(s, game);
      waitForKey(s, KeyWait::AnyKey);
      showBattingCard(s, game);
      continue;
    }
    // Only a position on the card will do (0.4 and 11.6 round off it), and only a man who
    // has not batted yet.
    position = positionOfTypedValue(numericValueOfLine(line));
    if (position == 0) continue;
    if (!mayComeIn(m, in.battingSide, order[position])) continue;
    break;
  }
  bookNewBatsman(m, in, order, position, replaced);
}

void showComputerNewBatsman(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  in.ballEvent = kNothingSpecial;
  sendInNextBatsman(game.match(), in);
  HelpScope help(s, HelpScreen::ComputerBatsman);
  for (;;) {
    showBattingCard(s, game);
    printAt(s, 21, 25, kWhite, "New Batsman: " + placeName(game, in.battingSide, in.striker));
    printAt(s, 22, 24, kYellow, promptOf(HelpScreen::ComputerBatsman));
    if (readKeyOf(s, HelpScreen::ComputerBatsman) == KeyAction::Continue) break;
    settleLastCompleteOver(game.innings());
    showBowlingCard(s, game);
    waitForKey(s, KeyWait::AnyKey);
  }
  s.locate(22, 24);
  s.printText("Editing Highlights..." + std::string(35, ' '));
}

}  // namespace kav
