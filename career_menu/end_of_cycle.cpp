// The close of a four-year cycle after the World Cup: the final table and the averages, then
// the cycle's tables are cleared for the new draw.
#include "career_menu/end_of_cycle.h"

#include "career_menu/averages_screen.h"
#include "career_menu/international_table.h"
#include "common/ui/help_pages.h"

namespace kav {

void closeCycle(CareerState& state) {
  for (TeamRecord& team : state.save.teams) {
    team.internationalTable.fill(0);
    for (LeagueRow& row : team.leagueTable) row.fill(0);
  }
  PositionData& position = state.position();
  position.yearDraw.fill(0);
  for (auto& row : position.standingsOrder) row.fill(0);
  for (auto& kind : position.fixtureTable)
    for (auto& match : kind) match.fill(0);
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = state.save.squad[p];
    for (int j = 0; j < kStatsPerBlock; ++j)
      player.playerStats[kRecentBlock * kStatsPerBlock + j] = 0;
    player.highScoreText[kRecentBlock].clear();
  }
}

void showEndOfCycleScreens(ScreenServices& s, CareerState& state) {
  showInternationalTable(s, state);
  readKeyOf(s, HelpScreen::Tables);
  showAveragesScreen(s, state);
}

void showEndOfCycle(ScreenServices& s, CareerState& state) {
  showEndOfCycleScreens(s, state);
  closeCycle(state);
}

}  // namespace kav
