// kavstart: the program the player starts.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"
#include "launcher/command_line.h"
#include "launcher/launcher_flow.h"
#include "launcher/squad_file_name.h"
#include "tournament/friendly_match.h"

int main(int argc, char** argv) {
  // --help and --version answer without opening a window.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  switch (kav::commandLineAction(args)) {
    case kav::CommandLineAction::ShowUsage:
      std::fputs(kav::usageText("kavstart").c_str(), stdout);
      return 0;
    case kav::CommandLineAction::ShowVersion:
      std::printf("%s\n", std::string(kav::kVersionText).c_str());
      return 0;
    case kav::CommandLineAction::Friendly: {
      // The request is checked against the game's teams before any window opens.
      kav::Teams teams{};
      if (kav::FileError e = kav::loadTeamList(teams)) {
        std::fprintf(stderr, "kavstart --friendly: %s\n", e.message().c_str());
        return kav::kExitFailure;
      }
      kav::FriendlyRequest request;
      const std::string error = kav::readFriendlyRequest(teams, {args.begin() + 1, args.end()}, request);
      const std::optional<std::string> squadFile =
          kav::squadFileName(teams[static_cast<std::size_t>(request.userTeam)].teamName);
      request.squadFile = squadFile.value_or(std::string());
      if (!error.empty()) {
        std::fprintf(stderr, "kavstart --friendly: %s\n%s", error.c_str(), kav::usageText("kavstart").c_str());
        return kav::kExitFailure;
      }
      return kav::runGameProgram(argc, argv, [&request](kav::ScreenServices& s, const std::vector<std::string>&) {
        kav::runFriendlyMatch(s, request);
      });
    }
    case kav::CommandLineAction::Play:
      break;
  }
  return kav::runGameProgram(argc, argv, kav::runLauncher);
}
