// The current table in the lower right of the tournament menu: each group ranked by points and
// run rate, the qualifying places in green, the user's team bright; it tells the stage end
// whether the user's team is through.
#include <cstddef>

#include "common/ui/text_screen.h"
#include "tournament/menu_panels.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

void printTableRow(ScreenServices& s, TournamentState& t, int position, int team) {
  const bool user = team == t.userTeam;
  const bool qualifying = position < t.qualifierCount;
  const int colour = (qualifying ? kGreen : kRed) + (user ? kBrighter : 0);
  if (user) t.userQualifies = qualifying ? 1 : 0;
  const LeagueRow& row = t.save.teams[team].leagueTable[t.tournamentKind];
  const int line = s.cursorRow();

  s.setColor(colour);
  printAt(s, line, 42, t.teamName(team));
  s.tabTo(58);
  s.setColor(user ? kLightCyan : kCyan);
  for (int count : {kLeagueWon, kLeagueLost, kLeagueDrawn}) s.printText(formatNumber(row[count]) + " ");
  s.locate(line, 54);
  s.printText(formatNumber(row[kLeagueWon] + row[kLeagueLost] + row[kLeagueDrawn]));
  // A team that has not batted has no run rate to show.
  if (row[kLeagueBallsFaced] > 0) {
    s.locate(line, 69);
    s.printText(formatUsing("##.##", {static_cast<double>(row[kLeagueRunsScored]) * 6.0 / row[kLeagueBallsFaced]}));
  }
  s.setColor(colour);
  s.locate(line, 76);
  s.printText(formatUsing("##", {static_cast<double>(2 * row[kLeagueWon] + row[kLeagueDrawn])}), true);
}

}  // namespace

void drawCurrentTable(ScreenServices& s, TournamentState& t) {
  s.fillBox(311, 146, 629, 324, 0);
  s.setColor(kLightMagenta, kBlack);
  printAt(s, 12, 47, "C U R R E N T   T A B L E", true);
  rankTable(t.run(), t.save.teams, t.save.position);

  for (int group = 0; group < t.groupCount; ++group) {
    s.printText("", true);
    s.setColor(kWhite);
    if (tournamentKindInfo(t.tournamentKind).groups > 1) printAt(s, s.cursorRow(), 41, "Group" + formatNumber(group + 1) + ":");
    printAt(s, s.cursorRow(), 55, "P   W   L   D   RR  Pts", true);
    const auto column = static_cast<std::size_t>(t.tournamentKind + 2 * group);
    for (int position = 0; position <= t.tableLast - t.tableFirst - t.excludedCount; ++position) {
      const int team = t.save.position.standingsOrder[position][column];
      if (!isTeamIndex(team)) continue;
      printTableRow(s, t, position, team);
    }
  }
}

}  // namespace kav
