/*
 * Makes the directories tests run in and sees that they go away again. scratchDirectory records
 * each directory it makes in one shared list, makeGameDirectory fills such a directory from the
 * build's game directory, and a googletest listener empties the list after each test.
 * ScratchGameDir stands apart: its own destructor removes it, whatever KAV_KEEP_SCRATCH says. The
 * helpers that change the current directory do so for the whole process, so no other thread should
 * use relative paths meanwhile.
 */
#include "tests/support/game_directory.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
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
// into its own (some 80 MB), so a whole run would leave gigabytes behind: they are removed when
// the test ends, passed or failed, unless KAV_KEEP_SCRATCH=1 asks to keep a failed test's to be
// looked at (their paths are printed then).
struct ScratchOfTheTest {
  std::mutex mutex;
  std::vector<fs::path> dirs;
};

// A local static is built at the first call, so it is ready whatever the order in which static
// objects are initialised.
ScratchOfTheTest& scratchOfTheTest() {
  static ScratchOfTheTest scratch;
  return scratch;
}

class ScratchCleaner : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo& test) override {
    ScratchOfTheTest& scratch = scratchOfTheTest();
    std::lock_guard<std::mutex> lock(scratch.mutex);
    const char* keep = std::getenv("KAV_KEEP_SCRATCH");
    const bool failed = test.result() != nullptr && !test.result()->Passed();
    for (const fs::path& dir : scratch.dirs) {
      if (failed && keep != nullptr && std::string(keep) == "1") {
        std::printf("kept scratch directory %s\n", dir.string().c_str());
        continue;
      }
      // With an error code a failed removal does not throw out of the listener.
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
    // Kept directories leave the list too, or the end of the next test would remove them.
    scratch.dirs.clear();
  }
};

// Installed before the test program's main runs; the listener list owns it.
const bool kScratchCleanerInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchCleaner);
  // The value is of no interest; initialising the constant is what runs the Append.
  return true;
}();

}  // namespace

std::string readFile(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, just as an empty file does.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::map<std::string, std::string> filesUnder(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  if (!std::filesystem::exists(dir)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), dir).string()] = readFile(entry.path());
  }
  return files;
}

void writeFile(const fs::path& path, const std::string& contents) {
  // A bare name such as "kav.sav" has an empty parent path, which is no directory to create.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

fs::path scratchDirectory(const std::string& hint) {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running at once apart, and the counter the calls within
  // one: hint "menu" in process 4120 gives "menu-4120-0", then "menu-4120-1".
  fs::path dir = fs::path(KAV_TEST_BIN_DIR) / "scratch" /
                 (hint + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // An earlier process may have had the same id and left its directory behind.
  fs::remove_all(dir);
  fs::create_directories(dir);
  ScratchOfTheTest& scratch = scratchOfTheTest();
  std::lock_guard<std::mutex> lock(scratch.mutex);
  scratch.dirs.push_back(dir);
  return dir;
}

fs::path makeGameDirectory(const std::string& hint, const std::string& tournamentStandIn) {
  fs::path dir = scratchDirectory(hint);
  fs::path game = KAV_GAME_DIR;
  for (const auto& entry : fs::directory_iterator(game)) {
    std::string name = entry.path().filename().string();
    // Saves, screenshots and TEST.DAT stay out, so that a test does not start from what an earlier
    // run left in the game directory.
    if (name == "kavsaves" || name == "screenshots" || name == "TEST.DAT") continue;
    fs::copy(entry.path(), dir / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // Copied after the loop, so that it replaces the real program in the copy alone.
  if (!tournamentStandIn.empty())
    fs::copy_file(tournamentStandIn, dir / "kavtourn.bin", fs::copy_options::overwrite_existing);
  return dir;
}

fs::path makeGameDirectoryWithMenuStandIn(const std::string& hint) {
  fs::path dir = makeGameDirectory(hint);
  fs::copy_file(menuStandIn(), dir / "kavmenu.bin", fs::copy_options::overwrite_existing);
  return dir;
}

std::string testProgram(const std::string& name) { return std::string(KAV_TEST_BIN_DIR) + "/programs/" + name; }
std::string tournamentStandIn() { return testProgram("tourn_stand_in"); }
std::string menuStandIn() { return testProgram("menu_stand_in"); }

void inDirectory(const fs::path& dir, const std::function<void()>& body) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  body();
  fs::current_path(previous);
}

CurrentDirectory::CurrentDirectory(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }

CurrentDirectory::~CurrentDirectory() {
  // The error code keeps a failure from throwing out of the destructor, which would end the
  // program.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

ScratchGameDir::ScratchGameDir() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "kavsave_XXXXXX").string();
  // mkdtemp writes the final name over the six X's, so it needs a writable buffer with a closing
  // null.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
  fs::current_path(path_);
  fs::create_directory("kavsaves");
}

ScratchGameDir::~ScratchGameDir() {
  std::error_code ignored;
  // Goes back first, so that the process is not left standing in a removed directory.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

}  // namespace kav::test
