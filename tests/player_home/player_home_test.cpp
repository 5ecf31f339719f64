// The installed command's rules: where the player's game directory is, where the install's parts
// lie from the command, which steps give a game directory the shipped data while leaving the
// player's own files alone, and the lock that keeps a second game off a career.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "common/platform/host/i_lock.h"
#include "player_home/game_home.h"
#include "player_home/shipped_data.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

using host::FileKind;

TEST(GameHomeTest, TheDataDirectoryOfTheHomeOrOfXdgDataHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* directory;  // empty: none
  };
  const std::vector<Case> cases = {
      {"", "/home/pip", "/home/pip/.local/share/kavallo"},
      {"", "/home/pip/", "/home/pip/.local/share/kavallo"},
      {"/data/pip", "/home/pip", "/data/pip/kavallo"},
      {"/data/pip//", "/home/pip", "/data/pip/kavallo"},
      {"/", "/home/pip", "/kavallo"},
      {"", "/", "/.local/share/kavallo"},
      // A relative XDG_DATA_HOME means nothing wherever the game starts: the home's is used.
      {"data", "/home/pip", "/home/pip/.local/share/kavallo"},
      {"", "", ""},
      {"", "home/pip", ""},
      {"data", "", ""},
  };
  for (const Case& c : cases) {
    const GameHome found = gameHomeDirectory(c.xdg, c.home);
    EXPECT_EQ(found.directory, c.directory) << "XDG_DATA_HOME=" << c.xdg << " HOME=" << c.home;
    EXPECT_EQ(found.problem.empty(), !found.directory.empty()) << c.xdg << " " << c.home;
  }
}

TEST(GameHomeTest, TheProgramsAndTheDataLieBesideTheCommandsDirectory) {
  struct Case {
    const char* command;
    const char* programs;
    const char* data;
  };
  for (const Case& c : {Case{"/usr/bin/kavallo", "/usr/libexec/kavallo", "/usr/share/kavallo"},
                        Case{"/usr/games/kavallo", "/usr/libexec/kavallo", "/usr/share/kavallo"},
                        Case{"/tmp/p/bin/kavallo", "/tmp/p/libexec/kavallo", "/tmp/p/share/kavallo"},
                        Case{"/bin/kavallo", "/libexec/kavallo", "/share/kavallo"}}) {
    const InstalledLayout layout = installedLayout(c.command);
    EXPECT_EQ(layout.programDirectory, c.programs) << c.command;
    EXPECT_EQ(layout.dataDirectory, c.data) << c.command;
  }
}

TEST(ShippedDataTest, AGameLinkEndsInTheShippedNameOfADataDirectoryNamedKavallo) {
  struct Case {
    const char* target;
    const char* name;
    bool game;
  };
  for (const Case& c : {Case{"/usr/share/kavallo/kav.dat", "kav.dat", true},
                        Case{"/opt/old/share/kavallo/kavteams/india.dat", "kavteams/india.dat", true},
                        Case{"kavallo/kav.dat", "kav.dat", true},
                        Case{"/usr/share/kavallo/kav.dat", "kavmatch.dat", false},
                        Case{"/home/pip/mods/kav.dat", "kav.dat", false},
                        Case{"/home/pip/notkavallo/kav.dat", "kav.dat", false},
                        Case{"/usr/share/kavallo/india.dat", "kavteams/india.dat", false}}) {
    EXPECT_EQ(isGameLink(c.target, c.name), c.game) << c.target << " for " << c.name;
  }
}

// The install ships two files at the top and two squads.
ShippedData sampleShipped() {
  return ShippedData{{"kav.dat", "kavteams.dat", "kavteams/india.dat", "kavteams/westindi.dat"}, {"kavteams"}};
}
constexpr const char* kData = "/usr/share/kavallo";

FoundName link(const std::string& target, bool reaches = true) {
  FoundName found;
  found.kind = FileKind::Link;
  found.linkTarget = target;
  found.linkReaches = reaches;
  return found;
}
FoundName of(FileKind kind) {
  FoundName found;
  found.kind = kind;
  return found;
}

// The steps as "action name" texts, which read as a list in a failure.
std::vector<std::string> stepTexts(const std::vector<DataStep>& steps) {
  std::vector<std::string> out;
  for (const DataStep& step : steps) {
    switch (step.action) {
      case DataAction::MakeDirectory: out.push_back("make " + step.name); break;
      case DataAction::Link: out.push_back("link " + step.name + " " + step.target); break;
      case DataAction::PointAgain: out.push_back("again " + step.name + " " + step.target); break;
      case DataAction::RemoveStale: out.push_back("remove " + step.name); break;
    }
  }
  return out;
}

// Every shipped name linked to this install, and `changes` over it.
std::map<std::string, FoundName> linkedHome(const std::map<std::string, FoundName>& changes = {}) {
  std::map<std::string, FoundName> present = {{"kavteams", of(FileKind::Directory)}, {"kavsaves", of(FileKind::Directory)}};
  for (const std::string& file : sampleShipped().files) present[file] = link(std::string(kData) + "/" + file);
  for (const auto& [name, found] : changes) present[name] = found;
  return present;
}

TEST(ShippedDataTest, TheStepsForEachStateOfAGameDirectory) {
  struct Case {
    const char* what;
    std::map<std::string, FoundName> present;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"a new game directory",
       {},
       {"make kavteams", "link kav.dat /usr/share/kavallo/kav.dat",
        "link kavteams.dat /usr/share/kavallo/kavteams.dat",
        "link kavteams/india.dat /usr/share/kavallo/kavteams/india.dat",
        "link kavteams/westindi.dat /usr/share/kavallo/kavteams/westindi.dat"}},
      {"every link in place", linkedHome(), {}},
      {"links of an install elsewhere, there or gone",
       linkedHome({{"kav.dat", link("/usr/local/share/kavallo/kav.dat")},
                   {"kavteams/india.dat", link("/opt/old/share/kavallo/kavteams/india.dat", false)}}),
       {"again kav.dat /usr/share/kavallo/kav.dat",
        "again kavteams/india.dat /usr/share/kavallo/kavteams/india.dat"}},
      {"the player's own files and links are kept",
       linkedHome({{"kav.dat", of(FileKind::Regular)},
                   {"kavteams.dat", link("/home/pip/mods/teams.dat")},
                   {"kavteams/india.dat", link("/home/pip/gone.dat", false)}}),
       {}},
      {"a squad no install ships any more",
       linkedHome({{"kavteams/zimbabwe.dat", link("/usr/share/kavallo/kavteams/zimbabwe.dat", false)},
                   {"kavteams/mine.dat", of(FileKind::Regular)},
                   {"kavteams/kenya.dat", link("/usr/local/share/kavallo/kavteams/kenya.dat", true)},
                   {"kavteams/gone.dat", link("/home/pip/gone.dat", false)}}),
       {"remove kavteams/zimbabwe.dat"}},
      // A career kept on a drive that is not plugged in: its links end in a directory named
      // kavallo too, and are the player's all the same.
      {"the player's dangling links to a career kept elsewhere",
       linkedHome({{"kavsaves", link("/media/stick/kavallo/kavsaves", false)},
                   {"scorebook", link("/media/stick/kavallo/scorebook", false)},
                   {"screenshots", link("/media/stick/kavallo/screenshots", false)},
                   {"user.sav", link("/media/stick/kavallo/user.sav", false)}}),
       {}},
      {"a squad directory that the player made a file of",
       {{"kavteams", of(FileKind::Regular)}},
       {"link kav.dat /usr/share/kavallo/kav.dat", "link kavteams.dat /usr/share/kavallo/kavteams.dat"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stepTexts(planShippedData(sampleShipped(), kData, c.present)), c.steps) << c.what;
  }
  // A squad added to the install reaches a directory that has the others.
  std::map<std::string, FoundName> older = linkedHome();
  older.erase("kavteams/westindi.dat");
  EXPECT_EQ(stepTexts(planShippedData(sampleShipped(), kData, older)),
            std::vector<std::string>{"link kavteams/westindi.dat /usr/share/kavallo/kavteams/westindi.dat"});
}

TEST(GameLockTest, OneHolderAtATimeAndFreeOnceTheHolderHasEnded) {
  test::ScratchGameDir dir;
  const std::string lock = (dir.path() / "kavallo.lock").string();
  // A holder that ends (as a program that has finished or was killed) leaves the lock free.
  EXPECT_EQ(test::exitCodeInChild(dir.path(), [&] {
              return host::holdLockThroughHandOvers(lock).state == host::LockState::Held ? 0 : 1;
            }),
            0);
  const host::LockOutcome held = host::holdLockThroughHandOvers(lock);
  ASSERT_EQ(held.state, host::LockState::Held);
  // Another program meanwhile finds it held, at once.
  EXPECT_EQ(test::exitCodeInChild(dir.path(), [&] {
              return host::holdLockThroughHandOvers(lock).state == host::LockState::HeldElsewhere ? 0 : 1;
            }),
            0);
  // A lock file that cannot be made is a failure with its reason.
  const host::LockOutcome nowhere = host::holdLockThroughHandOvers((dir.path() / "none" / "kavallo.lock").string());
  EXPECT_EQ(nowhere.state, host::LockState::Failed);
  EXPECT_EQ(nowhere.error, ENOENT);
}

}  // namespace
}  // namespace kav
