#pragma once
// Every screen of the match that shows figures: the match screen with its scoreboard, the
// batting and bowling cards, the commentary line and the result box of the other-results screen.
#include "common/screen/screen_services.h"
#include "match/rules/commentary.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

void drawMatchScreen(ScreenServices& s, TournamentState& t);
// Ends with the delivery animation unless the strategy screen was the last shown.
void drawScoreboard(ScreenServices& s, TournamentState& t);
void showBattingCard(ScreenServices& s, TournamentState& t);
void showBowlingCard(ScreenServices& s, TournamentState& t);
// The commentary line at row 24; takes its own draws (in the order the line's rule numbers
// them) and, for a dropped catch, shows panel picture 4 first and sets innings.catchFielder.
void showCommentary(ScreenServices& s, TournamentState& t, CommentaryMode mode);
void showResultBox(ScreenServices& s, TournamentState& t, int row);

// Marks the match screen for a whole repaint (passed to drawPanelPicture).
void markMatchScreenForRepaint(TournamentState& t);

}  // namespace kav
