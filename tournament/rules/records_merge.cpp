// The user's records of the kind just played merged into the all-time records.
#include <cctype>
#include <string>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// The runs of a best-bowling text " for 19 S. Gilani": the number after " for".
double runsConceded(const std::string& text) {
  const std::size_t at = text.find(" for");
  return at == std::string::npos ? 0 : leadingNumber(text, at + 4);
}

// A record text of fewer than four characters has not been set.
bool isSet(const std::string& text) { return text.size() > 3; }

}  // namespace

void mergeRecords(const TournamentRun& run, const StageTables& stage, MasterStats& master) {
  const RecordTexts& kind = stage.recordsTable[kRecentRecords][run.tournamentKind];
  RecordTexts& allTime = master.allTimeRecords;
  const auto value = [](const std::string& text) { return leadingNumber(text); };

  // A kind's record that was never set (the user's team did not bat or bowl in it) replaces
  // nothing: its value 0 would otherwise beat every real lowest total.
  if (isSet(kind[kRecordLowestTeamScore]) &&
      (!isSet(allTime[kRecordLowestTeamScore]) || value(allTime[kRecordLowestTeamScore]) > value(kind[kRecordLowestTeamScore]))) {
    allTime[kRecordLowestTeamScore] = kind[kRecordLowestTeamScore];
  }
  for (int row : {kRecordHighestTeamScore, kRecordHighestScore}) {
    if (isSet(kind[row]) && value(allTime[row]) < value(kind[row])) allTime[row] = kind[row];
  }
  if (isSet(kind[kRecordBestBowlingRest])) {
    const double wickets = value(allTime[kRecordBestBowlingWickets]);
    const double kindWickets = value(kind[kRecordBestBowlingWickets]);
    if (wickets < kindWickets ||
        (wickets == kindWickets && runsConceded(allTime[kRecordBestBowlingRest]) > runsConceded(kind[kRecordBestBowlingRest]))) {
      allTime[kRecordBestBowlingWickets] = kind[kRecordBestBowlingWickets];
      allTime[kRecordBestBowlingRest] = kind[kRecordBestBowlingRest];
    }
  }
}

}  // namespace kav
