/*
 * Turns the first year's quickly decided tournaments into match records that carry a result and no
 * play. The year's kinds are gone through in order, those the career menu does not hold are passed
 * over, and each decided match becomes one record through a shared helper.
 */
#include "career_menu/year_one_records.h"

#include "common/files/trimmed.h"
#include "common/rules/tournament_kinds.h"

namespace kav {

namespace {

MatchRecord resultOnly(const CareerState& state, int kind, const char* stage, int fixture, const MatchOutcome& outcome) {
  MatchRecord r;
  r.kind = MatchKind::Quick;
  r.year = 1;
  r.tournamentKind = static_cast<Int16>(kind);
  r.tournament = trimmed(state.save.master.venueNames[static_cast<std::size_t>(kind)][0]);
  r.stage = stage;
  r.fixture = static_cast<Int16>(fixture);
  r.userTeam = static_cast<Int16>(state.userTeam());
  // The winner is put on side A whatever the fixture order was, which is what lets the result line
  // read A beat B.
  r.sideA = outcome.winner;
  r.sideB = outcome.loser;
  // An outcome that names no valid team gets an empty name, so teamName is not asked for a team
  // out of range.
  r.nameA = isTeamIndex(outcome.winner) ? state.teamName(outcome.winner) : std::string();
  r.nameB = isTeamIndex(outcome.loser) ? state.teamName(outcome.loser) : std::string();
  r.winner = outcome.winner;
  r.loser = outcome.loser;
  r.resultLine = r.nameA + " beat " + r.nameB;
  return r;
}

}  // namespace

std::vector<MatchRecord> yearOneRecords(const CareerState& state, const YearOneResults& results) {
  std::vector<MatchRecord> records;
  for (int kind : kindsOfYear(1)) {
    if (kind < 0) break;
    const TournamentKindInfo& info = tournamentKindInfo(kind);
    if (info.in(1).heldBy != HeldBy::CareerMenu) continue;
    const QuickResults& quick = results.ofKind[static_cast<std::size_t>(kind)];
    // Numbered in the order decided: the semi-finals or the league, then the final.
    int fixture = 0;
    // A tournament has either semi-finals or a league before its final. The numbers start at 0 in
    // each tournament, so two semi-finals take 0 and 1 and the final 2.
    if (info.semiFinals) {
      for (const MatchOutcome& semi : quick.semiFinals) records.push_back(resultOnly(state, kind, "Semi-Final", fixture++, semi));
    } else {
      for (int m = 0; m < quick.leagueMatches; ++m) {
        records.push_back(resultOnly(state, kind, "League", fixture++, quick.league[static_cast<std::size_t>(m)]));
      }
    }
    records.push_back(resultOnly(state, kind, "Final", fixture, quick.final));
  }
  return records;
}

}  // namespace kav
