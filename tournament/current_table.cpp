// The current table in the lower right of the tournament menu: each group ranked by points and
// run rate, the qualifying places in green, the user's team bright; it tells the stage end
// whether the user's team is through.
#include <cstddef>

#include "common/ui/text_screen.h"
#include "tournament/menu_panels.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

void printTableRow(ScreenServices& s, TournamentRun& run, const SaveSetContents& save, int position, int team) {
  const bool user = team == run.userTeam;
  const bool qualifying = position < run.qualifierCount;
  const int colour = (qualifying ? kGreen : kRed) + (user ? kBrighter : 0);
  if (user) run.userQualifies = qualifying ? 1 : 0;
  const LeagueRow& row = save.teams[team].leagueTable[run.tournamentKind];
  const int line = s.cursorRow();

  s.setColor(colour);
  printAt(s, line, 42, teamNameOf(save.teams, team));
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

void drawCurrentTable(ScreenServices& s, TournamentRun& run, SaveSetContents& save) {
  s.fillBox(311, 146, 629, 324, 0);
  s.setColor(kLightMagenta, kBlack);
  printAt(s, 12, 47, "C U R R E N T   T A B L E", true);
  rankTable(run, save.teams, save.position);

  for (int group = 0; group < run.groupCount; ++group) {
    s.printText("", true);
    s.setColor(kWhite);
    if (tournamentKindInfo(run.tournamentKind).groups > 1) printAt(s, s.cursorRow(), 41, "Group" + formatNumber(group + 1) + ":");
    printAt(s, s.cursorRow(), 55, "P   W   L   D   RR  Pts", true);
    const auto column = static_cast<std::size_t>(run.tournamentKind + 2 * group);
    for (int position = 0; position <= run.tableLast - run.tableFirst - run.excludedCount; ++position) {
      const int team = save.position.standingsOrder[position][column];
      if (!isTeamIndex(team)) continue;
      printTableRow(s, run, save, position, team);
    }
  }
}

}  // namespace kav
