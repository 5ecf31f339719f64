/*
 * Checks the words of a simulation request and plays the matches it asks for, adding them up into
 * one printed table. Reading the request touches neither files nor the generator, so a bad request
 * costs nothing. The run then loads the data into one tournament state, seeds one generator and
 * passes both, with a single tally, through each match in turn, so a match's draws depend on those
 * before it.
 */
#include "tournament/calibration_run.h"

#include <cstdio>
#include <iostream>

#include "common/files/data_files.h"
#include "common/harness/exit_codes.h"
#include "common/platform/host/i_clock.h"
#include "common/platform/host/i_environment.h"
#include "common/platform/host/i_files.h"
#include "common/rules/random_generator.h"
#include "tournament/rules/calibration_table.h"

namespace kav {

namespace {

// A whole number of at most nine digits, or nothing.
std::optional<unsigned long> wholeNumber(const std::string& word) {
  // Nine digits stop at 999999999, which fits even a 32-bit unsigned long, so the sum below cannot
  // overflow. A sign or a space is refused, while leading zeros pass: "007" gives 7.
  if (word.empty() || word.size() > 9) return std::nullopt;
  unsigned long value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value;
}

std::string inDirectory(std::string_view directory, std::string_view file) {
  return directory.empty() ? std::string(file) : host::pathInDirectory(std::string(directory), std::string(file));
}

}  // namespace

std::string readSimulateRequest(const std::vector<std::string>& words, SimulateRequest& request) {
  constexpr const char* kTakes = "the number of matches and, if you like, --seed and a whole number";
  if (words.size() != 1 && words.size() != 3) return "give " + std::string(kTakes);
  const std::optional<unsigned long> matches = wholeNumber(words[0]);
  if (!matches || *matches < 1 || *matches > static_cast<unsigned long>(kMostCalibrationMatches)) {
    return "the number of matches is 1 to " + std::to_string(kMostCalibrationMatches) + ", not \"" + words[0] + "\"";
  }
  request.matches = static_cast<int>(*matches);
  // A request used before must not keep its old seed. On a bad seed the new match count is already
  // stored, so the request counts only when the returned text is empty.
  request.seed.reset();
  if (words.size() == 3) {
    if (words[1] != "--seed") return "give " + std::string(kTakes) + ", not \"" + words[1] + "\"";
    request.seed = wholeNumber(words[2]);
    if (!request.seed) return "the seed is a whole number of up to nine digits, not \"" + words[2] + "\"";
  }
  return {};
}

int runCalibration(const SimulateRequest& request, std::string_view dataDirectory) {
  TournamentState t;
  // The team list goes first because both later loads are handed its teams; the first failure
  // skips the rest and keeps its own message.
  FileError error = loadTeamList(t.save.teams, inDirectory(dataDirectory, kTeamListFile));
  if (error.ok()) error = loadMasterStats(inDirectory(dataDirectory, kMasterStatsFile), t.save.master, t.save.teams);
  if (error.ok()) error = loadMatchData(t.save.match, t.save.teams, inDirectory(dataDirectory, kMatchDataFile));
  if (!error.ok()) {
    std::cerr << "--simulate: " << error.message() << "\n";
    return kExitFailure;
  }
  unsigned long seed = 0;
  if (request.seed) {
    seed = *request.seed;
  } else {
    const host::LocalTime now = host::localTimeNow();
    // Milliseconds since midnight: 01:02:03.5 gives 3723500. Even the day's last, 86399999, has
    // eight digits, so --seed accepts it.
    seed = static_cast<unsigned long>(((now.hour * 60 + now.minute) * 60 + now.second) * 1000 +
                                      static_cast<int>(now.fractionOfSecond * 1000));
  }
  RandomGenerator generator;
  generator.seed(static_cast<double>(seed));
  const RandomDraw random = drawsOf(generator);
  beginCalibration(t.run());

  const bool progress = host::errorOutputIsTerminal();
  // About a hundred updates for large runs: 1000 matches give a step of 10. Below 100 the division
  // would give 0 and break the remainder below, so the step is 1.
  const int step = request.matches >= 100 ? request.matches / 100 : 1;
  CalibrationTally tally;
  // The match's context over the run's sides and fixture, made once: the run stands still.
  MatchContext game = t.matchContext();
  for (int match = 0; match < request.matches; ++match) {
    playCalibrationMatch(t.save, t.selection(), t.run(), game, random, tally);
    if (progress && (match + 1) % step == 0) {
      std::fprintf(stderr, "\r  %d of %d matches played", match + 1, request.matches);
      std::fflush(stderr);
    }
  }
  // Sixty spaces cover the longest progress line.
  if (progress) std::fprintf(stderr, "\r%60s\r", "");
  std::cout << calibrationTableText(tally, t.oversPerInnings(), std::to_string(seed));
  return kExitNormal;
}

}  // namespace kav
