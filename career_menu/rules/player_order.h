#pragma once
// The players' figures as the career screens read them, and the order in which squad selection
// and the averages screen list the players: by batting average (higher first) or bowling average
// (lower first), equal averages by more runs scored or conceded, then by player number.
#include <array>

#include "common/files/game_records.h"

namespace kav {

// The key of a bowler who has not taken a wicket: worse than any real bowling average.
constexpr Real kNoBowlingAverage = 9999;

enum class FigureKind : int { Batting = 0, Bowling = 1 };

// Statistic j of the block (kRecentBlock or kCareerBlock) of a player.
Real playerStat(const PlayerRecord& player, int block, int j);
// Runs per dismissal; 0 for a batsman never out.
Real battingAverage(const PlayerRecord& player, int block);
// Runs conceded per wicket; kNoBowlingAverage for a bowler without a wicket.
Real bowlingAverage(const PlayerRecord& player, int block);

using PlacedPlayers = std::array<bool, kSquadSize + 1>;

// The next player of the order among players lo..hi not yet placed, by the figures of the block;
// 0 when no player is left.
int chooseNextPlayer(const Squad& squad, int lo, int hi, const PlacedPlayers& placed, FigureKind kind, int block);

}  // namespace kav
