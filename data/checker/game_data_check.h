#pragma once
// The checker of the game's data files. It loads every file through the game's own readers and
// then checks what the readers cannot: that the squads fit their roles and have possible
// statistics, that each team's eleven comes from its squad, that the records and texts are in
// their exact forms and fit where the screens print them, that field placings stand inside the
// boundary and maps inside the map area, and that the commentary reads as sentences.
#include <filesystem>
#include <string>
#include <vector>

namespace kav {

struct DataProblem {
  std::string file;             // game name of the file ("kavteams\westindi.dat")
  std::string where;            // the record or field ("player 6 (R. Carrick)"); may be empty
  std::string what;             // what is wrong, in words
  std::string message() const;  // "file: where: what"
};

using DataProblems = std::vector<DataProblem>;

// Checks the data files in `directory` (the game directory, or the source's data directory):
// "kavteams.dat", the squad files in "kavteams", "kav.dat" and "kavmatch.dat". An empty list
// means the data is fit to play with.
DataProblems checkGameData(const std::filesystem::path& directory);

}  // namespace kav
