#pragma once
// The other-results screen of the World Cup: its title for the week or the knock-out round; the
// result boxes of the matches follow below it.
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void drawOtherResultsHeader(ScreenServices& s, const TournamentRun& run);

}  // namespace kav
