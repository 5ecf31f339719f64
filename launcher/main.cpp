// kavstart: the program the player starts.
#include <cstdio>
#include <string>
#include <vector>

#include "common/platform/make_backend.h"
#include "launcher/command_line.h"
#include "launcher/launcher_flow.h"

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
    case kav::CommandLineAction::Play:
      break;
  }
  return kav::runGameProgram(argc, argv, kav::runLauncher);
}
