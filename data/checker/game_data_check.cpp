/*
 * Loads the data once, then passes the same data and the same problem list through each group of
 * checks, so load problems come first in the result.
 */
#include "data/checker/game_data_check.h"

#include "data/checker/checks.h"
#include "data/checker/game_data.h"

namespace kav {

std::string DataProblem::message() const {
  std::string text = file;
  // Without a place the message is just "file: what", with no empty part between the colons.
  if (!where.empty()) text += ": " + where;
  return text + ": " + what;
}

DataProblems checkGameData(const std::filesystem::path& directory) {
  DataProblems problems;
  datacheck::GameData data = datacheck::loadGameData(directory, problems);
  datacheck::checkTeamsAndHosts(data, problems);
  datacheck::checkSquads(data, problems);
  datacheck::checkMasterStats(data, problems);
  datacheck::checkElevens(data, problems);
  datacheck::checkFieldPlacings(data, problems);
  datacheck::checkGroundsMaps(data, problems);
  datacheck::checkCommentary(data, problems);
  return problems;
}

}  // namespace kav
