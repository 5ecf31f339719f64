#pragma once
// The career menu's quit (menu key Q): the quit question on the bottom row, and on yes the career
// is saved before the program ends, so the next start resumes where the player left.
#include <functional>

#include "common/screen/screen_services.h"

namespace kav {

// "QUIT(Y/N)?" at row 25, column 70 (askQuitQuestion of common/ui/prompts.h); on "y" or "Y" it
// runs saveCareer first and then ends the program; any other key clears the question and returns.
void askQuitSavingCareer(ScreenServices& s, const std::function<void()>& saveCareer);

}  // namespace kav
