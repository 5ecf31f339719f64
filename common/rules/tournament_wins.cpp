// A tournament won: the trophy's holder and the captain's count of trophies.
#include "common/rules/tournament_wins.h"

namespace kav {

void crownWinner(SaveSetContents& save, int kind, int team) {
  if (!isTeamIndex(team) || kind < 0 || kind >= kKindCount) return;
  TeamRecord& winner = save.teams[team];
  save.master.holderName[kind] = winner.teamName;
  Int16& trophies = winner.captainRecord[kCaptainTrophies];
  trophies = toInt16(trophies + 1.0);
}

}  // namespace kav
