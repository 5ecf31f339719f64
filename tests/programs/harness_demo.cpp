// A small program that the harness tests drive: it prints, draws, waits for keys, reads a line,
// answers the Up trap and hands over to a second program.
#include <string>

#include "common/files/numbers.h"
#include "common/harness/exit_codes.h"
#include "common/platform/make_backend.h"

// The loop at the end has no break: the program leaves it only through endProgram on "q" or
// startProgram on "s".
int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    s.setScreenMode(kav::ScreenMode::Graphics);
    s.setColor(15, 2);
    s.clearScreen();
    s.drawBox(10, 10, 629, 339, 4);
    s.locate(2, 5);
    s.setColor(14);
    s.printText("HARNESS DEMO", true);
    s.locate(4, 5);
    s.setColor(11);
    s.printText("Press a key");
    std::string key = s.waitKey();
    s.locate(5, 5);
    s.printText("Key: " + (key.size() == 1 ? key : std::string("extended")));
    s.locate(7, 5);
    s.setColor(15);
    std::string name = s.readLine("Your name", true);
    s.locate(8, 5);
    s.printText("Hello, [" + name + "]");
    int ups = 0;
    // The handler counts in ups by reference, so the count must outlive the trap; it does, as the
    // loop below never leaves this scope.
    s.setKeyTrap(kav::TrapKey::Up, [&] {
      ++ups;
      s.locate(10, 5);
      s.printText("Up trapped" + kav::formatNumber(ups));
    });
    // Switched on only after the key wait and the line input, so Up is not trapped during those.
    s.enableKeyTrap(kav::TrapKey::Up, true);
    s.locate(12, 5);
    s.printText("Waiting");
    s.delay(50);
    for (;;) {
      std::string k = s.pollKey();
      if (k == "q") s.endProgram(kav::kExitNormal);
      if (k == "s") s.startProgram("harness_second");
      // The length 2 is needed: without it the text would end at the zero byte and equal an empty
      // poll.
      if (k == std::string("\0H", 2)) {
        s.locate(11, 5);
        s.printText("Up reached pollKey");
      }
      if (!k.empty() && k.size() == 1) {
        s.locate(13, 5);
        s.printText("Last: " + k);
      }
    }
  });
}
