// kavstart: the program the player starts.
#include <cstdio>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"
#include "launcher/command_line.h"
#include "launcher/friendly_request.h"
#include "launcher/launcher_flow.h"
#include "launcher/squad_file_name.h"
#include "tournament/calibration_run.h"
#include "tournament/friendly_match.h"
#include "tournament/practice_innings.h"

namespace {

// Only reports the problem and yields the exit code; it doesn't end the process, so a caller has
// to return its result or the run would go on.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "kavstart: %s\n%s", problem.c_str(), kav::usageText("kavstart").c_str());
  return kav::kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is answered, or refused, before any window opens.
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // `args` starts after the program name; with an argc of 0 it is simply empty.
  const kav::CommandLine line = kav::readCommandLine(args);
  // Each case but Play returns from main, so nothing but Play reaches the launcher below the
  // switch.
  switch (line.action) {
    case kav::CommandLineAction::ShowUsage:
      std::fputs(kav::usageText("kavstart").c_str(), stdout);
      return 0;
    case kav::CommandLineAction::ShowVersion:
      std::printf("%s\n", std::string(kav::kVersionText).c_str());
      return 0;
    case kav::CommandLineAction::Refused:
      return refuse(line.problem);
    case kav::CommandLineAction::Friendly: {
      kav::FriendlyRequest request;
      // An empty string means the words were accepted and `request` may be used.
      const std::string error = kav::checkFriendlyRequest(kav::kTeamListFile, line.words, request);
      if (!error.empty()) return refuse("--friendly: " + error);
      // `request` is a local of this case captured by reference, so it has to stay in scope until
      // runGameProgram returns.
      return kav::runGameProgram(argc, argv, [&request](kav::ScreenServices& s, const std::vector<std::string>&) {
        kav::runFriendlyMatch(s, request);
      });
    }
    case kav::CommandLineAction::Nets: {
      kav::NetsRequest request;
      if (std::string error = kav::readNetsRequest(line.words, request); !error.empty()) return refuse("--nets: " + error);
      kav::Teams teams{};
      if (kav::FileError e = kav::loadTeamList(teams)) return refuse("--nets: " + e.message());
      // Entry i belongs to team i of the list. A name that gives no squad file leaves an empty
      // string there rather than refusing the run.
      for (std::size_t i = 0; i < teams.size(); ++i) request.squadFiles[i] = kav::squadFileName(teams[i].teamName).value_or("");
      return kav::runGameProgram(argc, argv, [&request](kav::ScreenServices& s, const std::vector<std::string>&) {
        kav::runPracticeInnings(s, request);
      });
    }
    case kav::CommandLineAction::Simulate: {
      kav::SimulateRequest request;
      const std::string error = kav::readSimulateRequest(line.words, request);
      if (!error.empty()) return refuse("--simulate: " + error);
      // Called directly, without runGameProgram, so this path is handed no ScreenServices.
      return kav::runCalibration(request, "");
    }
    case kav::CommandLineAction::Play:
      break;
  }
  // The whole command line is passed on, since runLauncher takes a speed from its tail.
  return kav::runGameProgram(argc, argv, kav::runLauncher);
}
