#pragma once
// The shipped data in the player's game directory. The programs read the data files and the
// squads in "kavteams" from their current directory; an install keeps them read-only in its data
// directory, and the game directory holds a symbolic link to each one. A link follows the install:
// a newer install's data reaches an existing directory at the next start, and nothing is copied.
// A name the player has made his own (a file of his, or a link to somewhere else) is never
// touched.
#include <map>
#include <string>
#include <vector>

#include "common/platform/host/i_files.h"

namespace kav {

// What an install ships: files by their names in the data directory ("kav.dat",
// "kavteams/westindi.dat") and the directories that hold some of them ("kavteams").
struct ShippedData {
  std::vector<std::string> files;
  std::vector<std::string> directories;
};

// What stands at a name of the game directory.
struct FoundName {
  host::FileKind kind = host::FileKind::Missing;  // as the name itself is (a link is a Link)
  std::string linkTarget;                         // for a Link: its text
  bool linkReaches = false;                       // for a Link: there is something at its end
};

enum class DataAction {
  MakeDirectory,  // a shipped directory the game directory lacks
  Link,           // a shipped file the game directory lacks: link it
  PointAgain,     // a link of the game's to the same file of another install, or one gone: point it here
  RemoveStale,    // a link of the game's to a file no install ships any more, and that is gone
};

struct DataStep {
  DataAction action;
  std::string name;    // in the game directory
  std::string target;  // for Link and PointAgain: the shipped file's path
};

// True when a link's text points at the shipped file `name` of some install: the path ends in
// "kavallo/" + name (the data directory of every install is named kavallo).
bool isGameLink(const std::string& linkTarget, const std::string& name);

// The steps that give the game directory every shipped file of the install in `dataDirectory`.
// `present` holds what stands at the names of the game directory that exist, at its top and in
// its shipped directories. Directories come first, then files, in the order shipped.
std::vector<DataStep> planShippedData(const ShippedData& shipped, const std::string& dataDirectory,
                                      const std::map<std::string, FoundName>& present);

}  // namespace kav
