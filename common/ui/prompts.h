#pragma once
// The small screen routines the programs' screens call from many places: the quit question, the
// waits for a key and the switch of the arrow-key events. The match pictures of the left panel
// are in common/ui/panel_pictures.h; the clamp for ratings is clampValue in
// common/files/numbers.h; the career menu's quit, which saves first, is askQuitSavingCareer in
// career_menu/quit_saving_career.h.
#include <functional>
#include <string>
#include <string_view>

#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"

namespace kav {

// "QUIT(Y/N)?" at the row, column 70, in colour 15; waits for a key of the page (its quit
// question's, which takes every key). True on its Y row; any other key clears the question (10
// blanks) and gives false.
bool askQuitQuestion(ScreenServices& s, int row, HelpScreen page);

// The quit of a friendly match or a practice innings (a tournament asks its own question, which
// can keep it): the question at row 24, and under it, ending at column 80, the warning that the
// match is not kept. On yes the program ends at once with nothing saved; otherwise the question
// is cleared, the warning's row is put back as it was, and it returns.
inline constexpr std::string_view kQuitWarning = "Y ends the game at once and keeps nothing of this match.";
void askQuit(ScreenServices& s);

// The same prompt with its own warning row, and the answer in the caller's hands: `answer` takes
// the action of the key pressed, from the rows of the help page `help` (which names every key,
// the rest as any other key), and either ends the program or returns false to have the prompt
// taken away (the question cleared, the warning's row put back). While the prompt waits, F1
// shows that page.
void askQuitWith(ScreenServices& s, std::string_view warning, HelpScreen help,
                 const std::function<bool(KeyAction answer)>& answer);

// How waitForKey waits once the keyboard has been emptied of keys typed before it.
enum class KeyWait : int {
  AnyKey = 0,    // waits for a key its page takes (every key, on the pages of any key)
  PressC = 1,    // "Press 'C' To Continue..." at row 7, column 48; waits for C or c
  FlushOnly = 2  // nothing more
};
void waitForKey(ScreenServices& s, KeyWait mode);
// The same wait with a help page of its own on F1 instead of the wait's general one.
void waitForKey(ScreenServices& s, KeyWait mode, HelpScreen page);
// The same with the mode as a number 0, 1 or 2; any other number only empties the keyboard.
void waitForKey(ScreenServices& s, int mode);

// Enables or disables the Up and Down traps together (both keypads, every lock state).
void setArrowKeyEvents(ScreenServices& s, bool on);

}  // namespace kav
