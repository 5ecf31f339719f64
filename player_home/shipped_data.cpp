#include "player_home/shipped_data.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace kav {

namespace {

// The shipped directory a name lies in, or empty at the top of the game directory.
std::string directoryOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

// Whether a name is one a shipped data file can have: a ".dat" file at the top or in a shipped
// directory. The player's own names (the career's "kavsaves", "scorebook", "screenshots", and
// anything else) never are, whatever their links point to.
bool isDataFileName(const std::string& name) {
  constexpr std::string_view kDataSuffix = ".dat";
  const std::string base = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
  return base.size() > kDataSuffix.size() && base.compare(base.size() - kDataSuffix.size(), kDataSuffix.size(), kDataSuffix) == 0;
}

}  // namespace

bool isGameLink(const std::string& linkTarget, const std::string& name) {
  const std::string tail = "kavallo/" + name;
  if (linkTarget.size() < tail.size()) return false;
  if (linkTarget.compare(linkTarget.size() - tail.size(), tail.size(), tail) != 0) return false;
  // "kavallo" must be a whole name in the path, not the end of another ("notkavallo/").
  const std::size_t before = linkTarget.size() - tail.size();
  return before == 0 || linkTarget[before - 1] == '/';
}

std::vector<DataStep> planShippedData(const ShippedData& shipped, const std::string& dataDirectory,
                                      const std::map<std::string, FoundName>& present) {
  std::vector<DataStep> steps;
  // A shipped directory whose name the player has taken for something else keeps its contents
  // as they are: nothing is linked into it.
  std::set<std::string> usable;
  for (const std::string& dir : shipped.directories) {
    const auto found = present.find(dir);
    if (found == present.end()) {
      steps.push_back({DataAction::MakeDirectory, dir, {}});
      usable.insert(dir);
    } else if (found->second.kind == host::FileKind::Directory) {
      usable.insert(dir);
    }
  }
  for (const std::string& file : shipped.files) {
    const std::string dir = directoryOf(file);
    if (!dir.empty() && usable.count(dir) == 0) continue;
    const std::string target = dataDirectory + "/" + file;
    const auto found = present.find(file);
    if (found == present.end()) {
      steps.push_back({DataAction::Link, file, target});
      continue;
    }
    const FoundName& name = found->second;
    if (name.kind != host::FileKind::Link || name.linkTarget == target) continue;
    if (isGameLink(name.linkTarget, file)) steps.push_back({DataAction::PointAgain, file, target});
  }
  for (const auto& [name, found] : present) {
    if (found.kind != host::FileKind::Link || found.linkReaches) continue;
    if (std::find(shipped.files.begin(), shipped.files.end(), name) != shipped.files.end()) continue;
    const std::string dir = directoryOf(name);
    if (!dir.empty() && usable.count(dir) == 0) continue;
    if (isGameLink(found.linkTarget, name) && isDataFileName(name)) steps.push_back({DataAction::RemoveStale, name, {}});
  }
  return steps;
}

}  // namespace kav
