#pragma once
// Every screen of the match that shows figures: the match screen with its scoreboard, the
// batting and bowling cards, the commentary line and the result box of the other-results screen.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "match/rules/commentary.h"
#include "match/user_match.h"

namespace kav {

void drawMatchScreen(ScreenServices& s, UserMatch& game);
// Ends with the delivery animation unless the strategy screen was the last shown.
void drawScoreboard(ScreenServices& s, UserMatch& game);
void showBattingCard(ScreenServices& s, UserMatch& game);
void showBowlingCard(ScreenServices& s, UserMatch& game);
// The commentary line at row 24; takes its own draws (in the order the line's rule numbers
// them) and, for a dropped catch, shows panel picture 4 first and sets innings.catchFielder.
void showCommentary(ScreenServices& s, UserMatch& game, const RandomDraw& random, CommentaryMode mode);
void showResultBox(ScreenServices& s, const MatchContext& game, int row);

// Marks the match screen for a whole repaint (passed to drawPanelPicture).
void markMatchScreenForRepaint(UserMatch& game);

}  // namespace kav
