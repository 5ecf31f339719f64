// The ranking of the World Cup statistics screen: one position at a time, the best remaining
// candidate by average, a tie going to more runs (batting) or fewer runs conceded (bowling),
// and a remaining tie to the earlier candidate.
#include "tournament/rules/statistics_ranking.h"

#include <cctype>
#include <cstddef>

namespace kav {

namespace {

// Both values stay below the starting best of 9999 in rankStatisticsList, so a bowler without a
// wicket can still be placed, with those who have bowled ahead of those who have not.
constexpr Real kBowledWithoutWicket = 9997;
constexpr Real kNotBowled = 9998;

int playersOf(int userTeam, int team) { return team == userTeam ? kSquadSize : kElevenSize; }

}  // namespace

// The result only points into squad or otherTeamFigures, so it must not outlive them.
WorldCupFigures worldCupFigures(const Squad& squad, const OtherTeamFigures& otherTeamFigures, int userTeam, int team,
                                int player) {
  if (team == userTeam) {
    const PlayerRecord& record = squad[player];
    return {record.playerStats.data() + kTournamentBlock * kStatsPerBlock, &record.highScoreText[kTournamentBlock]};
  }
  const TournamentFigures& figures = otherTeamFigures[team][player];
  return {figures.stats.data(), &figures.highScoreText};
}

Real leadingTextValue(const std::string& text) { return static_cast<Real>(leadingNumber(text)); }

// A batsman never out ranks below even an average of 0, however many runs he has.
Real battingRankValue(const WorldCupFigures& f) {
  if (f.stat(kStatTimesOut) > 0) return f.stat(kStatRuns) / f.stat(kStatTimesOut);
  return -1;
}

Real bowlingRankValue(const WorldCupFigures& f) {
  if (f.stat(kStatWickets) > 0) return f.stat(kStatRunsConceded) / f.stat(kStatWickets);
  return f.stat(kStatOversBowled) > 0 ? kBowledWithoutWicket : kNotBowled;
}

// Each position takes a fresh pass over the candidates. The rows already written to order are the
// only record of who is placed, so they must stay untouched during the ranking. Rows from the
// returned count on keep their old contents.
int rankStatisticsList(StandingsOrder& order, const Squad& squad, const OtherTeamFigures& otherTeamFigures,
                       int userTeam, StatisticsList list, bool allTeams) {
  const auto figuresOf = [&](int team, int player) {
    return worldCupFigures(squad, otherTeamFigures, userTeam, team, player);
  };
  const bool batting = list == StatisticsList::Batting;
  for (int position = 0; position < kStatisticsListLength; ++position) {
    // Both starts are worse than the values given to players without an average (-1 and 9998), so
    // such players can still fill a position.
    Real best = batting ? -2.0f : 9999.0f;
    Real tie = -1;
    int chosenTeam = -1;
    int chosenPlayer = 0;
    const int firstTeam = allTeams ? 0 : userTeam;
    const int lastTeam = allTeams ? kTeamCount - 1 : userTeam;
    for (int team = firstTeam; team <= lastTeam; ++team) {
      for (int player = 1; player <= playersOf(userTeam, team); ++player) {
        bool placed = false;
        for (int earlier = 0; earlier < position && !placed; ++earlier) {
          const auto& row = order[earlier];
          // Player numbers repeat from team to team, so both columns must match.
          placed = row[0] == player && row[1] == team;
        }
        if (placed) continue;
        const WorldCupFigures f = figuresOf(team, player);
        bool takes = false;
        if (batting) {
          const Real value = battingRankValue(f);
          takes = value > best || (value == best && f.stat(kStatRuns) > tie);
          if (takes) tie = f.stat(kStatRuns);
          if (takes) best = value;
        } else {
          const Real value = bowlingRankValue(f);
          // Figures of 60 for 3 and 40 for 2 both average 20; the bowler who conceded 40 goes
          // first.
          takes = value < best || (value == best && f.stat(kStatRunsConceded) < tie);
          if (takes) tie = f.stat(kStatRunsConceded);
          if (takes) best = value;
        }
        if (takes) {
          chosenTeam = team;
          chosenPlayer = player;
        }
      }
    }
    if (chosenTeam < 0) return position;
    const WorldCupFigures chosen = figuresOf(chosenTeam, chosenPlayer);
    // This leaves before the row is written, so the player without innings or overs is not
    // entered.
    if (!allTeams && chosen.stat(batting ? kStatInnings : kStatOversBowled) <= 0) return position;
    auto& row = order[position];
    row[0] = static_cast<Int16>(chosenPlayer);
    row[1] = static_cast<Int16>(chosenTeam);
  }
  return kStatisticsListLength;
}

}  // namespace kav
