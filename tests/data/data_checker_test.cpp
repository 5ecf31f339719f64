// The data checker: the game's own data passes it, and each kind of mistake it looks for is
// rejected. A broken fixture (tests/fixtures/data/*.edit) is a small edit of the real data that
// shows one fault; the test applies it to a copy of the data and checks that the checker reports
// exactly the faults the fixture expects. The career statistics rules are shown by a table of
// single changes to one sound player.
//
// Fixture format, one directive a line ('#' starts a comment line):
//   file NAME    the data file the next directives change (kavteams/westindi.dat, kav.dat ...)
//   line N       the line of that file to change, 1 for the first
//   from TEXT    text that stands exactly once on that line ...
//   to TEXT      ... and what replaces it (may be empty)
//   cut N        the file ends before line N
//   remove       the file is deleted
//   expect TEXT  every problem reported contains one of the expected texts, and each of them
//                is in some problem
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data/checker/checks.h"
#include "data/checker/game_data_check.h"
#include "tests/support/game_directory.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(KAV_SOURCE_DIR) / "data";
const fs::path kFixtureDir = fs::path(KAV_SOURCE_DIR) / "tests" / "fixtures" / "data";

std::string listOf(const DataProblems& problems) {
  std::string text;
  for (const DataProblem& p : problems) text += "  " + p.message() + "\n";
  return text;
}

TEST(DataCheckerTest, TheGameDataPasses) {
  DataProblems problems = checkGameData(KAV_SOURCE_DIR "/data");
  EXPECT_TRUE(problems.empty()) << listOf(problems);
}

TEST(DataCheckerTest, AnEmptyDirectoryMissesEveryFile) {
  fs::path dir = test::scratchDirectory("checker_empty");
  DataProblems problems = checkGameData(dir);
  std::vector<std::string> files;
  for (const DataProblem& p : problems) {
    EXPECT_EQ(p.what, "file not found") << p.message();
    files.push_back(p.file);
  }
  // The squad files are not looked for without a list of teams to name them.
  EXPECT_EQ(files, (std::vector<std::string>{"kavteams.dat", "kav.dat", "kavmatch.dat"}));
}

// The command prints each problem on a line of its own and ends with 1 when there is any.
struct CommandRun {
  int exitCode = -1;
  std::string output;
};

CommandRun runKavcheck(const fs::path& dir) {
  const fs::path program = fs::path(KAV_TEST_BIN_DIR) / ".." / "data" / "checker" / "kavcheck";
  CommandRun run;
  std::string command = "'" + program.string() + "' '" + dir.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(DataCheckerTest, TheCommandPassesTheGameData) {
  CommandRun run = runKavcheck(kDataDir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("is sound"), std::string::npos) << run.output;
}

TEST(DataCheckerTest, TheCommandListsTheProblemsAndEndsWithOne) {
  CommandRun run = runKavcheck(test::scratchDirectory("checker_command_empty"));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find(
                "kavteams.dat: file not found\nkav.dat: file not found\nkavmatch.dat: file not found\n"),
            std::string::npos)
      << run.output;
}

// ---- broken fixtures ----

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

struct Fixture {
  std::string name;
  fs::path dir;                       // the copy of the data with the edit applied
  std::vector<std::string> expected;  // texts the problems must show
};

// Copies the real data into a scratch directory and applies the fixture's directives.
Fixture applyFixture(const fs::path& fixtureFile) {
  Fixture f;
  f.name = fixtureFile.stem().string();
  f.dir = test::scratchDirectory("checker_" + f.name);
  fs::copy(kDataDir, f.dir, fs::copy_options::recursive);
  fs::remove(f.dir / "CMakeLists.txt");
  fs::remove_all(f.dir / "checker");

  std::istringstream in(test::readFile(fixtureFile));
  std::string directive;
  fs::path file;
  std::vector<std::string> lines;
  std::size_t lineIndex = 0;
  std::string from;
  auto save = [&] {
    if (!file.empty() && fs::exists(file)) test::writeFile(file, joinLines(lines));
  };
  while (std::getline(in, directive)) {
    if (directive.empty() || directive[0] == '#') continue;
    std::size_t gap = directive.find(' ');
    std::string word = directive.substr(0, gap);
    std::string rest = gap == std::string::npos ? "" : directive.substr(gap + 1);
    if (word == "file") {
      save();
      file = f.dir / rest;
      EXPECT_TRUE(fs::exists(file)) << f.name << ": no data file " << rest;
      lines = splitLines(test::readFile(file));
    } else if (word == "line") {
      lineIndex = std::stoul(rest) - 1;
      EXPECT_LT(lineIndex, lines.size()) << f.name << ": no line " << rest;
    } else if (word == "from") {
      from = rest;
    } else if (word == "to") {
      if (lineIndex >= lines.size()) continue;
      std::string& line = lines[lineIndex];
      std::size_t at = line.find(from);
      // The text must stand once on the line, so a fixture cannot silently stop applying.
      EXPECT_TRUE(at != std::string::npos && line.find(from, at + 1) == std::string::npos)
          << f.name << ": \"" << from << "\" does not stand once on line " << lineIndex + 1 << ": " << line;
      if (at != std::string::npos) line.replace(at, from.size(), rest);
    } else if (word == "cut") {
      std::size_t keep = std::stoul(rest) - 1;
      EXPECT_LT(keep, lines.size()) << f.name;
      lines.resize(std::min(keep, lines.size()));
    } else if (word == "remove") {
      fs::remove(file);
    } else if (word == "expect") {
      f.expected.push_back(rest);
    } else {
      ADD_FAILURE() << f.name << ": unknown directive " << directive;
    }
  }
  save();
  return f;
}

std::vector<fs::path> fixtureFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kFixtureDir)) {
    if (entry.path().extension() == ".edit") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class BrokenFixture : public ::testing::TestWithParam<fs::path> {};

TEST_P(BrokenFixture, IsRejectedForItsFault) {
  Fixture f = applyFixture(GetParam());
  ASSERT_FALSE(f.expected.empty()) << f.name << " expects nothing";
  DataProblems problems = checkGameData(f.dir);
  ASSERT_FALSE(problems.empty()) << f.name << " passed the checker";
  for (const DataProblem& p : problems) {
    bool foreseen = std::any_of(f.expected.begin(), f.expected.end(), [&](const std::string& e) {
      return p.message().find(e) != std::string::npos;
    });
    EXPECT_TRUE(foreseen) << "unexpected problem: " << p.message();
  }
  for (const std::string& e : f.expected) {
    bool shown = std::any_of(problems.begin(), problems.end(),
                             [&](const DataProblem& p) { return p.message().find(e) != std::string::npos; });
    EXPECT_TRUE(shown) << "no problem shows \"" << e << "\"; the checker said:\n" << listOf(problems);
  }
}

std::string fixtureName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(DataChecker, BrokenFixture, ::testing::ValuesIn(fixtureFiles()), fixtureName);

// ---- career statistics ----

// A batsman who also bowls a little, with figures that could all have happened.
PlayerRecord soundPlayer() {
  PlayerRecord p;
  p.name = "T. Sample";
  const std::array<Real, kStatsPerBlock> career = {40, 35, 1200, 8, 30, 150, 6, 0, 3, 22};
  for (int j = 0; j < kStatsPerBlock; ++j) p.playerStats[kCareerBlock * kStatsPerBlock + j] = career[j];
  p.highScoreText[kCareerBlock] = " 104 not out ";
  return p;
}

struct StatsCase {
  const char* fault;
  std::vector<std::pair<int, Real>> changes;  // statistic 0..9 of the career block and its value
  const char* highScore;                      // nullptr keeps " 104 not out "
  const char* expected;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const StatsCase& c, std::ostream* out) { *out << c.fault; }

class CareerStatistics : public ::testing::TestWithParam<StatsCase> {};

TEST_P(CareerStatistics, AreImpossible) {
  const StatsCase& c = GetParam();
  PlayerRecord p = soundPlayer();
  for (auto [j, v] : c.changes) p.playerStats[kCareerBlock * kStatsPerBlock + j] = v;
  if (c.highScore) p.highScoreText[kCareerBlock] = c.highScore;
  DataProblems problems;
  datacheck::checkCareerStatistics("f", "w", p, problems);
  ASSERT_EQ(problems.size(), 1u) << listOf(problems);
  EXPECT_NE(problems[0].what.find(c.expected), std::string::npos) << problems[0].what;
}

const StatsCase kStatsCases[] = {
    StatsCase{"negative", {{5, -3}}, nullptr, "a count is a whole number"},
    StatsCase{"fraction", {{4, 30.5f}}, nullptr, "a count is a whole number"},
    StatsCase{"outs", {{1, 41}}, " 104 ", "times out 41 above innings 40"},
    StatsCase{
        "fifties", {{0, 10}, {1, 9}, {3, 11}}, " 560 not out ", "innings of 50 or more 11 above innings 10"},
    StatsCase{"fifty runs", {{3, 25}}, nullptr, "runs 1200 too few for 25 innings"},
    StatsCase{"form", {}, " 104 no ", "is not in the form"},
    StatsCase{"zeros", {}, " 0104 ", "is not in the form"},
    StatsCase{"no innings", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, " 12 ", "batting figures without an innings"},
    StatsCase{"high above runs", {{0, 1}, {1, 0}, {2, 90}, {3, 1}}, nullptr, "high score 104 above runs 90"},
    StatsCase{"runs above high", {{2, 4200}}, nullptr, "above the high score 104 in each of 40"},
    StatsCase{"fifty no high", {}, " 49 ", "innings of 50 or more but a high score of 49"},
    StatsCase{"high no fifty", {{3, 0}}, nullptr, "but no innings of 50 or more"},
    StatsCase{"not out", {{1, 40}}, nullptr, "not-out high score, but out in every innings"},
    StatsCase{"no overs", {{4, 0}}, nullptr, "bowling figures without an over bowled"},
    StatsCase{"one a ball", {{4, 1}, {8, 7}, {6, 7}, {7, 1}}, nullptr, "above one a ball"},
    StatsCase{"best above wickets", {{6, 3}, {8, 4}}, nullptr, "best-bowling wickets 4 above wickets 3"},
    StatsCase{"best above ten", {{4, 60}, {6, 30}, {7, 1}, {8, 11}}, nullptr, "above the 10 of an innings"},
    StatsCase{"no best", {{8, 0}, {9, 0}}, nullptr, "but no best bowling"},
    StatsCase{"best runs", {{9, 151}}, nullptr, "best-bowling runs 151 above runs conceded 150"},
    StatsCase{"five-fors", {{7, 2}, {8, 5}}, nullptr, "above what 6 wickets allow"},
    StatsCase{"five-for no best", {{7, 1}}, nullptr, "but best bowling of 3"},
    StatsCase{"best no five-for", {{8, 5}}, nullptr, "but no innings of 5 wickets"},
};

std::string caseName(const ::testing::TestParamInfo<StatsCase>& info) {
  std::string name = info.param.fault;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(DataChecker, CareerStatistics, ::testing::ValuesIn(kStatsCases), caseName);

TEST(DataCheckerTest, TheSoundPlayerIsSound) {
  DataProblems problems;
  datacheck::checkCareerStatistics("f", "w", soundPlayer(), problems);
  EXPECT_TRUE(problems.empty()) << listOf(problems);
}

}  // namespace
}  // namespace kav
