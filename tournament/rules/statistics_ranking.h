#pragma once
// The World Cup statistics screen's lists: the top twelve batsmen by average and bowlers by
// average from the World Cup figures, over all teams or over the user's team alone. The ranked
// players are written into the first two columns of StandingsOrder (column 0 the player, 1 the
// team), as the screen lists them.
#include <string>

#include "tournament/rules/tournament_state.h"

namespace kav {

constexpr int kStatisticsListLength = 12;

enum class StatisticsList { Batting, Bowling };

// The World Cup figures of one player: a squad player 1..25 of the user's team or a player at
// place 1..11 of another team.
struct WorldCupFigures {
  const Real* stats = nullptr;  // the ten figures of the block
  const std::string* highScoreText = nullptr;
  Real stat(int j) const { return stats[j]; }
};
WorldCupFigures worldCupFigures(const Squad& squad, const OtherTeamFigures& otherTeamFigures, int userTeam, int team,
                                int player);

// The number at the start of a score or record text after any blanks (" 87 not out " is 87);
// 0 when the text starts with no number.
Real leadingTextValue(const std::string& text);

// A batsman's ranking value: his average, or -1 while he has not been out. A bowler's: his
// average, or 9997 when he has bowled without a wicket and 9998 when he has not bowled.
Real battingRankValue(const WorldCupFigures& f);
Real bowlingRankValue(const WorldCupFigures& f);

// Ranks positions 0..11 of the list into the order's columns 0 and 1 and returns how many are
// shown: all twelve over all teams; over the user's team the list ends at the first position
// whose player has no innings (batting) or no overs (bowling).
int rankStatisticsList(StandingsOrder& order, const Squad& squad, const OtherTeamFigures& otherTeamFigures,
                       int userTeam, StatisticsList list, bool allTeams);

}  // namespace kav
