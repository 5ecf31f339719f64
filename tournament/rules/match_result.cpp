// The result of the fixture just played, booked in every table it counts in.
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// Counts are 16-bit; one that would pass the limit stays at it.
void add(Int16& count, int amount) { count = toInt16(static_cast<double>(count) + amount); }

}  // namespace

void recordResult(TournamentRun& run, StageTables& stage, MatchState& match, SaveSetContents& save) {
  const int m = run.currentMatch;
  const auto ms = static_cast<std::size_t>(m);
  const auto kind = static_cast<std::size_t>(run.tournamentKind);
  auto& fixture = stageFixtures(save.position, run)[ms];

  // A batted first; a quickly decided match has side 0 as A.
  int winner = match.sideA;
  int loser = match.sideB;
  const auto runsOf = [&match](int team) { return match.score[team]; };
  if (runsOf(winner) < runsOf(loser)) std::swap(winner, loser);
  // After a knock-out match the winner stands on side 0, so the next round reads the winners
  // off side 0. With equal totals this exchange happens too, and the replay keeps it.
  if (m > kLeagueFixtureCount - 1 && fixture[0] == loser) std::swap(fixture[0], fixture[1]);
  stage.matchResult[ms] = static_cast<Int16>(fixture[0] == winner ? kSideZeroWon : kSideZeroLost);
  const bool drawn = runsOf(match.sideA) == runsOf(match.sideB);
  if (drawn) {
    winner = -1;
    loser = -1;
    stage.matchResult[ms] = kMatchDrawn;
  }
  match.winner = static_cast<Int16>(winner);
  match.loser = static_cast<Int16>(loser);
  match.drawn = static_cast<Int16>(drawn ? 1 : 0);

  for (int s = 0; s < 2; ++s) {
    const int team = fixture[s];
    TeamRecord& record = save.teams[team];
    // Won, lost and drawn stand first in all three tables.
    const int counted = drawn ? 2 : (s == 0 ? 0 : 1);
    const int creditedTeam = drawn ? team : (s == 0 ? winner : loser);
    TeamRecord& credited = save.teams[creditedTeam];
    add(credited.internationalTable[counted], 1);
    add(credited.captainRecord[counted], 1);
    if (m < kLeagueFixtureCount) {
      const auto ts = static_cast<std::size_t>(team);
      LeagueRow& row = record.leagueTable[kind];
      add(row[3], 6 * match.oversDone[ts] + match.ballsDone[ts]);
      add(row[4], match.score[ts]);
      add(credited.leagueTable[kind][counted], 1);
    }
  }

  // A match of the three-match series counts for the series at once: a draw, or a win of the
  // team at draw position 0 (always on side 0).
  if (tournamentKindInfo(run.tournamentKind).series && m < kLeagueFixtureCount) {
    if (drawn) ++run.seriesDraws;
    else if (stage.matchResult[ms] == kSideZeroWon) ++run.seriesWins;
  }

  // A drawn knock-out match is replayed at once; the count lets a run of draws be settled.
  if (m > kLeagueFixtureCount - 1) run.drawnReplays = drawn ? run.drawnReplays + 1 : 0;
}

}  // namespace kav
