// The table before the World Cup: the team in last place fails to qualify, and when that team is
// the user's the Cricket Board sacks the user and the career ends. The decision and the end of
// the career come first, the screens after them, so that a program stopped on a screen has
// already recorded what the screen shows.
#include "career_menu/qualification.h"

#include <algorithm>
#include <array>
#include <string>

#include "career_menu/averages_screen.h"
#include "career_menu/career_page.h"
#include "career_menu/international_table.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"

namespace kav {

Qualification decideQualification(CareerState& state) {
  const std::array<int, kTeamCount> order = orderInternationalTable(state.save.teams);
  Qualification q;
  q.first = order[0];
  q.last = order[kTeamCount - 1];
  q.dismissed = q.last == state.userTeam();
  if (!q.dismissed) {
    state.position().nonQualifier = static_cast<Int16>(q.last);
    state.position().tableLeader = static_cast<Int16>(q.first);
  }
  return q;
}

void dismissCareer(ScreenServices& s) {
  const FileError e = deleteUserRecord();
  if (e.ok()) return;
  // A delete that failed is never passed over as done, as no failed save is: the player is told
  // what the disk holds, and the program ends before the sack is shown, so that the next start
  // comes back to the sack from the career as it stands on the disk.
  showFileReport(s, kNotSavedTitle, e.message(), failedSaveOutcome(e, "The end of the career is"));
  s.endProgram(kExitNormal);
}

void showQualification(ScreenServices& s, CareerState& state, const Qualification& q) {
  showInternationalTable(s, state);
  s.setColor(kWhite);
  s.locate(25, 4);
  if (q.dismissed) {
    // The user looks back over the averages and the career page; the career has already ended.
    s.printText("Your Poor Performance Has Lead To The Cricket Board Giving You The Sack!");
    readKeyOf(s, HelpScreen::Tables);
    showAveragesScreen(s, state);
    showCareerPage(s, state);
    return;
  }
  std::string line = state.teamName(state.userTeam()) + " Qualify,  But " + state.teamName(q.last) +
                     " Have Failed To Qualify For The WORLD CUP";
  // On the bottom row a line running past column 80 would scroll the whole table up; two long
  // team names start the line further left instead.
  int column = std::max(1, std::min(4, kTextCols + 1 - static_cast<int>(line.size())));
  s.locate(25, column);
  s.printText(line.substr(0, static_cast<std::size_t>(kTextCols + 1 - column)));
  readKeyOf(s, HelpScreen::Tables);
}

bool showYearEndTable(ScreenServices& s, CareerState& state) {
  const Qualification q = decideQualification(state);
  if (q.dismissed) dismissCareer(s);
  showQualification(s, state, q);
  return q.dismissed;
}

}  // namespace kav
