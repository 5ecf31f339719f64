#include "launcher/friendly_request.h"

#include <optional>

#include "common/files/data_files.h"
#include "launcher/squad_file_name.h"

namespace kav {

std::string checkFriendlyRequest(std::string_view teamList, const std::vector<std::string>& words,
                                 FriendlyRequest& request) {
  Teams teams{};
  if (FileError e = loadTeamList(teams, teamList)) return e.message();
  if (std::string error = readFriendlyRequest(teams, words, request); !error.empty()) return error;
  const std::optional<std::string> squadFile =
      squadFileName(teams[static_cast<std::size_t>(request.userTeam)].teamName);
  if (!squadFile) return "the team list names no squad file for " + teams[static_cast<std::size_t>(request.userTeam)].teamName;
  request.squadFile = *squadFile;
  return {};
}

}  // namespace kav
