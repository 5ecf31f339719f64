// Stands in for the tournament program in the career menu's end-to-end tests: it shows that it
// was started and waits for a key, then ends normally.
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    s.setScreenMode(kav::ScreenMode::Text);
    s.setColor(15, 1);
    s.clearScreen();
    s.locate(3, 10);
    s.printText("TOURNAMENT STARTED");
    s.waitKey();
    s.endProgram(kav::kExitNormal);
  });
}
