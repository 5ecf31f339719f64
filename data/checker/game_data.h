#pragma once
// The game's data as the checker holds it: everything the four kinds of data file fill, and which
// files were read to their end (a file missing or cut short leaves the checks of its contents
// out, since its fields stand where the file stopped).
#include <array>
#include <filesystem>
#include <string>

#include "common/files/game_records.h"
#include "data/checker/game_data_check.h"

namespace kav::datacheck {

struct GameData {
  Teams teams{};
  std::array<Squad, kTeamCount> squads{};
  std::array<std::string, kTeamCount> squadFiles{};  // game names; empty when the name is unusable
  MasterStats master;
  MatchData match;
  bool teamListRead = false;
  std::array<bool, kTeamCount> squadRead{};
  bool masterRead = false;
  bool matchRead = false;
  bool allSquadsRead() const;
};

// Reads the four kinds of file from `directory` with the game's readers, reporting each file
// that is missing, cut short, holds a value out of range or holds fields past its layout.
GameData loadGameData(const std::filesystem::path& directory, DataProblems& problems);

// Adds one problem.
void report(DataProblems& problems, std::string file, std::string where, std::string what);

}  // namespace kav::datacheck
