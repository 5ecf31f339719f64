// The league tables of the stage, ranked by points, then run rate, then draw position.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void rankTable(TournamentState& t) {
  const bool worldCup = t.tournamentKind == kKindWorldCup;
  auto& standings = t.save.position.standingsOrder;
  for (int g = 0; g < t.groupCount; ++g) {
    const auto column = static_cast<std::size_t>(t.tournamentKind + 2 * g);
    for (int p = 0; p <= t.tableLast - t.tableFirst; ++p) {
      int bestPoints = -1;
      Real bestRate = -1;
      for (int j = 3 * g + t.tableFirst; j <= 3 * g + t.tableLast; ++j) {
        if (worldCup && j == t.nonQualifier) continue;
        const int team = worldCup ? j : t.drawnTeam(t.year, j);
        bool placed = false;
        for (int q = 0; q < p; ++q) placed = placed || standings[q][column] == team;
        if (placed) continue;
        const LeagueRow& row =
            t.save.teams[team].leagueTable[t.tournamentKind];
        // A team that has not batted yet has rate 0.
        const Real rate = row[3] > 0 ? static_cast<Real>(row[4]) / static_cast<Real>(row[3]) : 0.0f;
        const int points = 2 * row[0] + row[2];
        if (points > bestPoints || (points == bestPoints && rate > bestRate)) {
          standings[p][column] = static_cast<Int16>(team);
          bestPoints = points;
          bestRate = rate;
        }
      }
      // A position for which no team is left keeps what it held.
    }
  }
}

}  // namespace kav
