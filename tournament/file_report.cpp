// The report of a file the tournament program could not read or write.
#include "tournament/file_report.h"

#include <iostream>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"

namespace kav {

void showFileReport(ScreenServices& s, const std::string& doing, const std::string& error, const std::string& outcome,
                    const std::string& goOn) {
  // The error output gets the report first, before the screen changes, and without `goOn`, which
  // only makes sense beside a wait for a key.
  std::cerr << "kavtourn.bin: " << doing << ": " << error << "\n" << outcome << "\n";
  s.setScreenMode(ScreenMode::Text);
  s.setColor(kWhite, kBlack);
  s.clearScreen();
  s.locate(2, 1);
  s.printText(doing + ":", true);
  s.printText(error, true);
  s.printText("", true);
  s.printText(outcome, true);
  s.printText(goOn, true);
  readKeyOf(s, HelpScreen::DiskError);
}

void endWithFileReport(ScreenServices& s, const std::string& doing, const std::string& error,
                       const std::string& outcome) {
  // The wait for a key in here comes before endProgram, so the report stays on the screen until
  // the player has answered it.
  showFileReport(s, doing, error, outcome, "Press any key to exit...");
  s.endProgram(kExitNormal);
}

}  // namespace kav
