#include "tests/run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kav::test {

namespace fs = std::filesystem;

namespace {

// The scratch directories of the running test. Each end-to-end test copies the game's programs
// into its own, so a whole run leaves gigabytes behind; a passed test's are removed when it ends,
// a failed test's stay to be looked at.
struct ScratchOfTheTest {
  std::mutex mutex;
  std::vector<fs::path> dirs;
};

ScratchOfTheTest& scratchOfTheTest() {
  static ScratchOfTheTest scratch;
  return scratch;
}

class ScratchCleaner : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& test) override {
    ScratchOfTheTest& scratch = scratchOfTheTest();
    std::lock_guard<std::mutex> lock(scratch.mutex);
    if (test.result() != nullptr && test.result()->Passed()) {
      for (const fs::path& dir : scratch.dirs) {
        std::error_code ec;
        fs::remove_all(dir, ec);
      }
    }
    scratch.dirs.clear();
  }
};

// Installed before the test program's main runs; the listener list owns it.
const bool kScratchCleanerInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchCleaner);
  return true;
}();

}  // namespace

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const fs::path& path, const std::string& contents) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

fs::path scratchDirectory(const std::string& hint) {
  static std::atomic<int> counter{0};
  fs::path dir = fs::path(KAV_TEST_BIN_DIR) / "scratch" /
                 (hint + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ScratchOfTheTest& scratch = scratchOfTheTest();
  std::lock_guard<std::mutex> lock(scratch.mutex);
  scratch.dirs.push_back(dir);
  return dir;
}

std::string Run::readDump(const std::string& name) const { return readFile(dumpDir / name); }

Run runHeadless(const std::string& program, const std::string& script, const RunOptions& options) {
  Run run;
  run.gameDir = options.gameDir.empty() ? scratchDirectory(fs::path(program).filename().string()) : options.gameDir;
  run.dumpDir = run.gameDir / "dumps";
  fs::path scriptPath = run.gameDir / "keys.txt";
  writeFile(scriptPath, script);
  fs::path errPath = run.gameDir / "stderr.txt";
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(run.gameDir.c_str()) != 0) _exit(120);
    setenv("KAV_VIDEO", "headless", 1);
    setenv("KAV_KEYS", scriptPath.c_str(), 1);
    unsetenv("KAV_KEYS_POS");
    setenv("KAV_DUMP", run.dumpDir.c_str(), 1);
    if (!options.seed.empty()) setenv("KAV_SEED", options.seed.c_str(), 1);
    if (!options.date.empty()) setenv("KAV_DATE", options.date.c_str(), 1);
    for (const auto& [k, v] : options.env) setenv(k.c_str(), v.c_str(), 1);
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(121);
    std::vector<std::string> argStore{program};
    for (const auto& a : options.args) argStore.push_back(a);
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(122);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.stderrText = readFile(errPath);
  return run;
}

bool Dump::contains(const std::string& text) const {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

Dump parseDump(const std::string& text) {
  Dump d;
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 25 && std::getline(in, line); ++i) d.lines.push_back(line);
  std::getline(in, line);
  for (int i = 0; i < 25 && std::getline(in, line); ++i) d.colours.push_back(line);
  while (d.lines.size() < 25) d.lines.emplace_back(80, ' ');
  while (d.colours.size() < 25) d.colours.emplace_back(80, '.');
  return d;
}

}  // namespace kav::test

namespace kav::test {

std::filesystem::path makeGameDirectory(const std::string& hint, const std::string& tournamentStandIn) {
  namespace fs = std::filesystem;
  fs::path dir = scratchDirectory(hint);
  fs::path game = KAV_GAME_DIR;
  for (const auto& entry : fs::directory_iterator(game)) {
    std::string name = entry.path().filename().string();
    if (name == "kavsaves" || name == "screenshots" || name == "TEST.DAT") continue;
    fs::copy(entry.path(), dir / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  if (!tournamentStandIn.empty())
    fs::copy_file(tournamentStandIn, dir / "kavtourn.bin", fs::copy_options::overwrite_existing);
  return dir;
}

}  // namespace kav::test
