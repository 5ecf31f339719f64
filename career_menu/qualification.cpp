// The table before the World Cup: the team in last place fails to qualify, and when that team is
// the user's the Cricket Board sacks the user and the career ends.
#include <algorithm>
#include <string>

#include "career_menu/career_screens.h"
#include "career_menu/international_table.h"
#include "common/save_set.h"

namespace kav {

namespace {

// The sack: the user looks back over the averages and the career page, then the user record is
// deleted so that the save set can no longer be resumed.
void dismissUser(ScreenServices& s, CareerState& state) {
  s.printText("Your Poor Performance Has Lead To The Cricket Board Giving You The Sack!");
  s.waitKey();
  showAveragesScreen(s, state);
  showCareerPage(s, state);
  if (!deleteUserRecord().ok()) state.errorFlag = true;
}

}  // namespace

bool showYearEndTable(ScreenServices& s, CareerState& state) {
  showInternationalTable(s, state);
  s.setColor(15);
  s.locate(25, 4);
  const auto& order = state.position().standingsOrder;
  int first = order[0][0];
  int last = order[kTeamCount - 1][0];
  if (last == state.userTeam()) {
    dismissUser(s, state);
    return true;
  }
  std::string line = state.teamName(state.userTeam()) + " Qualify,  But " + state.teamName(last) +
                     " Have Failed To Qualify For The WORLD CUP";
  // On the bottom row a line running past column 80 would scroll the whole table up; two long
  // team names start the line further left instead.
  int column = std::max(1, std::min(4, kTextCols + 1 - static_cast<int>(line.size())));
  s.locate(25, column);
  s.printText(line.substr(0, static_cast<std::size_t>(kTextCols + 1 - column)));
  state.position().nonQualifier = static_cast<Int16>(last);
  state.position().tableLeader = static_cast<Int16>(first);
  s.waitKey();
  return false;
}

}  // namespace kav
