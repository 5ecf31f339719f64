// The league tables of the stage, ranked by points, then run rate, then draw position.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void rankTable(const TournamentRun& run, const Teams& teams, PositionData& position) {
  const bool worldCup = run.tournamentKind == kKindWorldCup;
  const TournamentKindInfo& info = tournamentKindInfo(run.tournamentKind);
  auto& standings = position.standingsOrder;
  for (int g = 0; g < run.groupCount; ++g) {
    const auto column = static_cast<std::size_t>(info.standingsColumn(g));
    const int groupStart = info.teamsPerGroup() * g;
    for (int p = 0; p <= run.tableLast - run.tableFirst; ++p) {
      int bestPoints = -1;
      Real bestRate = -1;
      for (int j = groupStart + run.tableFirst; j <= groupStart + run.tableLast; ++j) {
        if (worldCup && j == run.nonQualifier) continue;
        const int team = worldCup ? j : drawnTeam(position, run.year, j);
        bool placed = false;
        for (int q = 0; q < p; ++q) placed = placed || standings[q][column] == team;
        if (placed) continue;
        const LeagueRow& row = teams[team].leagueTable[run.tournamentKind];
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
