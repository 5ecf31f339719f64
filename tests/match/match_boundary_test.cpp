// The match builds on nothing of the tournament: no file of match/ includes a header of
// tournament/ (the tournament hands the match its narrow context and files what it leaves).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(MatchBoundary, TheMatchIncludesNothingOfTheTournament) {
  const fs::path match = fs::path(KAV_SOURCE_DIR) / "match";
  const std::regex tournamentInclude(R"(^\s*#\s*include\s*"tournament/)");
  int filesRead = 0;
  for (const auto& entry : fs::recursive_directory_iterator(match)) {
    const fs::path& p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    std::ifstream in(p);
    ASSERT_TRUE(in) << p;
    ++filesRead;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (std::regex_search(line, tournamentInclude)) {
        ADD_FAILURE() << fs::relative(p, KAV_SOURCE_DIR).string() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(filesRead, 30) << "the match's sources were not found under " << match;
}

}  // namespace
