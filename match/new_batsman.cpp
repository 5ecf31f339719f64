// A new batsman: the user types the batting position of the next man in (the openers too), who
// moves up the order to the next place; or the computer's next man of its team sheet.
#include <cctype>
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
#include "match/scorecards.h"

namespace kav {

namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void chooseNewBatsman(ScreenServices& s, const MatchContext& t) {
  InningsState& in = t.innings;
  MatchState& m = t.match;
  const auto bat = static_cast<std::size_t>(in.battingSide);
  const int replaced = in.dismissed;  // the man out, or the opener's place holder -1 or -2
  auto& order = t.sides.battingOrder[bat];

  showBattingCard(s, t);
  HelpScope help(s, HelpScreen::BatsmanPrompt);
  int position = 0;
  int player = 0;
  for (;;) {
    s.locate(22, 24);
    s.printText(std::string(56, ' '));
    s.setColor(kYellow);
    s.locate(22, 24);
    // A position on the card is at most three characters ("2.6"); more would run past the
    // bottom strip's right edge.
    const std::string line = upper(s.readLine("Enter New Batsman No. Or 'B' Bowling, 'S' Strategy ", true, 3));
    if (line == "S") {
      drawMatchScreen(s, t);
      drawFieldersOfSetting(s, t);
      changeStrategy(s, t);
      showBattingCard(s, t);
      continue;
    }
    if (line == "B") {
      drawMatchScreen(s, t);
      settleLastCompleteOver(t.innings);
      showBowlingCard(s, t);
      waitForKey(s, KeyWait::AnyKey);
      showBattingCard(s, t);
      continue;
    }
    // Only a position on the card will do (0.4 and 11.6 round off it), and only a man who
    // has not batted yet.
    position = positionOfTypedValue(numericValueOfLine(line));
    if (position == 0) continue;
    player = order[position];
    if (player < 1 || player > kElevenSize) continue;
    if (!m.howOut[bat][player].empty() || !m.bowledBy[bat][player].empty()) continue;
    break;
  }

  if (in.striker == replaced) in.striker = static_cast<Int16>(player);
  else in.nonStriker = static_cast<Int16>(player);
  m.howOut[bat][player] = "not out";

  // He moves up to the next place to bat: after the wickets fallen and the man still in, or
  // first or second for the openers.
  const int wickets = m.wickets[bat];
  const int alreadyIn = wickets > 0 ? wickets + 1 : (replaced == -2 ? 1 : 0);
  shiftBattingOrder(order, position, alreadyIn);
  in.ballEvent = kNothingSpecial;
}

void showComputerNewBatsman(ScreenServices& s, const MatchContext& t) {
  InningsState& in = t.innings;
  MatchState& m = t.match;
  const auto bat = static_cast<std::size_t>(in.battingSide);
  in.ballEvent = kNothingSpecial;
  // The computer's batsmen come in team-sheet order, and its man out is always the striker.
  in.striker = static_cast<Int16>(m.wickets[bat] + 2);
  if (in.striker >= 1 && in.striker <= kElevenSize) m.howOut[bat][in.striker] = "not out";
  HelpScope help(s, HelpScreen::ComputerBatsman);
  for (;;) {
    showBattingCard(s, t);
    printAt(s, 21, 25, kWhite, "New Batsman: " + placeName(t, in.battingSide, in.striker));
    printAt(s, 22, 24, kYellow, "Press 'C' To Continue Game Or 'B' To View Bowling");
    std::string key;
    do {
      key = upper(s.waitKey());
    } while (key != "B" && key != "C");
    if (key == "C") break;
    settleLastCompleteOver(t.innings);
    showBowlingCard(s, t);
    waitForKey(s, KeyWait::AnyKey);
  }
  s.locate(22, 24);
  s.printText("Editing Highlights..." + std::string(35, ' '));
}

}  // namespace kav
