#pragma once
// The heading both cards share: the match screen, the two teams in yellow over the field, the
// card's team and, in the second innings, the target.
#include "common/screen/screen_services.h"
#include "match/user_match.h"

namespace kav {

void drawCardHeading(ScreenServices& s, UserMatch& game, int cardTeam);

}  // namespace kav
