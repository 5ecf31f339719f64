#pragma once
// `--simulate N [--seed S]`: the game's calibration table printed for N simulated World Cup
// matches between the shipped sides, from the data files of a directory, with no window, no
// key and nothing written. A progress line goes to the error output when it is a terminal.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct SimulateRequest {
  int matches = 0;
  std::optional<unsigned long> seed;  // the time of day's when not given
};

inline constexpr int kMostCalibrationMatches = 1000000;

// The words after --simulate: N (1 to 1000000), then, if you like, --seed and a whole number.
// Empty when they can be played, otherwise what is wrong, in the player's words.
std::string readSimulateRequest(const std::vector<std::string>& words, SimulateRequest& request);

// Plays the matches with the data files of `dataDirectory` (the game's file names under it)
// and prints the table on the standard output. Returns the program's exit code: 0, or 1 when a
// data file cannot be read (said on the error output).
int runCalibration(const SimulateRequest& request, std::string_view dataDirectory);

}  // namespace kav
