#pragma once
// Running programs for the end-to-end tests: one of the game's programs (or a test program)
// started headless with a key script in a game directory, its exit code, its error output and
// its dumps; and a piece of this test program run in a child process, to be stopped, killed or
// to end the process as a program does.
#include <filesystem>
#include <functional>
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
  // At a normal end of a scripted run, the keys of the script the harness says were left; -1
  // when it said nothing (the run did not end normally).
  long keysLeft() const;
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

// Runs the program of that name in the game directory `dir` (its own copy there), with the
// script, seed and command-line words.
Run runInGameDirectory(const std::filesystem::path& dir, const std::string& program, const std::string& script,
                       const std::string& seed = "1", const std::vector<std::string>& args = {});

// Runs `body` in a child process with `dir` as its current directory; the child ends with the
// code `body` returns (120 when it cannot enter the directory). Returns the child's exit code,
// or -1 when a signal ended it.
int exitCodeInChild(const std::filesystem::path& dir, const std::function<int()>& body);

// Runs `body` in a child process in `dir` and kills it with SIGKILL after `micros`
// microseconds; true when the kill ended the child (false when it had already ended).
bool killChildAfter(const std::filesystem::path& dir, const std::function<void()>& body, int micros);

}  // namespace kav::test
