// A batch of fixtures handed over by the tournament: each played in turn, a drawn semi-final or
// final replayed at once with the same sides.
#include "common/ui/prompts.h"
#include "tournament/play_fixture.h"

namespace kav {

namespace {

// The row of a fixture's result box on the other-results screen.
int summaryRowOf(const TournamentState& t) {
  if (t.week < 7) return (t.currentMatch - 4 * t.week) * 7 - 2;
  if (t.week == 7) return t.currentMatch * 9 - 245;  // rows 7 and 16 for the semi-finals
  return 12;
}

}  // namespace

void playBatch(ScreenServices& s, TournamentState& t) {
  t.menuMode = MenuMode::BeforeMatch;
  for (t.currentMatch = t.batchFirst; t.currentMatch <= t.batchLast; ++t.currentMatch) {
    do {
      const auto& fixture = t.fixtures()[t.currentMatch];
      t.match.sideA = fixture[0];
      t.match.sideB = fixture[1];
      playFixture(s, t, summaryRowOf(t));
      const bool userOut = t.tournamentKind == kKindWorldCup && t.currentMatch == kFirstSemiFinal &&
                           t.match.drawn == 0 && t.match.winner != t.userTeam;
      t.userQualifies = userOut ? 0 : 1;
      if (t.match.drawn != 0 && t.currentMatch > 27) {
        t.replayFlag = 1;
        waitForKey(s, KeyWait::AnyKey, HelpScreen::Results);
      } else {
        t.replayFlag = 0;
      }
    } while (t.replayFlag == 1 && t.currentMatch >= kFirstSemiFinal);
  }
  t.currentMatch = t.batchLast;
}

}  // namespace kav
