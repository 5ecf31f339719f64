// The tournament's quit prompt: Y drops the tournament, S keeps it for the next start.
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/files/safe_save.h"
#include "common/ui/prompts.h"
#include "tournament/file_report.h"
#include "tournament/kept_run_flow.h"
#include "tournament/rules/kept_run.h"

namespace kav {

void askTournamentQuit(ScreenServices& s, int keptCount) {
  askQuitWith(s, kTournamentQuitWarning, HelpScreen::TournamentQuit, [&s, keptCount](KeyAction answer) {
    if (answer == KeyAction::QuitKeeping) s.endProgram(kExitNormal);
    if (answer != KeyAction::Quit) return false;
    // The tournament is dropped: its kept run goes, so the next start is at the career menu
    // and the tournament begins again from its start.
    if (keptCount > 0) {
      std::vector<SaveFile> files;
      dropKeptRun(files);
      if (FileError e = commitSaveFiles(files)) {
        endWithFileReport(s, "The kept tournament could not be dropped", e.message(),
                          e.committed ? "It is dropped; the next start completes the deletion."
                                      : "It is still kept, and the next start carries it on.");
      }
    }
    s.endProgram(kExitNormal);
  });
}

}  // namespace kav
