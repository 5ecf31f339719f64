// Year 4: the World Cup's seven weeks of four matches, the semi-finals and the final.
#include "common/ui/prompts.h"
#include "tournament/play_fixture.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/stage_run.h"
#include "tournament/tournament_menu.h"
#include "tournament/year_stages.h"

namespace kav {

void playWorldCup(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  const TournamentKindInfo& info = tournamentKindInfo(kindOfStage(t.year, 0));
  const int perWeek = info.leagueFixtures / info.weeks;
  // A kept run carried on goes on in the week (or the knock-out batch) it was kept in.
  if (!t.resuming) {
    setupStage(t.run(), t.save.position, info.kind);
    // The World Cup is played on the grounds of the table leader's venues.
    t.venueSet = t.save.teams[t.tableLeader].worldCupVenues;
    t.week = 0;
  }
  if (!(t.resuming && t.batchFirst >= kFirstSemiFinal)) {
    for (; t.week < info.weeks; ++t.week) {
      // The user's match opens the week with the menu; the other three follow on the
      // other-results screen.
      t.batchFirst = perWeek * t.week;
      t.batchLast = perWeek * t.week + perWeek - 1;
      t.hasTableItem = 1;
      // A week kept at its end goes on to the next without waiting again.
      if (playBatch(s, t, random)) waitForKey(s, KeyWait::AnyKey, HelpScreen::Results);
    }
    // week is now 7, the weeks' count: the semi-finals.
    rankTable(t.run(), t.save.teams, t.save.position);
    pairWorldCupSemiFinals(t.save.position, t.run());
  }
  finishStage(s, t, random);
  waitForKey(s, KeyWait::AnyKey, HelpScreen::Results);
  t.menuMode = MenuMode::AfterFinal;
  showTournamentMenu(s, t);
  mergeRecords(t.run(), t.stage(), t.save.master);
  recordChampion(t.run(), t.save);
}

}  // namespace kav
