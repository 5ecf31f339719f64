// The head-to-head screen drawn over the tournament menu: both elevens (as the tournament's team
// sheet has just placed them) with the sums of their fitness, batting, bowling and form, then
// the toss and the winner's choice to bat or field.
#include <string>
#include <utility>

#include "common/files/numbers.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/match_play.h"
#include "match/rules/head_to_head.h"
#include "match/rules/toss.h"

namespace kav {

namespace {

void printSum(ScreenServices& s, int row, int column, double value) {
  s.locate(row, column);
  s.printFormatted("##", {value});
}

}  // namespace

// sideA changes meaning on the way: first the user's team, then the toss winner, and on return the
// side that bats first, with sideB batting second. The swaps must therefore keep their order.
void showHeadToHeadAndToss(ScreenServices& s, UserMatch& game, const RandomDraw& random) {
  MatchState& m = game.match();
  s.fillBox(11, 51, 309, 324, kBlack);
  s.fillBox(311, 146, 629, 324, kBlack);
  s.fillBox(311, 51, 629, 144, kBlack);

  printAt(s, 3, 3, kWhite, std::string(14, ' ') + "TEAMS" + std::string(17, ' '));
  if (game.label().worldCup) printAt(s, 3, 41, kWhite, std::string(6, ' ') + "T H E   W O R L D   C U P");
  if (m.sideB == game.userTeam()) std::swap(m.sideA, m.sideB);

  printAt(s, 12, 48, kLightMagenta, "H E A D - T O - H E A D");
  printAt(s, 7, 3, kWhite, game.teamName(m.sideA));
  s.locate(7, 16);
  s.printText("v. " + game.teamName(m.sideB));
  const char* labels[] = {"Fitness", "Batting", "Bowling", "Form"};
  for (int i = 0; i < 4; ++i) printAt(s, 16 + i, 57, kRed, labels[i]);
  printAt(s, 21, 57, kLightRed, "Overall");

  for (int i = 0; i < 2; ++i) {
    const int team = i == 0 ? m.sideA : m.sideB;
    const auto ti = static_cast<std::size_t>(team);
    // A reference into the match state, so the sums outlast this screen: the throw at the stumps
    // later reads the fitness total.
    TeamTotals& totals = m.teamTotals[ti];
    for (int p = 1; p <= kElevenSize; ++p) {
      // Each name starts one column further right than the one above: player 1 at column 3 or 19,
      // player 2 at 4 or 20.
      printAt(s, p + 8, 16 * i + p + 2, i == 0 ? kLightCyan : kLightRed, game.sides().playerNames[ti][p]);
      addToTeamTotals(totals, p, game.sides().placeAttributes[ti][p]);
    }
    const std::string& name = game.teamName(team);
    // Centres the name over its column of figures: ten letters start at column 44 on the left and
    // 64 on the right.
    printAt(s, 14, toInt16(20.0f * static_cast<Real>(i) - static_cast<Real>(name.size()) / 2.0f + 49.0f), 15, name);
    s.setColor(kCyan);
    // The sum over the eleven is shown as an average: a total of 770 prints as 70. The first four
    // totals must stay in the order of the labels.
    for (int k = 0; k < 4; ++k) printSum(s, 16 + k, 20 * i + 49, static_cast<double>(static_cast<Real>(totals[k]) / 11.0f));
    s.setColor(kLightCyan);
    printSum(s, 21, 20 * i + 49, headToHeadOverall(totals));
  }

  printAt(s, 6, 41, kWhite, "Tossing Up...");
  s.delay(1000);
  // The user's team is sideA here: a toss of 0 goes to the computer.
  if (computerWinsToss(random)) std::swap(m.sideA, m.sideB);
  printAt(s, 8, 41, kLightGreen, game.teamName(m.sideA) + " wins toss");
  game.record().tossWinner = m.sideA;

  if (m.sideA == game.userTeam()) {
    s.locate(9, 41);
    s.printText(promptOf(HelpScreen::Toss));
    // Any action other than FieldFirst counts as batting, which leaves the sides as they are.
    const bool fieldFirst = readKeyOf(s, HelpScreen::Toss) == KeyAction::FieldFirst;
    game.record().tossChoice = fieldFirst ? "field" : "bat";
    if (fieldFirst) std::swap(m.sideA, m.sideB);
  } else {
    s.locate(9, 54);
    if (computerElectsToBat(random)) {
      s.printText("and elects to bat first");
      game.record().tossChoice = "bat";
    } else {
      s.printText("and elects to field first");
      game.record().tossChoice = "field";
      // The computer won and stands in sideA, so fielding first moves the user's team there to
      // bat.
      std::swap(m.sideA, m.sideB);
    }
    // Only this branch waits, since the user's own choice already held the screen.
    waitForKey(s, KeyWait::AnyKey);
  }
}

}  // namespace kav
