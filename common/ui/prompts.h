#pragma once
// The small screen routines the tournament-and-match program calls from many places: the quit
// prompt, the waits for a key and the switch of the arrow-key events. The match pictures of the
// left panel are in common/ui/panel_pictures.h; the clamp for ratings is clampValue in
// common/files/numbers.h.
#include <functional>

#include "common/screen/screen_services.h"

namespace kav {

// "QUIT(Y/N)?" at row 24, column 70 in colour 15. On "y" or "Y" the program ends at once with
// nothing saved; any other key clears the prompt and returns.
void askQuit(ScreenServices& s);

// The career menu's quit prompt: the same question at row 25, column 70; on "y" or "Y" it runs
// saveCareer first and then ends the program.
void askQuitSavingCareer(ScreenServices& s, const std::function<void()>& saveCareer);

// How waitForKey waits once the keyboard has been emptied of keys typed before it.
enum class KeyWait : int {
  AnyKey = 0,    // waits for any key and drops it
  PressC = 1,    // "Press 'C' To Continue..." at row 7, column 48; waits for C or c
  FlushOnly = 2  // nothing more
};
void waitForKey(ScreenServices& s, KeyWait mode);
// The same with the mode as a number 0, 1 or 2; any other number only empties the keyboard.
void waitForKey(ScreenServices& s, int mode);

// Enables or disables the Up and Down traps together (both keypads, every lock state).
void setArrowKeyEvents(ScreenServices& s, bool on);

}  // namespace kav
