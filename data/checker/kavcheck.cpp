// kavcheck [directory]: checks the game's data files in the directory (the current directory
// when none is given), prints one line per problem and ends with 1 when there is any.
#include <cstdio>
#include <filesystem>

#include "data/checker/game_data_check.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: kavcheck [directory]\n");
    return 2;
  }
  std::filesystem::path directory = argc == 2 ? argv[1] : ".";
  kav::DataProblems problems = kav::checkGameData(directory);
  for (const kav::DataProblem& problem : problems) std::printf("%s\n", problem.message().c_str());
  if (problems.empty()) {
    std::printf("kavcheck: the data in %s is sound\n", directory.string().c_str());
    return 0;
  }
  std::printf("kavcheck: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
              directory.string().c_str());
  return 1;
}
