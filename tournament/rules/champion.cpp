// The stage's champion becomes the kind's holder and has its trophies counted.
#include "common/rules/tournament_wins.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

void recordChampion(const TournamentRun& run, SaveSetContents& save) {
  // A drawn series has no champion.
  if (!isTeamIndex(run.championTeam)) return;
  crownWinner(save, run.tournamentKind, run.championTeam);
  if (run.tournamentKind == kKindWorldCup) {
    Int16& worldCups = save.teams[run.championTeam].captainRecord[kCaptainWorldCups];
    worldCups = toInt16(worldCups + 1.0);
  }
}

}  // namespace kav
