// The quit question, the key waits and the arrow-key switch shared by the programs' screens.
#include "common/ui/prompts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"

namespace kav {

bool askQuitQuestion(ScreenServices& s, int row, HelpScreen page) {
  s.setColor(kWhite);
  s.locate(row, 70);
  s.printText(promptOf(page));
  if (readKeyOf(s, page) == KeyAction::Quit) return true;
  s.locate(row, 70);
  s.printText(std::string(10, ' '));
  return false;
}

void askQuitWith(ScreenServices& s, std::string_view warning, HelpScreen help,
                 const std::function<bool(KeyAction answer)>& answer) {
  // Under the question the warning row; the two rows the question and the warning cover are
  // put back as they were when the prompt goes away.
  constexpr int kRow = kTextRows;
  const int column = kTextCols - static_cast<int>(warning.size()) + 1;
  const int firstColumn = column < 70 ? column : 70;
  const int x0 = (firstColumn - 1) * kCellWidth;
  const int y0 = (kRow - 2) * kCellHeight;
  const Page& page = static_cast<const ScreenServices&>(s).page();
  const auto before = std::make_unique<Page>(page);
  s.setColor(kWhite);
  s.locate(kRow, column);
  s.printText(warning);
  s.setColor(kWhite);
  s.locate(kRow - 1, 70);
  s.printText(promptOf(help));
  if (answer(readKeyOf(s, help))) return;
  Page& back = s.pageArea(x0, y0, kPageWidth - 1, kPageHeight - 1);
  for (int y = y0; y < kPageHeight; ++y) {
    for (int x = x0; x < kPageWidth; ++x) back.pixels[y * kPageWidth + x] = before->pixels[y * kPageWidth + x];
  }
  for (int row = kRow - 1; row <= kRow; ++row) {
    for (int col = firstColumn; col <= kTextCols; ++col) {
      back.cells[(row - 1) * kTextCols + col - 1] = before->cells[(row - 1) * kTextCols + col - 1];
    }
  }
  s.locate(24, kTextCols);
}

void askQuit(ScreenServices& s) {
  askQuitWith(s, kQuitWarning, HelpScreen::QuitQuestion, [&s](KeyAction answer) {
    if (answer == KeyAction::Quit) s.endProgram(kExitNormal);
    return false;
  });
}

void waitForKey(ScreenServices& s, KeyWait mode) {
  if (mode == KeyWait::AnyKey) waitForKey(s, mode, HelpScreen::AnyKey);
  else if (mode == KeyWait::PressC) waitForKey(s, mode, HelpScreen::PressC);
  else s.flushKeys();
}

void waitForKey(ScreenServices& s, KeyWait mode, HelpScreen page) {
  // The help names the wait from the moment the screen waits, the emptying of the keyboard
  // included; a wait that only empties it leaves the screen's own help in place.
  std::optional<HelpScope> help;
  if (mode != KeyWait::FlushOnly) help.emplace(s, page);
  // Keys typed before the wait do not answer it.
  s.flushKeys();
  switch (mode) {
    case KeyWait::AnyKey:
      readKeyOf(s, page);
      break;
    case KeyWait::PressC:
      s.setColor(kWhite);
      s.locate(7, 48);
      s.printText(promptOf(HelpScreen::PressC));
      while (readKeyOf(s, HelpScreen::PressC) != KeyAction::Continue) {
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
