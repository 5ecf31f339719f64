#pragma once
// The name of a team's squad file: the team's name in lower case without blanks, its first eight
// characters, inside "kavteams" with ".dat" behind it ("West Indies" -> "kavteams\westindi.dat").
#include <optional>
#include <string>
#include <string_view>

#include "common/files/file_error.h"

namespace kav {

inline constexpr std::string_view kSquadDirectory = "kavteams";
// The failure code of a name that cannot be a file name ("bad file name").
inline constexpr int kCodeBadName = 64;

// The squad file of a team, or nothing when the name would not name a file inside "kavteams":
// the eight characters kept may be only letters, digits, '-' and '_' (no path separator, no "..",
// nothing the host would read as part of a path), and there must be at least one.
std::optional<std::string> squadFileName(std::string_view teamName);

// The team list's field of team `team` in the bytes of kavteams.dat, as damage of the list with
// its line and field and `what` (for a name that is no team's: a line of garbage).
FileError teamListField(const std::string& listBytes, int team, const std::string& what);

}  // namespace kav
