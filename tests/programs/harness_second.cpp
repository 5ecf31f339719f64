// The program that harness_demo hands over to: it goes on with the same key script.
#include <string>

#include "common/files/numbers.h"
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"
#include "common/rules/random_generator.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>& args) {
    s.setScreenMode(kav::ScreenMode::Text);
    s.setColor(14, 1);
    s.clearScreen();
    s.locate(3, 10);
    s.printText("SECOND PROGRAM" + std::string(args.empty() ? "" : " WITH ARGUMENTS"));
    // The first draw of this program's generator, seeded as every program body seeds its own.
    kav::RandomGenerator generator;
    generator.seed(s.startingSeed());
    s.locate(8, 10);
    s.printText("Draw" + kav::formatNumber(generator.next()));
    for (int i = 0; i < 2; ++i) {
      std::string key = s.waitKey();
      s.locate(5 + i, 10);
      s.printText("Got " + key);
    }
    s.endProgram(kav::kExitNormal);
  });
}
