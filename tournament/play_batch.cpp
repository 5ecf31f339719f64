// A batch of fixtures handed over by the tournament: each played in turn, a drawn semi-final or
// final replayed at once with the same sides.
#include "common/ui/prompts.h"
#include "tournament/play_fixture.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// The row of a fixture's result box on the other-results screen.
int summaryRowOf(const TournamentRun& run) {
  if (run.week < 7) return (run.currentMatch - 4 * run.week) * 7 - 2;
  if (run.week == 7) return run.currentMatch * 9 - 245;  // rows 7 and 16 for the semi-finals
  return 12;
}

}  // namespace

bool playBatch(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  t.menuMode = MenuMode::BeforeMatch;
  int from = t.batchFirst;
  if (t.resuming) {
    // The run was kept after fixture currentMatch of this batch: a drawn knock-out match is
    // replayed, any other goes on with the next fixture (none when the batch had ended).
    t.resuming = false;
    from = t.replayFlag == 1 && t.currentMatch >= kFirstSemiFinal ? t.currentMatch : t.currentMatch + 1;
  }
  bool played = false;
  for (t.currentMatch = from; t.currentMatch <= t.batchLast; ++t.currentMatch) {
    do {
      const auto& fixture = t.fixtures()[t.currentMatch];
      t.match.sideA = fixture[0];
      t.match.sideB = fixture[1];
      const bool userPlays = t.match.sideA == t.userTeam || t.match.sideB == t.userTeam;
      playFixture(s, t, random, summaryRowOf(t.run()));
      played = true;
      // In a league played week by week the user's semi-final is always the first.
      const bool userOut = tournamentKindInfo(t.tournamentKind).weeks > 0 && t.currentMatch == kFirstSemiFinal &&
                           t.match.drawn == 0 && t.match.winner != t.userTeam;
      t.userQualifies = userOut ? 0 : 1;
      t.replayFlag = t.match.drawn != 0 && t.currentMatch > 27 ? 1 : 0;
      // Each of the user's matches is kept once it is finished, the others' with the end of
      // their batch, before anything waits for the player.
      const bool batchEnds = t.replayFlag == 0 && t.currentMatch == t.batchLast;
      if ((userPlays || batchEnds) && t.keepRun) t.keepRun();
      if (t.replayFlag == 1) waitForKey(s, KeyWait::AnyKey, HelpScreen::Results);
    } while (t.replayFlag == 1 && t.currentMatch >= kFirstSemiFinal);
  }
  t.currentMatch = t.batchLast;
  return played;
}

}  // namespace kav
