// The quit question, the key waits and the arrow-key switch shared by the programs' screens.
#include "common/ui/prompts.h"

#include <cctype>
#include <string>

#include "common/harness/exit_codes.h"

namespace kav {

bool askQuitQuestion(ScreenServices& s, int row) {
  s.setColor(15);
  s.locate(row, 70);
  s.printText("QUIT(Y/N)?");
  std::string key = s.waitKey();
  if (key.size() == 1 && std::tolower(static_cast<unsigned char>(key[0])) == 'y') return true;
  s.locate(row, 70);
  s.printText(std::string(10, ' '));
  return false;
}

void askQuit(ScreenServices& s) {
  if (askQuitQuestion(s, 24)) s.endProgram(kExitNormal);
}

void waitForKey(ScreenServices& s, KeyWait mode) {
  // Keys typed before the wait do not answer it.
  s.flushKeys();
  switch (mode) {
    case KeyWait::AnyKey:
      s.waitKey();
      break;
    case KeyWait::PressC:
      s.setColor(15);
      s.locate(7, 48);
      s.printText("Press 'C' To Continue...");
      for (;;) {
        std::string key = s.waitKey();
        if (key == "C" || key == "c") break;
      }
      break;
    case KeyWait::FlushOnly:
      break;
  }
}

void waitForKey(ScreenServices& s, int mode) {
  if (mode == 0 || mode == 1 || mode == 2) waitForKey(s, static_cast<KeyWait>(mode));
  else s.flushKeys();
}

void setArrowKeyEvents(ScreenServices& s, bool on) {
  s.enableKeyTrap(TrapKey::Up, on);
  s.enableKeyTrap(TrapKey::Down, on);
}

}  // namespace kav
