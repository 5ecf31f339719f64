// The run's constant tables, built at start-up before anything is loaded.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void buildConstantTables(TournamentState& t) {
  for (std::size_t i = 0; i < t.riskLevelNames.size(); ++i) t.riskLevelNames[i] = kRiskLevelNameTexts[i];
  for (std::size_t i = 0; i < t.recordLabels.size(); ++i) t.recordLabels[i] = kTournamentRecordLabels[i];
}

}  // namespace kav
