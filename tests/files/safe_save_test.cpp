// Crash safety of the save set: a save stopped at every step boundary, or killed with SIGKILL at
// random moments while it saves again and again, leaves after recovery the whole old set or the
// whole new set, byte for byte, the previous generation kept beside it included.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/safe_save.h"
#include "common/files/save_set.h"
#include "common/platform/host/i_files.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/save_set_samples.h"

namespace kav {
namespace {

using test::readFile;
using test::writeFile;

// The four save files and the previous generation that the saves keep beside them: both belong
// to the set and change together.
const std::vector<std::string> kSaveFiles = {"user.sav",      "userteam.dat",      "kav.sav",      "kav.pos",
                                             "user.sav.prev", "userteam.dat.prev", "kav.sav.prev", "kav.pos.prev"};

// The four save files as they are on the disk; an absent file is nullopt.
using Snapshot = std::map<std::string, std::optional<std::string>>;

Snapshot snapshot() {
  Snapshot s;
  for (const std::string& name : kSaveFiles) {
    std::string host = "kavsaves/" + name;
    if (std::filesystem::exists(host)) {
      s[name] = readFile(host);
    } else {
      s[name] = std::nullopt;
    }
  }
  return s;
}

void restore(const Snapshot& s) {
  for (const auto& entry : std::filesystem::directory_iterator("kavsaves")) {
    std::filesystem::remove_all(entry.path());
  }
  for (const auto& [name, bytes] : s) {
    if (bytes) writeFile("kavsaves/" + name, *bytes);
  }
}

// Whatever is in "kavsaves" besides the four save files: temporaries, a marker.
std::vector<std::string> leftovers() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("kavsaves")) {
    std::string name = entry.path().filename().string();
    bool isSaveFile = false;
    for (const std::string& s : kSaveFiles) isSaveFile = isSaveFile || s == name;
    if (!isSaveFile) names.push_back(name);
  }
  return names;
}

SaveSetContents sampleSet(int seed) {
  SaveSetContents set;
  set.user = test::sampleUser(seed);
  set.teams = test::sampleTeams(seed);
  set.squad = test::sampleSquad(seed);
  set.master = test::sampleMaster(seed);
  set.position = test::samplePosition(seed);
  set.match = test::sampleMatch(seed);
  return set;
}

// What both programs load from the save set as it stands, with their errors.
struct Loaded {
  SaveSetContents menu;
  std::string menuError;
  SaveSetContents tournament;
  std::string tournamentError;
  bool operator==(const Loaded&) const = default;
};

Loaded loadBoth() {
  Loaded l;
  l.menuError = loadMenuSaveSet(l.menu).message();
  l.tournamentError = loadTournamentSaveSet(l.tournament).message();
  return l;
}

class SafeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory("kavteams");
    writeFile("kavteams.dat", writeTeamList(newSet.teams));
    writeFile("kavmatch.dat", writeMatchData(newSet.match, newSet.teams));
    writeFile("kav.dat", writeMasterStats(newSet.master, newSet.teams));
    writeFile("kavteams/team3.dat", writeSquad(newSet.squad));
    writeFile("kavsaves/user.sav", writeUserRecord(oldSet.user));
    writeFile("kavsaves/userteam.dat", writeSquad(oldSet.squad));
    writeFile("kavsaves/kav.sav", writeMasterStats(oldSet.master, oldSet.teams));
    writeFile("kavsaves/kav.pos", writePosition(oldSet.position, oldSet.teams, oldSet.squad, oldSet.master));
    oldSnapshot = snapshot();
  }
  void TearDown() override { setSaveStepHook({}); }

  test::ScratchGameDir dir;
  SaveSetContents oldSet = sampleSet(0);
  SaveSetContents newSet = sampleSet(1);
  Snapshot oldSnapshot;
};

// One kind of save, from the old set to its new set.
struct SaveOperation {
  const char* name;
  std::function<FileError(const SaveSetContents&)> run;
};

const std::vector<SaveOperation> kOperations = {
    {"tournament save", [](const SaveSetContents& s) { return saveTournamentSaveSet(s); }},
    {"menu save", [](const SaveSetContents& s) { return saveMenuSaveSet(s); }},
    {"new career", [](const SaveSetContents& s) { return saveNewCareer(s.user, "kavteams\\team3.dat"); }},
    {"resumed career", [](const SaveSetContents& s) { return saveResumedCareer(s.user); }},
    {"dismissal", [](const SaveSetContents&) { return deleteUserRecord(); }},
    // The smallest save that needs its commit record: two files go together or not at all.
    {"two files",
     [](const SaveSetContents& s) {
       const std::array<SaveFile, 2> files = {
           SaveFile{std::string(kUserRecordFile), writeUserRecord(s.user), false},
           SaveFile{std::string(kPositionFile), writePosition(s.position, s.teams, s.squad, s.master), false}};
       return commitSaveFiles(files);
     }},
};

TEST_F(SafeSaveTest, SaveStoppedAtEveryStepBoundaryLeavesOldOrNewSet) {
  for (const SaveOperation& op : kOperations) {
    // A save run through: its new set, and where its boundaries and its commit lie.
    restore(oldSnapshot);
    std::vector<std::string> boundaries;
    setSaveStepHook([&](int, std::string_view done) { boundaries.emplace_back(done); });
    ASSERT_TRUE(op.run(newSet).ok()) << op.name;
    setSaveStepHook({});
    Snapshot newSnapshot = snapshot();
    ASSERT_NE(newSnapshot, oldSnapshot) << op.name;
    Loaded newLoaded = loadBoth();
    restore(oldSnapshot);
    Loaded oldLoaded = loadBoth();
    restore(newSnapshot);
    EXPECT_TRUE(leftovers().empty()) << op.name;
    // The commit is the marker or, for a single file, its one rename or deletion.
    int commit = -1;
    for (std::size_t i = 0; i < boundaries.size() && commit < 0; ++i) {
      const std::string& b = boundaries[i];
      if (b.rfind("committed", 0) == 0 || b.rfind("replaced", 0) == 0 || b.rfind("deleted", 0) == 0) {
        commit = static_cast<int>(i);
      }
    }
    ASSERT_GE(commit, 1) << op.name;

    for (int stop = 0; stop < static_cast<int>(boundaries.size()); ++stop) {
      restore(oldSnapshot);
      const int code = test::exitCodeInChild(".", [&] {
        setSaveStepHook([stop](int boundary, std::string_view) {
          if (boundary == stop) ::_exit(0);
        });
        op.run(newSet);
        return 3;  // the stop was never reached
      });
      ASSERT_EQ(code, 0) << op.name << " stop " << stop;
      FileError recovered = recoverSaveSet();
      ASSERT_TRUE(recovered.ok()) << recovered.message();
      const Snapshot& expected = stop < commit ? oldSnapshot : newSnapshot;
      EXPECT_EQ(snapshot(), expected) << op.name << ": stopped after " << boundaries[stop];
      EXPECT_TRUE(leftovers().empty()) << op.name << ": stopped after " << boundaries[stop];
      // What the programs load is then the old or the new contents too.
      Loaded loaded = loadBoth();
      EXPECT_EQ(loaded, stop < commit ? oldLoaded : newLoaded) << op.name << " stop " << stop;
    }
  }
}

TEST_F(SafeSaveTest, AFileCallFailingAtEveryStepOfASaveIsToldTruthfully) {
  // Each save with its n-th file call failing once (EIO, ENOSPC), for every n: a save that says
  // it failed before its commit leaves the old set; one that succeeds, or says it committed,
  // leaves the new set once the next start's recovery has run.
  for (const SaveOperation& op : kOperations) {
    restore(oldSnapshot);
    ASSERT_TRUE(op.run(newSet).ok()) << op.name;
    const Snapshot newSnapshot = snapshot();
    for (int error : {EIO, ENOSPC}) {
      int failures = 0;
      for (int n = 1;; ++n) {
        restore(oldSnapshot);
        const long long callsBefore = host::countedFileCalls();
        host::failFileCallOnce(n, error);
        const FileError e = op.run(newSet);
        const bool reached = host::countedFileCalls() - callsBefore >= n;
        host::failFileCallOnce(0, 0);
        if (!reached) break;
        ++failures;
        ASSERT_TRUE(recoverSaveSet().ok());
        const std::string what = std::string(op.name) + ", call " + std::to_string(n) + " failing: " + e.message();
        // The set is the new one or the old one; beside it the previous generation the save
        // keeps, or (when the set before it could not be read) the one it had.
        const Snapshot now = snapshot();
        const Snapshot& expected = e.ok() || e.committed ? newSnapshot : oldSnapshot;
        bool asExpected = true;
        for (const auto& [name, bytes] : now) {
          const bool previous = name.size() > 5 && name.substr(name.size() - 5) == ".prev";
          const bool same = bytes == expected.at(name) || (previous && bytes == oldSnapshot.at(name));
          asExpected = asExpected && same;
          EXPECT_TRUE(same) << what << ": " << name << " is neither as the save leaves it nor as it was";
        }
        if (!e.ok() && !e.committed) {
          EXPECT_TRUE(isPassingFault(e)) << what;
        }
        if (!asExpected) break;
        EXPECT_TRUE(leftovers().empty()) << what;
      }
      EXPECT_GT(failures, 3) << op.name;
    }
  }
}

TEST_F(SafeSaveTest, SaveKilledAtRandomMomentsLeavesOldOrNewSet) {
  // The new set of a tournament save; the old one is the tournament save of the old contents.
  // Each keeps the other as its previous generation once the two have taken turns.
  ASSERT_TRUE(saveTournamentSaveSet(newSet).ok());
  ASSERT_TRUE(saveTournamentSaveSet(oldSet).ok());
  ASSERT_TRUE(saveTournamentSaveSet(newSet).ok());
  Snapshot b = snapshot();
  ASSERT_TRUE(saveTournamentSaveSet(oldSet).ok());
  Snapshot a = snapshot();
  ASSERT_NE(a, b);

  // The kills are paced by the child's own progress, not by the clock alone: the child reports each
  // save it completes through a pipe, the parent waits for none or one of them and then kills after
  // a random part of a measured save's time. On a loaded machine the saves slow down and the
  // delays with them, so the kills still land before, inside and after a save.
  auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 10; ++i) saveTournamentSaveSet(i % 2 == 0 ? newSet : oldSet);
  long saveMicros = static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count() /
      10);
  restore(a);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delayMicros(0, 2 * saveMicros + 1);
  std::uniform_int_distribution<int> savesToWaitFor(0, 1);
  int sawOld = 0;
  int sawNew = 0;
  int interrupted = 0;
  bool onDiskIsNew = false;  // the setup ends with the old contents saved
  for (int round = 0; round < 300; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      // Turn and turn about from the set on the disk, so that each save keeps the other.
      const SaveSetContents& first = onDiskIsNew ? oldSet : newSet;
      const SaveSetContents& second = onDiskIsNew ? newSet : oldSet;
      const char done = 's';
      for (;;) {
        saveTournamentSaveSet(first);
        (void)!::write(progress[1], &done, 1);
        saveTournamentSaveSet(second);
        (void)!::write(progress[1], &done, 1);
      }
    }
    ::close(progress[1]);
    for (int waited = savesToWaitFor(random); waited > 0; --waited) {
      char done = 0;
      ASSERT_EQ(::read(progress[0], &done, 1), 1);
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (!leftovers().empty()) ++interrupted;
    FileError recovered = recoverSaveSet();
    ASSERT_TRUE(recovered.ok()) << recovered.message();
    Snapshot now = snapshot();
    bool isOld = now == a;
    bool isNew = now == b;
    ASSERT_TRUE(isOld || isNew) << "round " << round << ": a mixed or damaged save set";
    ASSERT_TRUE(leftovers().empty());
    onDiskIsNew = isNew;
    sawOld += isOld ? 1 : 0;
    sawNew += isNew ? 1 : 0;
    SaveSetContents loaded;
    FileError e = loadTournamentSaveSet(loaded);
    ASSERT_TRUE(e.ok()) << e.message();
  }
  std::printf("old set %d, new set %d, kills inside a save %d\n", sawOld, sawNew, interrupted);
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  EXPECT_GT(interrupted, 0) << "some kills must land inside a save";
}

TEST_F(SafeSaveTest, RecoveryFinishesACommittedSaveAndDiscardsAnUncommittedOne) {
  std::string newPos = writePosition(newSet.position, newSet.teams, newSet.squad, newSet.master);
  std::string newUser = writeUserRecord(newSet.user);

  // Temporaries without a marker: the save never committed.
  writeFile("kavsaves/kav.pos.new", newPos);
  writeFile("kavsaves/user.sav.new", newUser.substr(0, 5));
  ASSERT_TRUE(recoverSaveSet().ok());
  EXPECT_EQ(snapshot(), oldSnapshot);
  EXPECT_TRUE(leftovers().empty());

  // A marker with one file already renamed and one still waiting: finished.
  writeFile("kavsaves/kav.pos", newPos);
  writeFile("kavsaves/user.sav.new", newUser);
  writeFile("kavsaves/commit.kav",
                "\"KAVALLO SAVE SET\",3\r\n\"user.sav\",\"replace\"\r\n\"kav.pos\",\"replace\"\r\n"
                "\"userteam.dat\",\"delete\"\r\n");
  ASSERT_TRUE(recoverSaveSet().ok());
  Snapshot expected = oldSnapshot;
  expected["kav.pos"] = newPos;
  expected["user.sav"] = newUser;
  expected["userteam.dat"] = std::nullopt;
  EXPECT_EQ(snapshot(), expected);
  EXPECT_TRUE(leftovers().empty());

  // A marker that is not whole, or names a file outside the save directory, commits nothing.
  restore(oldSnapshot);
  for (const std::string& marker : {std::string("\"KAVALLO SAVE SET\",2\r\n\"user.sav\",\"replace\"\r\n"),
                                   std::string("\"KAVALLO SAVE SET\",1\r\n\"../kav.dat\",\"delete\"\r\n"),
                                   std::string("garbage")}) {
    writeFile("kavsaves/user.sav.new", newUser);
    writeFile("kavsaves/commit.kav", marker);
    ASSERT_TRUE(recoverSaveSet().ok());
    EXPECT_EQ(snapshot(), oldSnapshot) << marker;
    EXPECT_TRUE(leftovers().empty()) << marker;
    EXPECT_TRUE(std::filesystem::exists("kav.dat"));
  }
}

TEST_F(SafeSaveTest, FailureBeforeTheCommitLeavesTheOldSet) {
  // Without "kavsaves" there is nowhere to write: path not found, and nothing is created.
  std::filesystem::remove_all("kavsaves");
  FileError e = saveMenuSaveSet(newSet);
  EXPECT_EQ(e.code, kCodePathNotFound);
  EXPECT_EQ(e.file, "kavsaves\\user.sav");
  EXPECT_FALSE(std::filesystem::exists("kavsaves"));

  // A temporary name that cannot be created (a directory stands there).
  std::filesystem::create_directory("kavsaves");
  restore(oldSnapshot);
  std::filesystem::create_directory("kavsaves/kav.sav.new");
  e = saveTournamentSaveSet(newSet);
  EXPECT_FALSE(e.ok());
  EXPECT_NE(e.message().find("kavsaves\\kav.sav"), std::string::npos) << e.message();
  EXPECT_EQ(snapshot(), oldSnapshot);
}

TEST_F(SafeSaveTest, OnlyPlainNamesInsideTheSaveDirectory) {
  const std::vector<std::string> bad = {"kav.dat", "kavsaves\\..\\kav.dat", "kavsaves\\sub\\x.sav",
                                        "kavsaves\\x.new", "kavsaves\\commit.kav", "kavsaves\\"};
  for (const std::string& name : bad) {
    const std::array<SaveFile, 1> files = {SaveFile{name, "x\r\n", false}};
    FileError e = commitSaveFiles(files);
    EXPECT_EQ(e.code, kCodeBadFileName) << name;
  }
  const std::array<SaveFile, 2> twice = {SaveFile{"kavsaves\\kav.pos", "1", false},
                                         SaveFile{"kavsaves\\kav.pos", "2", false}};
  EXPECT_EQ(commitSaveFiles(twice).code, kCodeBadFileName);
  EXPECT_EQ(snapshot(), oldSnapshot);
}

TEST(FileErrorTest, PlatformFailuresMapToTheLaunchersCodes) {
  test::ScratchGameDir dir;
  struct CodeCase {
    int err;
    int code;
  };
  const std::vector<CodeCase> cases = {{ENOSPC, 61}, {EROFS, 70}, {EACCES, 70}, {EPERM, 70},
                                       {EEXIST, 75}, {EIO, 57},   {ENOTDIR, 76}};
  for (const CodeCase& c : cases) {
    FileError e = platformError(c.err, "kavsaves\\kav.pos", "writing it");
    EXPECT_EQ(e.code, c.code) << c.err;
    EXPECT_EQ(e.file, "kavsaves\\kav.pos");
  }
  EXPECT_EQ(platformError(ENOENT, "kavsaves\\kav.pos", "opening it").code, kCodeFileNotFound);
  EXPECT_EQ(platformError(ENOENT, "nodir\\kav.pos", "opening it").code, kCodePathNotFound);
}

}  // namespace
}  // namespace kav
