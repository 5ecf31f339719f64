// The tournament menu before each of the user's matches, drawn only at the end of a stage
// (mode 2), and with "1. Continue" after the World Cup final (mode 3).
#include "tournament/tournament_menu.h"

#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "tournament/menu_panels.h"
#include "tournament/statistics_screen.h"
#include "tournament/team_selection.h"

namespace kav {

namespace {


// Title strip, divider, venue map, the champions panel at the stage's first menu, the title
// of the menu and the fixtures panel.
void drawMenuScreen(ScreenServices& s, TournamentState& t) {
  const int choice = t.lastMenuChoice;
  if (choice == 2 || choice == 4 || choice == 5) s.fillBox(11, 21, 629, 324, 0);
  s.drawMacro("C7 BM10,50 R620 BM310,20 D305");
  drawVenueMap(s, t);
  if (t.championsShown == 0) {
    drawChampionsPanel(s, t);
    t.championsShown = 1;
  }
  s.fillBox(311, 51, 629, 319, 0);
  s.fillBox(311, 21, 629, 49, 0);
  s.setColor(kWhite, kBlack);
  printAt(s, 3, 41, t.save.master.venueNames[t.tournamentKind][0] + "- MENU   ");
  s.drawMacro("C7 TA0 BM310,145 R320");
  if (!(t.tournamentKind == kKindWorldCup && t.menuMode == MenuMode::DrawOnly)) {
    drawFixturesPanel(s, t);
    t.panelShowsTable = false;
  }
}

// The items and the highest item that answers.
int drawMenuItems(ScreenServices& s, const TournamentState& t) {
  const std::string& worldCup = t.save.master.venueNames[kKindWorldCup][0];
  s.setColor(kWhite);
  printAt(s, 6, 43, "1. Begin Next Match");
  printAt(s, 7, 43, "2. Change Team Selection");
  int highest = 2;
  if (t.hasTableItem != 0) {
    printAt(s, 8, 43, "3. Tournament Fixtures/Current Table");
    highest = 3;
  }
  if (t.menuMode == MenuMode::AfterFinal) printAt(s, 6, 43, "1. Continue" + std::string(10, ' '));
  if (t.tournamentKind == kKindWorldCup) {
    // Item 3 reads "3. Week's Fixtures / Current Table" in the World Cup.
    printAt(s, 8, 46, "Week's Fixtures / Current Table  ");
    printAt(s, 9, 43, "4. View" + worldCup + "Fixtures / Results");
    highest = 4;
    if (t.week > 0) {
      // The averages are offered once a week has been played.
      printAt(s, 10, 43, "5. This Year's" + worldCup + "Averages");
      highest = 5;
    }
  }
  return highest;
}

int readMenuChoice(ScreenServices& s, int highest) {
  for (;;) {
    const int value = readKeyFrom(s, HelpScreen::TournamentMenu).key - '0';
    if (value >= 1 && value <= highest) return value;
  }
}

}  // namespace

void showTournamentMenu(ScreenServices& s, TournamentState& t) {
  // Back through text mode to a cleared graphics page, grey outside the frame.
  s.setScreenMode(ScreenMode::Text);
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(kBlack, kBlack);
  s.clearScreen();
  s.drawBox(10, 20, 630, 325, 7);
  s.floodFill(0, 0, 7, 7);
  for (;;) {
    drawMenuScreen(s, t);
    if (t.menuMode == MenuMode::DrawOnly) return;
    const int highest = drawMenuItems(s, t);
    int choice = readMenuChoice(s, highest);
    // Item 3 flips the lower right panel and reads the next key with nothing else redrawn.
    while (choice == 3) {
      t.panelShowsTable = !t.panelShowsTable;
      if (t.panelShowsTable) {
        drawCurrentTable(s, t);
      } else {
        drawFixturesPanel(s, t);
      }
      choice = readMenuChoice(s, highest);
    }
    t.lastMenuChoice = choice;
    switch (choice) {
      case 1:
        return;
      case 2:
        showTeamSelection(s, t);
        break;
      case 4:
        drawWorldCupGrid(s, t);
        waitForKey(s, KeyWait::AnyKey, HelpScreen::WorldCupGrid);
        break;
      case 5:
        showStatistics(s, t);
        break;
      default:
        break;
    }
  }
}

}  // namespace kav
