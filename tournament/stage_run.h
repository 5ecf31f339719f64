#pragma once
// A stage of the year's tournaments played from its fixtures to its champion: the league with
// its shuffle and table, the end of the league and the knock-out stage, and the messages of the
// user's stage.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// A stage of kind 0, 1, 3 or 4, set up by `setupStage`, played to its recorded champion.
void runStage(ScreenServices& s, TournamentState& t, const RandomDraw& random);

// The end of a league (the table and whether the user goes through, in the user's stage) and
// the whole knock-out stage: semi-finals when the kind has them, then the final. Also the end
// of the World Cup after its seven weeks.
void finishStage(ScreenServices& s, TournamentState& t, const RandomDraw& random);

}  // namespace kav
