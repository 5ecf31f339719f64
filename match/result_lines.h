#pragma once
// The one-line result that closes every match summary, and the knock-out label or target at the
// head of the match screens.
#include "common/screen/screen_services.h"
#include "match/rules/match_context.h"

namespace kav {

// At the cursor: "<A> (2pts) beat <B> (0pts) by 23 runs" and the like.
void printResultLine(ScreenServices& s, const MatchContext& game);
// Column 61 of the current row, colour 15: "Target is 231 runs", or with the flag the
// knock-out label ("Semi-Final ", "FINAL ", then "Replay").
void printStageLabel(ScreenServices& s, const MatchContext& game, bool flag);

}  // namespace kav
