// The stage's champion becomes the kind's holder and has its trophies counted.
#include "common/rules/tournament_wins.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

void recordChampion(TournamentState& t) {
  // A drawn series has no champion.
  if (!isTeamIndex(t.championTeam)) return;
  crownWinner(t.save, t.tournamentKind, t.championTeam);
  if (t.tournamentKind == kKindWorldCup) {
    Int16& worldCups = t.save.teams[t.championTeam].captainRecord[kCaptainWorldCups];
    worldCups = toInt16(worldCups + 1.0);
  }
}

}  // namespace kav
