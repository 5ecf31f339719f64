#pragma once
// The launcher's command line: an optional number that replaces the speed measurement, a
// friendly match outside the career, and the two questions every command-line program
// answers, --help and --version.
#include <string>
#include <string_view>
#include <vector>

namespace kav {

inline constexpr std::string_view kVersionText = "2.62";

enum class CommandLineAction { Play, ShowUsage, ShowVersion, Friendly };

// What the arguments ask for: --help or -h shows the usage, --version the version, --friendly
// a friendly match (its teams and overs follow); anything else is the tail of a game start.
CommandLineAction commandLineAction(const std::vector<std::string>& args);

// The arguments as one command-line tail, separated by blanks.
std::string commandLineTail(const std::vector<std::string>& args);

// The short usage that --help prints.
std::string usageText(std::string_view program);

// The usage of the installed command, kavallo, which starts the game in the player's own game
// directory instead of the current one.
std::string installedUsageText();

}  // namespace kav
