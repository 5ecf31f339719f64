// Years 2 and 3: two stages, one of them the user's; the other is played without a screen.
#include "tournament/rules/tournament_structure.h"
#include "tournament/stage_run.h"
#include "tournament/year_stages.h"

namespace kav {

void playTwoStages(ScreenServices& s, TournamentState& t) {
  const bool yearTwo = t.year == 2;
  // A kept run carried on goes on in the stage it was kept in, as that stage stood.
  if (!t.resuming || t.stageIndex == 0) {
    if (!t.resuming) setupStage(t.run(), t.save.position, yearTwo ? kKindIndiaPakistan : kKindWestIndies);
    runStage(s, t);
  }
  if (!t.resuming) setupStage(t.run(), t.save.position, yearTwo ? kKindAustralia : kKindSouthAfrica);
  runStage(s, t);
}

}  // namespace kav
