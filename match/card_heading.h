#pragma once
// The heading both cards share: the match screen, the two teams in yellow over the field, the
// card's team and, in the second innings, the target.
#include "common/screen/screen_services.h"
#include "match/rules/match_context.h"

namespace kav {

void drawCardHeading(ScreenServices& s, const MatchContext& t, int cardTeam);

}  // namespace kav
