/*
 * Shows the teams as a list and lets the player move a highlight to the one to captain. The key
 * traps and chooseTeam share one TeamList: the traps change its selection and repaint, while
 * chooseTeam loads the names, draws the rows and waits for a key. The traps hold references, so
 * the list must outlive them.
 */
#include "launcher/team_choice.h"

#include "common/files/data_files.h"
#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "launcher/disk_error_handler.h"
#include "launcher/launcher_files.h"

namespace kav {

namespace {

constexpr int kFirstListRow = 7;
constexpr int kListColumn = 10;

void printTeam(ScreenServices& s, const TeamList& list, int team, bool highlighted) {
  if (highlighted) {
    s.setColor(kWhite, kRed);
  } else {
    s.setColor(kYellow, kGreen);
  }
  s.locate(team + kFirstListRow, kListColumn);
  s.printText(list.teamName[team]);
}

}  // namespace

void installTeamListTraps(ScreenServices& s, TeamList& list) {
  s.setKeyTrap(TrapKey::Up, [&s, &list] { moveSelection(s, list, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &list] { moveSelection(s, list, +1); });
  setArrowKeyEvents(s, false);
}

void moveSelection(ScreenServices& s, TeamList& list, int step) {
  // Arrow events stay off until the selection is stored, so a second key press can't start a move
  // from a half-updated list.
  setArrowKeyEvents(s, false);
  int next = list.selection + step;
  // The highlight wraps: Up from team 0 gives -1 and lands on the last team, Down from the last
  // lands on 0.
  if (next < 0) next = kTeamCount - 1;
  if (next > kTeamCount - 1) next = 0;
  printTeam(s, list, list.selection, false);
  printTeam(s, list, next, true);
  list.selection = next;
  setArrowKeyEvents(s, true);
}

int chooseTeam(ScreenServices& s, DiskErrorHandler& handler, TeamList& list) {
  RecordReader in = openForReading(handler, kTeamListFile);
  Teams teams{};
  // A team list that is there but damaged is the installation's; a missing one is named by the
  // handler at its open.
  if (in.ok()) endOnDamagedInstallation(s, readTeamList(in, teams));
  // Reached also by a reader that never opened, which the test above passes over, so no names are
  // taken from it.
  checkFieldsRead(handler, in);
  for (int i = 0; i < kTeamCount; ++i) list.teamName[i] = teams[i].teamName;

  openTitledTextScreen(s, {2, 2}, 20, " Select The Team That You Wish To Captain ");
  for (int i = 0; i < kTeamCount; ++i) printTeam(s, list, i, i == 0);
  s.setColor(kLightCyan);
  s.locate(21, 4);
  s.printText(promptOf(HelpScreen::TeamChoice));

  // Has to match the row drawn highlighted above, because moveSelection clears the highlight at
  // the stored selection.
  list.selection = 0;
  // Up and Down move the highlight (the traps above) until Space takes the team.
  while (readKeyOf(s, HelpScreen::TeamChoice) != KeyAction::TakeHighlighted) {
  }
  const int chosen = list.selection;
  s.locate(25, 1);
  return chosen;
}

}  // namespace kav
