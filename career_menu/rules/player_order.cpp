// The order of the players on the squad-selection and averages screens.
#include "career_menu/rules/player_order.h"

namespace kav {

// Turns a player's stored statistics into averages and picks the next player to list. Statistics
// lie in one flat array, block after block, so block and j must be in range. To list everyone, a
// caller repeats chooseNextPlayer, marking each choice as placed, until it returns 0.
Real playerStat(const PlayerRecord& player, int block, int j) {
  return player.playerStats[block * kStatsPerBlock + j];
}

Real battingAverage(const PlayerRecord& player, int block) {
  Real out = playerStat(player, block, kStatTimesOut);
  return out > 0 ? playerStat(player, block, kStatRuns) / out : Real{0};
}

Real bowlingAverage(const PlayerRecord& player, int block) {
  Real wickets = playerStat(player, block, kStatWickets);
  return wickets > 0 ? playerStat(player, block, kStatRunsConceded) / wickets : kNoBowlingAverage;
}

int chooseNextPlayer(const Squad& squad, int lo, int hi, const PlacedPlayers& placed, FigureKind kind, int block) {
  bool batting = kind == FigureKind::Batting;
  Real best = batting ? Real{0} : kNoBowlingAverage;
  // Starts below any run count, so a player whose average only equals the starting best, such as a
  // batsman with 0 runs, is still chosen.
  Real tieValue = -1;
  int choice = 0;
  for (int p = lo; p <= hi; ++p) {
    if (p < 1 || p > kSquadSize || placed[p]) continue;
    const PlayerRecord& player = squad[p];
    Real key = batting ? battingAverage(player, block) : bowlingAverage(player, block);
    Real runs = playerStat(player, block, batting ? kStatRuns : kStatRunsConceded);
    bool better = batting ? key > best : key < best;
    // Both comparisons are strict, so on equal average and runs the lower player number stays
    // chosen.
    if (better || (key == best && runs > tieValue)) {
      choice = p;
      best = key;
      tieValue = runs;
    }
  }
  return choice;
}

}  // namespace kav
