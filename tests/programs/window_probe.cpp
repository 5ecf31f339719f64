// The real-window test's program: it traps Up, Down and F9, prints what reached it, beeps on
// "b", hands over on "s" (to harness_second) or "h" (to itself) and ends on "q" (leaving its
// last screen as a dump when KAV_DUMP is set).
#include <string>

#include "common/files/numbers.h"
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    s.setScreenMode(kav::ScreenMode::Graphics);
    s.setColor(15, 2);
    s.clearScreen();
    s.drawEllipse(320, 175, 295, 1, std::nullopt, std::nullopt, 0.55);
    s.locate(2, 30);
    s.setColor(14);
    s.printText("WINDOW PROBE READY");
    int ups = 0;
    int downs = 0;
    int f9s = 0;
    auto show = [&] {
      s.locate(4, 10);
      s.setColor(11);
      s.printText("Up" + kav::formatNumber(ups) + "Down" + kav::formatNumber(downs) + "F9" + kav::formatNumber(f9s));
    };
    s.setKeyTrap(kav::TrapKey::Up, [&] { ++ups; show(); });
    s.setKeyTrap(kav::TrapKey::Down, [&] { ++downs; show(); });
    s.setKeyTrap(kav::TrapKey::F9, [&] { ++f9s; show(); });
    for (auto k : {kav::TrapKey::Up, kav::TrapKey::Down, kav::TrapKey::F9}) s.enableKeyTrap(k, true);
    show();
    std::string letters;
    for (;;) {
      std::string key = s.waitKey();
      if (key == "q") s.endProgram(kav::kExitNormal);
      if (key == "s") s.startProgram("harness_second");
      if (key == "h") s.startProgram("window_probe");
      if (key == "b") s.beep();
      if (key.size() == 1) letters += key;
      s.locate(6, 10);
      s.setColor(15);
      s.printText("Keys: " + letters);
    }
  });
}
