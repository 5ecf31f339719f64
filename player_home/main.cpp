// kavallo: the command a player runs when the game is installed. It finds the player's game
// directory (made on the first start), takes its lock so that one game at a time plays the career
// kept there, gives it the shipped data, "kavsaves" and "screenshots", and starts kavstart in it
// with the arguments passed on. The launcher, the career menu and the tournament then find
// everything in their current directory, as they do in the build's game directory.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/platform/host/i_environment.h"
#include "common/platform/host/i_files.h"
#include "common/platform/host/i_lock.h"
#include "common/platform/host/i_process.h"
#include "common/files/data_files.h"
#include "launcher/command_line.h"
#include "launcher/friendly_request.h"
#include "tournament/practice_innings.h"
#include "tournament/calibration_run.h"
#include "player_home/game_home.h"
#include "player_home/shipped_data.h"

namespace {

using kav::host::FileKind;

constexpr const char* kLockFile = "kavallo.lock";

int refuse(const std::string& message) {
  std::fprintf(stderr, "kavallo: %s\n", message.c_str());
  return 1;
}

// A command line kavallo cannot play: said with its own usage, before anything is made.
int refuseCommandLine(const std::string& problem) {
  std::fprintf(stderr, "kavallo: %s\n%s", problem.c_str(), kav::installedUsageText().c_str());
  return 1;
}

std::string failure(const std::string& doing, const std::string& path, int error) {
  return doing + " " + path + ": " + std::strerror(error);
}

// The files and directories of the install's data directory, one level into each directory.
bool listShipped(const std::string& dataDirectory, kav::ShippedData& shipped) {
  std::vector<std::string> names;
  if (kav::host::listDirectory(dataDirectory, names)) return false;
  for (const std::string& name : names) {
    const std::string path = kav::host::pathInDirectory(dataDirectory, name);
    FileKind kind = FileKind::Missing;
    if (kav::host::lookAtFile(path, kind)) return false;
    if (kind == FileKind::Regular) {
      shipped.files.push_back(name);
    } else if (kind == FileKind::Directory) {
      shipped.directories.push_back(name);
      std::vector<std::string> inside;
      if (kav::host::listDirectory(path, inside)) return false;
      for (const std::string& file : inside) {
        FileKind inner = FileKind::Missing;
        if (kav::host::lookAtFile(kav::host::pathInDirectory(path, file), inner)) return false;
        if (inner == FileKind::Regular) shipped.files.push_back(name + "/" + file);
      }
    }
  }
  return true;
}

// What stands at a name. A name that cannot be looked at is taken as something of the player's
// (an Other that is never touched), and a link whose end cannot be looked at as one that reaches.
kav::FoundName look(const std::string& path) {
  kav::FoundName found;
  if (kav::host::lookAtName(path, found.kind)) {
    found.kind = FileKind::Other;
    return found;
  }
  if (found.kind == FileKind::Link) {
    (void)kav::host::readLinkTarget(path, found.linkTarget);
    FileKind end = FileKind::Missing;
    found.linkReaches = kav::host::lookAtFile(path, end) || end != FileKind::Missing;
  }
  return found;
}

// What stands in the game directory at its top and in the shipped directories.
std::map<std::string, kav::FoundName> presentNames(const std::string& home, const kav::ShippedData& shipped) {
  std::map<std::string, kav::FoundName> present;
  std::vector<std::string> names;
  (void)kav::host::listDirectory(home, names);
  for (const std::string& name : names) present[name] = look(kav::host::pathInDirectory(home, name));
  for (const std::string& dir : shipped.directories) {
    FileKind kind = FileKind::Missing;
    if (kav::host::lookAtName(kav::host::pathInDirectory(home, dir), kind) || kind != FileKind::Directory) continue;
    std::vector<std::string> inside;
    (void)kav::host::listDirectory(kav::host::pathInDirectory(home, dir), inside);
    for (const std::string& name : inside) {
      present[dir + "/" + name] = look(kav::host::pathInDirectory(home, dir + "/" + name));
    }
  }
  return present;
}

// Carries out one step; an empty text when it was done, else what failed.
std::string carryOut(const std::string& home, const kav::DataStep& step) {
  const std::string path = kav::host::pathInDirectory(home, step.name);
  switch (step.action) {
    case kav::DataAction::MakeDirectory:
      if (kav::host::FileOutcome made = kav::host::makeDirectory(path)) return failure("cannot make", path, made.error);
      return {};
    case kav::DataAction::Link:
      if (kav::host::FileOutcome made = kav::host::makeSymbolicLink(step.target, path)) {
        return failure("cannot link", path, made.error);
      }
      return {};
    case kav::DataAction::PointAgain: {
      // The new link is made beside the old one and renamed over it: the name is never missing.
      const std::string fresh = path + ".new";
      (void)kav::host::removeFile(fresh);
      if (kav::host::FileOutcome made = kav::host::makeSymbolicLink(step.target, fresh)) {
        return failure("cannot link", fresh, made.error);
      }
      if (kav::host::FileOutcome moved = kav::host::replaceFile(fresh, path)) {
        (void)kav::host::removeFile(fresh);
        return failure("cannot replace", path, moved.error);
      }
      return {};
    }
    case kav::DataAction::RemoveStale:
      if (kav::host::FileOutcome removed = kav::host::removeFile(path)) {
        return failure("cannot remove", path, removed.error);
      }
      return {};
  }
  return {};
}

// A key script or dump directory named relative to where the player started keeps meaning the
// same file once the game runs in its own directory.
void keepHarnessPathsWhereTheyWere() {
  for (const char* name : {"KAV_KEYS", "KAV_DUMP"}) {
    const std::string value = kav::host::environmentValue(name);
    if (!value.empty() && value.front() != '/') kav::host::setEnvironmentValue(name, kav::host::absolutePath(value));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const kav::CommandLine line = kav::readCommandLine(args);
  switch (line.action) {
    case kav::CommandLineAction::ShowUsage:
      std::fputs(kav::installedUsageText().c_str(), stdout);
      return 0;
    case kav::CommandLineAction::ShowVersion:
      std::printf("%s\n", std::string(kav::kVersionText).c_str());
      return 0;
    case kav::CommandLineAction::Refused:
      return refuseCommandLine(line.problem);
    case kav::CommandLineAction::Nets: {  // kavstart plays it; its overs are checked here first
      kav::NetsRequest request;
      if (std::string error = kav::readNetsRequest(line.words, request); !error.empty()) {
        return refuseCommandLine("--nets: " + error);
      }
      break;
    }
    case kav::CommandLineAction::Friendly:  // kavstart plays it, in the player's game directory
    case kav::CommandLineAction::Simulate:  // played here, from the installed data
    case kav::CommandLineAction::Play:
      break;
  }

  const std::string self = kav::host::runningProgramPath();
  if (self.empty()) return refuse("cannot tell where this program is installed");
  const kav::InstalledLayout layout = kav::installedLayout(self);
  if (line.action == kav::CommandLineAction::Simulate) {
    // Nothing of the player's is made or read: the table comes from the installed data alone.
    kav::SimulateRequest request;
    const std::string error = kav::readSimulateRequest(line.words, request);
    if (!error.empty()) return refuseCommandLine("--simulate: " + error);
    return kav::runCalibration(request, layout.dataDirectory);
  }
  if (line.action == kav::CommandLineAction::Friendly) {
    // The teams are checked against the installed team list, before the game directory is made.
    kav::FriendlyRequest request;
    const std::string error = kav::checkFriendlyRequest(
        kav::host::pathInDirectory(layout.dataDirectory, std::string(kav::kTeamListFile)), line.words, request);
    if (!error.empty()) return refuseCommandLine("--friendly: " + error);
  }

  const kav::GameHome home = kav::gameHomeDirectory(kav::host::environmentValue("XDG_DATA_HOME"),
                                                    kav::host::environmentValue("HOME"));
  if (home.directory.empty()) return refuse(home.problem);
  if (kav::host::FileOutcome made = kav::host::makeDirectories(home.directory)) {
    return refuse(failure("cannot make the game directory", home.directory, made.error));
  }

  const kav::host::LockOutcome lock =
      kav::host::holdLockThroughHandOvers(kav::host::pathInDirectory(home.directory, kLockFile));
  if (lock.state == kav::host::LockState::HeldElsewhere) {
    return refuse("KAVALLO is already running with the career in " + home.directory +
                  "; one game at a time plays a career. End the other game first.");
  }
  if (lock.state == kav::host::LockState::Failed) {
    return refuse(failure("cannot lock the game directory", home.directory, lock.error));
  }

  kav::ShippedData shipped;
  if (!listShipped(layout.dataDirectory, shipped)) {
    return refuse("the game's data is not installed in " + layout.dataDirectory);
  }
  for (const kav::DataStep& step :
       kav::planShippedData(shipped, layout.dataDirectory, presentNames(home.directory, shipped))) {
    if (std::string failed = carryOut(home.directory, step); !failed.empty()) return refuse(failed);
  }
  for (const char* dir : {"kavsaves", "screenshots"}) {
    const std::string path = kav::host::pathInDirectory(home.directory, dir);
    // A player's link to a career kept elsewhere (a drive) that is not there now is left as it
    // is: an empty directory in its place would hide the career when the drive is back.
    const kav::FoundName found = look(path);
    if (found.kind == FileKind::Link && !found.linkReaches) {
      return refuse(path + " links to " + found.linkTarget +
                    ", which is not there (a drive not plugged in?); nothing was changed. Make it reachable, then start again.");
    }
    if (kav::host::FileOutcome made = kav::host::makeDirectories(path)) {
      return refuse(failure("cannot make", path, made.error));
    }
  }

  keepHarnessPathsWhereTheyWere();
  if (int error = kav::host::changeDirectory(home.directory)) {
    return refuse(failure("cannot enter the game directory", home.directory, error));
  }
  std::vector<std::string> launcherArgs{"kavstart"};
  launcherArgs.insert(launcherArgs.end(), args.begin(), args.end());
  const std::string launcher = kav::host::pathInDirectory(layout.programDirectory, "kavstart");
  const int error = kav::host::replaceProcess(launcher, launcherArgs);
  return refuse(failure("cannot start", launcher, error));
}
