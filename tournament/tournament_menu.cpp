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
void drawMenuScreen(ScreenServices& s, TournamentRun& run, const StageTables& stage, const SaveSetContents& save,
                    const std::array<std::string, 4>& recordLabels) {
  const int choice = run.lastMenuChoice;
  if (choice == 2 || choice == 4 || choice == 5) s.fillBox(11, 21, 629, 324, 0);
  s.drawMacro("C7 BM10,50 R620 BM310,20 D305");
  drawVenueMap(s, run, save);
  if (run.championsShown == 0) {
    drawChampionsPanel(s, run, save, recordLabels);
    run.championsShown = 1;
  }
  s.fillBox(311, 51, 629, 319, 0);
  s.fillBox(311, 21, 629, 49, 0);
  s.setColor(kWhite, kBlack);
  printAt(s, 3, 41, save.master.venueNames[run.tournamentKind][0] + "- MENU   ");
  s.drawMacro("C7 TA0 BM310,145 R320");
  // A league played week by week shows its table at the stage's end in place of the fixtures.
  if (!(tournamentKindInfo(run.tournamentKind).weeks > 0 && run.menuMode == MenuMode::DrawOnly)) {
    drawFixturesPanel(s, run, stage, save);
    run.panelShowsTable = false;
  }
}

// The items and the highest item that answers.
int drawMenuItems(ScreenServices& s, const TournamentRun& run, const SaveSetContents& save) {
  const std::string& title = save.master.venueNames[run.tournamentKind][0];
  s.setColor(kWhite);
  printAt(s, 6, 43, "1. Begin Next Match");
  printAt(s, 7, 43, "2. Change Team Selection");
  int highest = 2;
  if (run.hasTableItem != 0) {
    printAt(s, 8, 43, "3. Tournament Fixtures/Current Table");
    highest = 3;
  }
  if (run.menuMode == MenuMode::AfterFinal) printAt(s, 6, 43, "1. Continue" + std::string(10, ' '));
  if (tournamentKindInfo(run.tournamentKind).weeks > 0) {
    // Item 3 reads "3. Week's Fixtures / Current Table" in a league played week by week (the
    // World Cup), which has its grid of fixtures and its averages too.
    printAt(s, 8, 46, "Week's Fixtures / Current Table  ");
    printAt(s, 9, 43, "4. View" + title + "Fixtures / Results");
    highest = 4;
    if (run.week > 0) {
      // The averages are offered once a week has been played.
      printAt(s, 10, 43, "5. This Year's" + title + "Averages");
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
  // The menu's items open screens over different parts of the run.
  TournamentRun& run = t.run();
  StageTables& stage = t.stage();
  SaveSetContents& save = t.save;
  // Back through text mode to a cleared graphics page, grey outside the frame.
  s.setScreenMode(ScreenMode::Text);
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(kBlack, kBlack);
  s.clearScreen();
  s.drawBox(10, 20, 630, 325, 7);
  s.floodFill(0, 0, 7, 7);
  for (;;) {
    drawMenuScreen(s, run, stage, save, t.recordLabels);
    if (run.menuMode == MenuMode::DrawOnly) return;
    const int highest = drawMenuItems(s, run, save);
    int choice = readMenuChoice(s, highest);
    // Item 3 flips the lower right panel and reads the next key with nothing else redrawn.
    while (choice == 3) {
      run.panelShowsTable = !run.panelShowsTable;
      if (run.panelShowsTable) {
        drawCurrentTable(s, run, save);
      } else {
        drawFixturesPanel(s, run, stage, save);
      }
      choice = readMenuChoice(s, highest);
    }
    run.lastMenuChoice = choice;
    switch (choice) {
      case 1:
        return;
      case 2:
        showTeamSelection(s, t.selection(), save, run.userTeam);
        break;
      case 4:
        drawWorldCupGrid(s, run, stage, save);
        waitForKey(s, KeyWait::AnyKey, HelpScreen::WorldCupGrid);
        break;
      case 5:
        showStatistics(s, run.userTeam, stage, t.sides(), save, t.otherTeamFigures, t.recordLabels);
        break;
      default:
        break;
    }
  }
}

}  // namespace kav
