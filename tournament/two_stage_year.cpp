// Years 2 and 3: the year's stages in their order, one of them the user's; the others are
// played without a screen.
#include "tournament/rules/tournament_structure.h"
#include "tournament/stage_run.h"
#include "tournament/year_stages.h"

namespace kav {

void playStages(ScreenServices& s, TournamentState& t, const RandomDraw& random) {
  for (int stage = 0; kindOfStage(t.year, stage) >= 0; ++stage) {
    // A kept run carried on goes on in the stage it was kept in, as that stage stood.
    if (t.resuming && t.stageIndex > stage) continue;
    if (!t.resuming) setupStage(t.run(), t.save.position, kindOfStage(t.year, stage));
    runStage(s, t, random);
  }
}

}  // namespace kav
