// Menu item 5: the user's players with their batting or bowling figures, over the whole career
// or since the last World Cup, best average first.
#include "career_menu/averages_screen.h"

#include <cctype>
#include <string>

#include "career_menu/box_text.h"
#include "career_menu/rules/high_score.h"
#include "career_menu/rules/player_order.h"
#include "common/ui/help_pages.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// The blanking loop in drawAverages and its row = i + 6 rest on the same rows, so the three change
// together.
constexpr int kListedPlayers = 18;  // rows 6 to 23

std::string inCapitals(std::string text) {
  // The cast to unsigned char matters: std::toupper is undefined for negative values other than
  // EOF, and a char code above 127 can be negative.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void drawBattingRow(ScreenServices& s, const PlayerRecord& player, int block, int row) {
  s.locate(row, 29);
  s.printFormatted("###", {playerStat(player, block, kStatInnings)});
  s.locate(row, 36);
  // Not-outs are derived: 40 innings with 34 times out print 6.
  s.printFormatted("###", {playerStat(player, block, kStatInnings) - playerStat(player, block, kStatTimesOut)});
  s.locate(row, 42);
  s.printFormatted("#####", {playerStat(player, block, kStatRuns)});
  Real average = battingAverage(player, block);
  if (average > 0) {
    s.locate(row, 50);
    s.printFormatted("###.##", {average});
  }
  const std::string& highScore = player.highScoreText[block];
  s.locate(row, 60);
  s.printFormatted("###", {highScoreRuns(highScore)});
  if (highScoreNotOut(highScore)) {
    s.locate(row, 64);
    s.printText("not out");
  }
  s.locate(row, 75);
  s.printFormatted("###", {playerStat(player, block, kStatFifties)});
}

void drawBowlingRow(ScreenServices& s, const PlayerRecord& player, int block, int row) {
  s.locate(row, 26);
  s.printFormatted("#####", {playerStat(player, block, kStatOversBowled)});
  s.locate(row, 36);
  s.printFormatted("#####", {playerStat(player, block, kStatRunsConceded)});
  s.locate(row, 44);
  s.printFormatted("#####", {playerStat(player, block, kStatWickets)});
  Real average = bowlingAverage(player, block);
  // An average at or above kNoBowlingAverage leaves the column blank; the caller has already
  // cleared the row.
  if (average < kNoBowlingAverage) {
    s.locate(row, 50);
    s.printFormatted("###.##", {average});
  }
  s.locate(row, 61);
  s.printNumber(playerStat(player, block, kStatBestWickets));
  s.printText("for");
  s.printFormatted("###", {playerStat(player, block, kStatBestRuns)});
  s.locate(row, 75);
  s.printFormatted("###", {playerStat(player, block, kStatFiveWickets)});
}

// The heading for the switches and the list of players who have batted (or bowled) in the span.
void drawAverages(ScreenServices& s, CareerState& state, FigureKind kind, bool recent) {
  int nameLength = static_cast<int>(state.teamName(state.userTeam()).size());
  bool batting = kind == FigureKind::Batting;
  int block = recent ? kRecentBlock : kCareerBlock;
  s.setColor(kWhite, kRed);
  // Only three letters change: the title drawn by showAveragesScreen starts at column 21 and its
  // first B falls at nameLength + 25, so ATT or OWL after it gives BATTING or BOWLING. The title's
  // last character is at nameLength + 43, hence the span label at + 44.
  s.locate(2, nameLength + 26);
  s.printText(batting ? "ATT" : "OWL");
  s.locate(2, nameLength + 44);
  if (recent) {
    s.printText("SINCE LAST");
    s.printText(state.save.master.venueNames[kKindWorldCup][0]);
  } else {
    s.printText("CAREER ");
    s.setColor(kLightBlue, kGreen);
    // Blanks on green wipe what a longer SINCE LAST label left behind.
    s.printText(std::string(20, ' '));
  }
  s.setColor(kWhite, kGreen);
  s.locate(4, 1);
  s.printText(boxText(batting ? " Name        │ County      Inns   N.O's   Runs   Average   High Scores  Fifties"
                              : " Name        │ County     Overs    Runs   Wkts   Average   Best Bowling  5 Wkts"));
  // The new list may be shorter than the one on the screen, so all 18 rows are blanked before it
  // is drawn.
  for (int row = 6; row <= 23; ++row) {
    s.locate(row, 2);
    s.printText(std::string(77, ' '));
  }
  PlacedPlayers placed{};
  for (int i = 0; i < kListedPlayers; ++i) {
    // The choice depends on placed, so the mark below has to be set before the next pass or the
    // same player could come back. A result of 0 ends the list.
    int p = chooseNextPlayer(state.save.squad, 1, kSquadSize, placed, kind, block);
    if (p == 0) break;
    placed[p] = true;
    // Written before the check for figures, so the player at whom the list stops is recorded as
    // well.
    state.position().standingsOrder[i][0] = static_cast<Int16>(p);
    const PlayerRecord& player = state.save.squad[p];
    // Ends the list rather than skipping the player, which relies on the order putting those
    // without innings or overs last.
    if (playerStat(player, block, batting ? kStatInnings : kStatOversBowled) <= 0) break;
    int row = i + 6;
    s.setColor(i % 2 == 0 ? kYellow : kWhite);
    s.locate(row, 2);
    s.printText(player.name);
    s.locate(row, 16);
    s.printText(player.countyClub);
    if (batting) {
      drawBattingRow(s, player, block, row);
    } else {
      drawBowlingRow(s, player, block, row);
    }
    // Drawn last, in white whatever the colour of the row, so a name longer than 12 characters
    // cannot cover the rule at column 14.
    s.setColor(kWhite);
    s.locate(row, 14);
    s.printText(boxText("│"));
  }
}

}  // namespace

void showAveragesScreen(ScreenServices& s, CareerState& state) {
  HelpScope help(s, HelpScreen::CareerAverages);
  FigureKind kind = FigureKind::Batting;
  bool recent = false;
  openTitledTextScreen(s, {1, 2}, 21, " " + inCapitals(state.teamName(state.userTeam())) + "'S BATTING AVERAGES : ");
  s.locate(5, 1);
  s.setColor(kWhite, kGreen);
  s.printText(boxText(" ────────────┼─────────────────────────────────────────────────────────────────"));
  s.locate(25, 2);
  s.setColor(kLightCyan);
  s.printText(promptOf(HelpScreen::CareerAverages));
  // The title, the rule and the prompt above are drawn once. The two switches are independent,
  // giving four views; any other action changes neither and the same view is drawn again.
  for (;;) {
    drawAverages(s, state, kind, recent);
    const KeyAction action = readKeyOf(s, HelpScreen::CareerAverages);
    if (action == KeyAction::Back) return;
    if (action == KeyAction::SwitchView) kind = kind == FigureKind::Batting ? FigureKind::Bowling : FigureKind::Batting;
    if (action == KeyAction::SwitchSet) recent = !recent;
  }
}

}  // namespace kav
