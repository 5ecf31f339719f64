/*
 * Works out directories purely from text: nothing here touches the disk or the environment, so the
 * caller supplies the variables and the command's path, and makes the directories itself. The two
 * public functions are independent of each other and keep no state. One picks the player's
 * directory or explains why there is none; the other steps from the command's directory to the
 * install's parts.
 */
#include "player_home/game_home.h"

#ifndef KAV_PROGRAMS_FROM_BIN
#define KAV_PROGRAMS_FROM_BIN "../libexec/kavallo"
#endif
#ifndef KAV_DATA_FROM_BIN
#define KAV_DATA_FROM_BIN "../share/kavallo"
#endif

namespace kav {

namespace {

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// `relative` taken from `directory`, with its leading ".." steps taken off the directory's end
// (an absolute `relative` stands for itself).
std::string fromDirectory(std::string directory, std::string relative) {
  if (isAbsolute(relative)) return withoutTrailingSlashes(relative);
  directory = withoutTrailingSlashes(directory);
  // Each pass trades one leading ".." for the last name of the directory, and the root stays the
  // root. From "/usr/bin", "../share/kavallo" leaves "/usr" and "share/kavallo", which join as
  // "/usr/share/kavallo".
  while (relative.rfind("../", 0) == 0 || relative == "..") {
    const std::size_t slash = directory.rfind('/');
    directory = slash == 0 || slash == std::string::npos ? std::string("/") : directory.substr(0, slash);
    relative = relative.size() > 3 ? relative.substr(3) : std::string();
  }
  if (relative.empty()) return directory;
  return directory == "/" ? "/" + relative : directory + "/" + relative;
}

}  // namespace

GameHome gameHomeDirectory(const std::string& xdgDataHome, const std::string& home) {
  GameHome found;
  if (isAbsolute(xdgDataHome)) {
    found.directory = withoutTrailingSlashes(xdgDataHome) + "/kavallo";
    // An XDG_DATA_HOME of "/" would otherwise give "//kavallo".
    if (found.directory.rfind("//", 0) == 0) found.directory.erase(0, 1);
    return found;
  }
  if (!isAbsolute(home)) {
    found.problem = "neither XDG_DATA_HOME nor HOME names a directory (as an absolute path) where the career can be kept";
    return found;
  }
  const std::string base = withoutTrailingSlashes(home);
  found.directory = (base == "/" ? std::string() : base) + "/.local/share/kavallo";
  return found;
}

InstalledLayout installedLayout(const std::string& commandPath) {
  const std::size_t slash = commandPath.rfind('/');
  const std::string bin = slash == std::string::npos ? std::string(".")
                          : slash == 0               ? std::string("/")
                                                     : commandPath.substr(0, slash);
  return InstalledLayout{fromDirectory(bin, KAV_PROGRAMS_FROM_BIN), fromDirectory(bin, KAV_DATA_FROM_BIN)};
}

}  // namespace kav
