// Stands in for the career menu in the launcher's tests: shows that it was started, waits for a
// key and ends.
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    s.setScreenMode(kav::ScreenMode::Text);
    s.locate(1, 1);
    s.printText("MENU STARTED", true);
    (void)s.waitKey();
    s.endProgram(kav::kExitNormal);
  });
}
