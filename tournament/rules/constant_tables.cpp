// The run's constant tables, built at start-up before anything is loaded.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void buildConstantTables(std::array<std::string, kRiskLevelCount>& riskLevelNames,
                         std::array<std::string, 4>& recordLabels) {
  for (std::size_t i = 0; i < riskLevelNames.size(); ++i) riskLevelNames[i] = kRiskLevelNameTexts[i];
  for (std::size_t i = 0; i < recordLabels.size(); ++i) recordLabels[i] = kTournamentRecordLabels[i];
}

}  // namespace kav
