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
  r.sideA = outcome.winner;
  r.sideB = outcome.loser;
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
  for (int m = 0; m < 2; ++m) {
    records.push_back(resultOnly(state, kKindSouthAfrica, "Semi-Final", m, results.southAfricaSemiFinals[static_cast<std::size_t>(m)]));
  }
  records.push_back(resultOnly(state, kKindSouthAfrica, "Final", 2, results.southAfricaFinal));
  for (int m = 0; m < 6; ++m) {
    records.push_back(resultOnly(state, kKindAustralia, "League", m, results.australiaLeague[static_cast<std::size_t>(m)]));
  }
  records.push_back(resultOnly(state, kKindAustralia, "Final", 6, results.australiaFinal));
  return records;
}

}  // namespace kav
