/*
 * Asks the quit question and, on yes, runs the caller's save, if one was given, before ending the
 * program.
 */
#include "career_menu/quit_saving_career.h"

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"

namespace kav {

void askQuitSavingCareer(ScreenServices& s, const std::function<void()>& saveCareer) {
  if (!askQuitQuestion(s, 25, HelpScreen::CareerQuit)) return;
  if (saveCareer) saveCareer();
  s.endProgram(kExitNormal);
}

}  // namespace kav
