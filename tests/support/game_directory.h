#pragma once
// Directories and files for the tests: fresh scratch directories under the test's build
// directory, a copy of the game directory for an end-to-end run, a temporary directory that is
// the current directory while it lives, and whole files read and written as bytes.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace kav::test {

std::string readFile(const std::filesystem::path& path);

// Every regular file under `dir` (none when it is missing), by its path relative to `dir`, with
// its contents.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& dir);
// Writes the bytes, making the parent directories first.
void writeFile(const std::filesystem::path& path, const std::string& contents);

// A fresh empty directory under the test's build directory. A test's scratch directories are
// removed when it ends, a failed test's too unless KAV_KEEP_SCRATCH=1 keeps them to be looked at.
std::filesystem::path scratchDirectory(const std::string& hint);

// A fresh game directory for an end-to-end test: copies of the programs and data files of the
// build's game directory (no save set). With a replacement for "kavtourn.bin" (a test program's
// path), that program stands in for the tournament program.
std::filesystem::path makeGameDirectory(const std::string& hint, const std::string& tournamentStandIn = "");

// A fresh game directory as makeGameDirectory makes it, whose career menu is the stand-in that
// shows "MENU STARTED" and ends at a key: for the runs that end when the menu starts.
std::filesystem::path makeGameDirectoryWithMenuStandIn(const std::string& hint);

// The path of a test program of tests/programs as built.
std::string testProgram(const std::string& name);
// The test programs that stand in for the tournament program ("TOURNAMENT STARTED") and the
// career menu ("MENU STARTED"), each ending at a key.
std::string tournamentStandIn();
std::string menuStandIn();

// Runs `body` with `dir` as the current directory, and goes back to the directory it was in.
void inDirectory(const std::filesystem::path& dir, const std::function<void()>& body);

// `dir` as the current directory while this lives (a member of a test's fixture, say); back to
// the directory it was in when it goes.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& dir);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// A scratch game directory with an empty "kavsaves" in the system's temporary directory; the
// current directory while it lives, removed with everything in it when it goes.
class ScratchGameDir {
 public:
  ScratchGameDir();
  ~ScratchGameDir();
  ScratchGameDir(const ScratchGameDir&) = delete;
  ScratchGameDir& operator=(const ScratchGameDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace kav::test
