// Year 1: the three-match series in England and the lines that tell its result.
#include <array>
#include <string>

#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "tournament/play_fixture.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/tournament_menu.h"
#include "tournament/year_stages.h"

namespace kav {

void playSeries(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  const int kind = kindOfStage(t.year, 0);
  const int seriesMatches = tournamentKindInfo(kind).leagueFixtures;
  const int first = entrantOf(t.save.position, kind, 0);
  const int second = entrantOf(t.save.position, kind, 1);
  // A kept run carried on has its stage, score and fixtures as they stood.
  if (!t.resuming) {
    setupStage(t.run(), t.save.position, kind);
    t.seriesWins = 0;
    t.seriesDraws = 0;
    t.menuMode = MenuMode::BeforeMatch;
    t.hasTableItem = 0;
    for (int m = 0; m < seriesMatches; ++m) t.fixtures()[m] = {static_cast<Int16>(first), static_cast<Int16>(second)};
  }
  // The three matches are one batch (0..2 from the stage table), so the fixtures panel lists
  // all three from the first menu on; the result of each match counts towards the series'
  // wins and draws as it is booked, and the panel before the next match shows the score.
  playBatch(s, t, random);
  // After the series the panel's second figure, currentMatch - wins - draws, is the wins of
  // the team at position 1.
  t.currentMatch = seriesMatches;
  t.menuMode = MenuMode::DrawOnly;
  showTournamentMenu(s, t);

  const std::string& title = t.save.master.venueNames[kind][0];
  const int secondWins = seriesMatches - t.seriesWins - t.seriesDraws;
  std::array<std::string, 2>& lines = t.save.position.resultLines;
  if (t.seriesWins == secondWins) {
    t.championTeam = kNoChampion;
    lines[0] = t.teamName(first) + " Has Drawn The" + title;
    lines[1] = "With " + t.teamName(second);
  } else {
    const bool firstWon = t.seriesWins > secondWins;
    t.championTeam = firstWon ? first : second;
    const int runnerUp = firstWon ? second : first;
    if (t.championTeam == t.userTeam) {
      s.setColor(kLightMagenta);
      printAt(s, 20, 45, "C O N G R A T U L A T I O N S");
    }
    recordChampion(t.run(), t.save);
    lines[0] = t.teamName(t.championTeam) + " Win The" + title;
    lines[1] = "Against " + t.teamName(runnerUp);
  }
  s.setColor(kWhite);
  printAt(s, 21, 40, lines[0]);
  printAt(s, 22, 57, lines[1]);
  waitForKey(s, KeyWait::PressC);
  mergeRecords(t.run(), t.stage(), t.save.master);
}

}  // namespace kav
