#include "data/checker/game_data.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "common/files/data_files.h"
#include "common/files/record_io.h"
#include "launcher/squad_file_name.h"

namespace kav::datacheck {

namespace fs = std::filesystem;

namespace {

// The host path of a game name inside the data directory.
fs::path inDirectory(const fs::path& directory, const std::string& gameName) {
  // Game names separate directories with a backslash, so "kavteams\westindi.dat" becomes
  // kavteams/westindi.dat under the directory.
  std::string relative = gameName;
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return directory / relative;
}

// Gives nothing when the file cannot be opened. An empty file gives an empty string instead, and
// so still goes to its reader. Binary mode keeps the line ends as they are stored.
std::optional<std::string> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string placeOf(const FileError& e) {
  std::string where;
  if (e.line > 0) where = "line " + std::to_string(e.line);
  if (!e.field.empty()) where += (where.empty() ? "" : ", ") + e.field;
  return where;
}

// Reads one file with its reader. True when every field of the layout was there (values out of
// range are reported but read, clamped; fields after the layout the reader reports as damage).
bool readFile(const fs::path& directory, const std::string& gameName, DataProblems& problems,
              const std::function<FileError(RecordReader&)>& reader) {
  std::optional<std::string> bytes = readBytes(inDirectory(directory, gameName));
  if (!bytes) {
    report(problems, gameName, "", "file not found");
    return false;
  }
  RecordReader in(gameName, std::move(*bytes));
  FileError e = reader(in);
  if (e)
    report(problems, gameName, placeOf(e),
           e.kind == FileErrorKind::Truncated ? "the file is cut short: " + e.what : e.what);
  return !in.ranOut();
}

}  // namespace

bool GameData::allSquadsRead() const {
  for (bool read : squadRead) {
    if (!read) return false;
  }
  return true;
}

void report(DataProblems& problems, std::string file, std::string where, std::string what) {
  problems.push_back(DataProblem{std::move(file), std::move(where), std::move(what)});
}

GameData loadGameData(const fs::path& directory, DataProblems& problems) {
  GameData data;
  // The list of teams: the programs read nine names and nothing after them.
  data.teamListRead = readFile(directory, std::string(kTeamListFile), problems,
                               [&](RecordReader& in) { return readTeamList(in, data.teams); });
  if (data.teamListRead) {
    std::set<std::string> seen;
    for (int t = 0; t < kTeamCount; ++t) {
      std::optional<std::string> file = squadFileName(data.teams[t].teamName);
      if (!file) {
        report(problems, std::string(kTeamListFile), "team " + std::to_string(t),
               "the name \"" + data.teams[t].teamName + "\" gives no usable squad file name");
        continue;
      }
      if (!seen.insert(*file).second) {
        report(problems, std::string(kTeamListFile), "team " + std::to_string(t),
               "the squad file " + *file + " is also another team's");
        continue;
      }
      data.squadFiles[t] = *file;
      data.squadRead[t] = readFile(directory, *file, problems,
                                   [&](RecordReader& in) { return readSquad(in, data.squads[t]); });
    }
  }
  data.masterRead = readFile(directory, std::string(kMasterStatsFile), problems,
                             [&](RecordReader& in) { return readMasterStats(in, data.master, data.teams); });
  data.matchRead = readFile(directory, std::string(kMatchDataFile), problems,
                            [&](RecordReader& in) { return readMatchData(in, data.match, data.teams); });
  return data;
}

}  // namespace kav::datacheck
