#pragma once
// Test helpers: run a program headless with a key script in a scratch game directory, and read
// its text dumps.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kav::test {

struct Run {
  int exitCode = -1;
  std::string stderrText;
  std::filesystem::path gameDir;
  std::filesystem::path dumpDir;
  std::string readDump(const std::string& name) const;
};

struct RunOptions {
  std::filesystem::path gameDir;  // empty: a fresh scratch directory
  std::map<std::string, std::string> env;
  std::vector<std::string> args;
  std::string seed = "1";
  std::string date = "06-15-1999";
};

// Runs the program with KAV_VIDEO=headless, the script, KAV_DUMP in the game directory.
Run runHeadless(const std::string& program, const std::string& script, const RunOptions& options = {});

// A fresh empty directory under the test's build directory.
std::filesystem::path scratchDirectory(const std::string& hint);

struct Dump {
  std::vector<std::string> lines;    // 25 text lines (UTF-8)
  std::vector<std::string> colours;  // 25 colour lines
  // 1-based rows as on the screen.
  const std::string& line(int row) const { return lines.at(static_cast<std::size_t>(row - 1)); }
  const std::string& colour(int row) const { return colours.at(static_cast<std::size_t>(row - 1)); }
  bool contains(const std::string& text) const;
};
Dump parseDump(const std::string& text);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& contents);

}  // namespace kav::test

namespace kav::test {

// A fresh game directory for an end-to-end test: copies of the programs and data files of the
// build's game directory (no save set). With a replacement for "kavtourn.bin" (a test program's
// path), that program stands in for the tournament program.
std::filesystem::path makeGameDirectory(const std::string& hint, const std::string& tournamentStandIn = "");

}  // namespace kav::test
