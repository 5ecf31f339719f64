// The stage's champion becomes the kind's holder and has its trophies counted.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void recordChampion(TournamentState& t) {
  // A drawn series has no champion.
  if (!isTeamIndex(t.championTeam)) return;
  const auto kind = static_cast<std::size_t>(t.tournamentKind);
  TeamRecord& champion = t.save.teams[static_cast<std::size_t>(t.championTeam)];
  t.save.master.holderName[kind] = champion.teamName;
  champion.captainRecord[4] = toInt16(champion.captainRecord[4] + 1.0);
  if (t.tournamentKind == kKindWorldCup) champion.captainRecord[3] = toInt16(champion.captainRecord[3] + 1.0);
}

}  // namespace kav
