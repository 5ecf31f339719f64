// Menu item 5 in the World Cup: the World Cup's records and its top twelve batsmen and bowlers,
// over all teams or the user's team alone; R flips between the two, C returns to the menu.
#include "tournament/statistics_screen.h"

#include <cstddef>
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/text_screen.h"
#include "tournament/rules/statistics_ranking.h"

namespace kav {

namespace {

// The record texts of the World Cup: this World Cup's over all teams, or the user's team's
// since the last World Cup.
void drawRecords(ScreenServices& s, const StageTables& stage, const std::array<std::string, 4>& recordLabels,
                 bool allTeams) {
  const RecordTexts& records = stage.recordsTable[allTeams ? kTournamentRecords : kRecentRecords][kKindWorldCup];
  // The four records fill two rows of two: d / 2 picks the row and an even d the left half, so d =
  // 3 lands on row 6 at the right. Each half is blanked first, because the other view may have
  // left a longer text there.
  for (int d = 0; d < 4; ++d) {
    const int row = 5 + d / 2;
    const bool left = d % 2 == 0;
    printAt(s, row, left ? 3 : 41, std::string(38, ' '));
    s.setColor(kLightRed);
    printAt(s, row, left ? 5 : 43, recordLabels[d]);
    s.setColor(kLightGreen);
    s.printText(records[d], true);
  }
  // The loop stops after four texts, so the rest of the best bowling is added here, on the row of
  // the fourth record. With no wickets in the record it is left out.
  if (leadingTextValue(records[kRecordBestBowlingWickets]) > 0) printAt(s, 6, 51, records[kRecordBestBowlingRest]);
}

// What the lists are drawn from: the players' names and their World Cup figures.
struct ListedPlayers {
  int userTeam;
  // These are references, so the bundle must not outlive the arguments of `showStatistics`, which
  // builds it.
  const TeamSheets& sides;
  const Squad& squad;
  const OtherTeamFigures& otherTeamFigures;

  WorldCupFigures figures(int team, int player) const {
    return worldCupFigures(squad, otherTeamFigures, userTeam, team, player);
  }
};

// `player` means two things: an index into the squad for the user's team, and a place in the team
// sheet for another team. The caller must therefore pass the team that belongs to the number.
const std::string& playerName(const ListedPlayers& players, int team, int player) {
  if (team == players.userTeam) return players.squad[player].name;
  return players.sides.playerNames[team][player];
}

void drawBattingRow(ScreenServices& s, const ListedPlayers& players, int position, int team, int player) {
  const WorldCupFigures f = players.figures(team, player);
  const int row = position + 12;
  const bool top = position == 0;
  s.setColor(top ? kLightRed : kRed);
  printAt(s, row, 4, playerName(players, team, player));
  s.setColor(top ? kLightGreen : kGreen);
  // The wide gap in the pattern leaves room for the average, which is printed separately at column
  // 27 because it can be missing.
  printAt(s, row, 15,
              formatUsing("###   ####         ###", {f.stat(kStatInnings), f.stat(kStatRuns), leadingTextValue(*f.highScoreText)}));
  // A high score text longer than five characters counts as not out. Only its leading number is in
  // the pattern above, so the mark is added here.
  if (f.highScoreText->size() > 5) s.printText("no");
  const Real value = battingRankValue(f);
  if (value > -1) printAt(s, row, 27, formatUsing("###.#", {value}));
}

void drawBowlingRow(ScreenServices& s, const ListedPlayers& players, int position, int team, int player) {
  const WorldCupFigures f = players.figures(team, player);
  const int row = position + 12;
  const bool top = position == 0;
  s.setColor(top ? kLightCyan : kCyan);
  printAt(s, row, 42, playerName(players, team, player));
  s.setColor(top ? kLightGreen : kGreen);
  printAt(s, row, 54,
              formatUsing("#### ####          # /###",
                          {f.stat(kStatRunsConceded), f.stat(kStatWickets), f.stat(kStatBestWickets), f.stat(kStatBestRuns)}));
  // The test keeps the division from a zero divisor; without wickets the average column stays
  // blank. 150 runs for 6 wickets give 25.00.
  if (f.stat(kStatWickets) > 0) printAt(s, row, 65, formatUsing("###.##", {f.stat(kStatRunsConceded) / f.stat(kStatWickets)}));
}

void drawLists(ScreenServices& s, const ListedPlayers& players, StandingsOrder& order, const Teams& teams, bool allTeams) {
  s.setColor(kWhite);
  printAt(s, 3, 49, (allTeams ? std::string("All Teams") : teamNameOf(teams, players.userTeam)) + std::string(10, ' '));
  s.setColor(kLightMagenta);
  printAt(s, 10, 13, "B A T T I N G");
  printAt(s, 10, 53, "B O W L I N G");
  s.setColor(kWhite);
  printAt(s, 11, 4, "Name       Inns  Runs   Av.    HS");
  printAt(s, 11, 42, "Name        Runs  Wkts   Av.    BB");
  // A ranking can return fewer players than the one shown before, so all twelve rows are blanked,
  // not just those about to be filled.
  for (int row = 12; row <= 23; ++row) {
    printAt(s, row, 3, std::string(36, ' '));
    printAt(s, row, 41, std::string(38, ' '));
  }
  s.drawMacro("C7 BM10,120 R620 BM310,120 D204");

  // Both rankings write their result into the same `order` rows, player in entry[0] and team in
  // entry[1]. The batting rows must be drawn before the bowling ranking replaces them.
  const int batsmen =
      rankStatisticsList(order, players.squad, players.otherTeamFigures, players.userTeam, StatisticsList::Batting, allTeams);
  for (int position = 0; position < batsmen; ++position) {
    const auto& entry = order[position];
    drawBattingRow(s, players, position, entry[1], entry[0]);
  }
  const int bowlers =
      rankStatisticsList(order, players.squad, players.otherTeamFigures, players.userTeam, StatisticsList::Bowling, allTeams);
  for (int position = 0; position < bowlers; ++position) {
    const auto& entry = order[position];
    drawBowlingRow(s, players, position, entry[1], entry[0]);
  }
}

}  // namespace

// Draws the fixed texts once, then redraws records and lists for each view until the Back action.
// `save` is not const because its standingsOrder is the work table of the rankings; its earlier
// contents are not put back on leaving.
void showStatistics(ScreenServices& s, int userTeam, const StageTables& stage, const TeamSheets& sides, SaveSetContents& save,
                    const OtherTeamFigures& otherTeamFigures, const std::array<std::string, 4>& recordLabels) {
  const ListedPlayers players{userTeam, sides, save.squad, otherTeamFigures};
  const std::string& title = save.master.venueNames[kKindWorldCup][0];
  bool allTeams = true;
  HelpScope help(s, HelpScreen::WorldCupStatistics);
  s.fillBox(11, 21, 629, 324, 0);
  s.setColor(kWhite, kBlack);
  printAt(s, 3, 25, title + "STATISTICS : ");
  s.setColor(kLightCyan);
  printAt(s, 8, 9, "R - Toggle All Teams / " + teamNameOf(save.teams, userTeam) + " Averages        C - Continue");
  for (;;) {
    drawRecords(s, stage, recordLabels, allTeams);
    drawLists(s, players, save.position.standingsOrder, save.teams, allTeams);
    // Each action other than Back flips the view, and the next pass redraws everything that
    // depends on it.
    if (readKeyOf(s, HelpScreen::WorldCupStatistics) == KeyAction::Back) return;
    allTeams = !allTeams;
  }
}

}  // namespace kav
