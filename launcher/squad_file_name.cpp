/*
 * Turns a team's name into the path of its squad file, and ties a complaint about such a name to
 * its place in the team list. Both work on strings and bytes handed in and open no file
 * themselves.
 */
#include "launcher/squad_file_name.h"

#include "common/files/data_files.h"
#include "common/files/game_records.h"
#include "common/files/record_io.h"

namespace kav {

namespace {

constexpr std::size_t kSquadNameLength = 8;

bool isSafeNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::optional<std::string> squadFileName(std::string_view teamName) {
  std::string squad;
  for (char c : teamName) {
    if (c == ' ') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    squad += c;
  }
  // Cut before the check, so a bad character beyond the eighth is dropped, not refused:
  // "westindies" becomes "westindi".
  if (squad.size() > kSquadNameLength) squad.resize(kSquadNameLength);
  if (squad.empty()) return std::nullopt;
  for (char c : squad) {
    if (!isSafeNameCharacter(c)) return std::nullopt;
  }
  return std::string(kSquadDirectory) + "\\" + squad + ".dat";
}

FileError teamListField(const std::string& listBytes, int team, const std::string& what) {
  RecordReader in(kTeamListFile, listBytes);
  std::string name;
  for (int t = 0; t <= team; ++t) {
    // Earlier names are read only to bring the reader to the team's own field; if one fails, its
    // error is returned instead.
    if (!readText(in, name, {"teamName of team #", t}, kMaxTeamNameLength)) return in.error();
  }
  in.reportUnusable({"teamName of team #", team}, what);
  return in.error();
}

}  // namespace kav
