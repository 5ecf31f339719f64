// The Up and Down keys move the highlight of whichever list is on the screen: the team
// selection, the field placings or the risk levels. The traps stay off while the list redraws,
// so a key held down cannot start a second move inside the first.
#include "common/ui/prompts.h"
#include "match/batting_decisions.h"
#include "match/bowling_decisions.h"
#include "tournament/team_selection.h"
#include "tournament/team_selection_rows.h"

namespace kav {

void moveHighlight(ScreenServices& s, TournamentState& t, int delta) {
  setArrowKeyEvents(s, false);
  switch (t.listKind) {
    case kListTeamSelection: moveTeamSelectionHighlight(s, t.selection(), t.save, delta); break;
    case kListFieldPlacings: {
      UserMatch game = t.userMatch();
      moveFieldHighlight(s, game, delta);
      break;
    }
    case kListRiskLevels: {
      UserMatch game = t.userMatch();
      moveRiskHighlight(s, game, delta);
      break;
    }
    default: break;
  }
  setArrowKeyEvents(s, true);
}

}  // namespace kav
