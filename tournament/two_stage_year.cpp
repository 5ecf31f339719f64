// Years 2 and 3: two stages, one of them the user's; the other is played without a screen.
#include "tournament/rules/tournament_structure.h"
#include "tournament/stage_run.h"
#include "tournament/year_stages.h"

namespace kav {

void playTwoStages(ScreenServices& s, TournamentState& t) {
  const bool yearTwo = t.year == 2;
  setupStage(t, yearTwo ? kKindIndiaPakistan : kKindWestIndies);
  runStage(s, t);
  setupStage(t, yearTwo ? kKindAustralia : kKindSouthAfrica);
  runStage(s, t);
}

}  // namespace kav
