#pragma once
// The command line of kavstart and of the installed command kavallo: an optional number that
// replaces the speed measurement, a friendly match or a practice innings outside the career, the
// calibration table of the simulated matches, and
// the two questions every command-line program answers, --help and --version. The options are
// one table; a word that looks like an option and is none of them is refused.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/version.h"

namespace kav {

enum class CommandLineAction { Play, ShowUsage, ShowVersion, Friendly, Nets, Simulate, Refused };

// One option: its word, what it asks for, how many words may follow it and, in plain words,
// what they are (said when too few or too many are given).
struct CommandLineOption {
  std::string_view word;
  CommandLineAction action;
  std::size_t fewestWords;
  std::size_t mostWords;
  std::string_view takes;
};

inline constexpr std::array kCommandLineOptions{
    CommandLineOption{"--help", CommandLineAction::ShowUsage, 0, 0, "nothing more"},
    CommandLineOption{"-h", CommandLineAction::ShowUsage, 0, 0, "nothing more"},
    CommandLineOption{"--version", CommandLineAction::ShowVersion, 0, 0, "nothing more"},
    CommandLineOption{"--friendly", CommandLineAction::Friendly, 2, 3, "two teams and, if you like, the overs"},
    CommandLineOption{"--nets", CommandLineAction::Nets, 0, 1, "at most the overs of the innings"},
    CommandLineOption{"--simulate", CommandLineAction::Simulate, 1, 3,
                      "the number of matches and, if you like, --seed and a whole number"},
};

// What the arguments ask for. `words` are the words after the option (for Play, every
// argument: the tail the speed is read from); `problem` says what is wrong when Refused.
struct CommandLine {
  CommandLineAction action = CommandLineAction::Play;
  std::vector<std::string> words;
  std::string problem;
};

// Reads the arguments against the table. A first argument that starts with "-" and is not a
// number is an option: one of the table's, with the number of words it takes, or refused.
CommandLine readCommandLine(const std::vector<std::string>& args);

// The arguments as one command-line tail, separated by blanks.
std::string commandLineTail(const std::vector<std::string>& args);

// The short usage that --help prints.
std::string usageText(std::string_view program);

// The usage of the installed command, kavallo, which starts the game in the player's own game
// directory instead of the current one.
std::string installedUsageText();

}  // namespace kav
