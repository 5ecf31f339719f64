#include "launcher/disk_error_handler.h"

#include <string>

#include "common/harness/exit_codes.h"
#include "common/screen/screen_services.h"
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"

namespace kav {

AfterFailure DiskErrorHandler::handleFailure(int code) {
  // Set before the tolerant test, so a failure that is passed over is still noted.
  errorSeen = true;
  if (tolerant) return AfterFailure::CarryOn;
  if (code == kCodePermissionDenied) {
    askToRemoveWriteProtect();
    return AfterFailure::RepeatStep;
  }
  if (code == kCodePathAccess) return AfterFailure::CarryOn;
  exitWithMessage(code);
}

AfterFailure DiskErrorHandler::handleFailure(const FileError& failure) {
  lastFailure = failure;
  return handleFailure(failure.code);
}

FileError DiskErrorHandler::runStep(const std::function<FileError()>& step) {
  for (;;) {
    FileError failure = step();
    if (failure.ok()) return failure;
    if (handleFailure(failure) == AfterFailure::CarryOn) return failure;
  }
}

void DiskErrorHandler::askToRemoveWriteProtect() {
  s_.locate(25, 1);
  s_.printText(" Please Remove The Write Protect From Your Disk And Then Press Any Key...");
  readKeyOf(s_, HelpScreen::DiskError);
  s_.locate(25, 1);
  s_.printText(" Resuming Disk Operation..." + std::string(52, ' '));
}

void DiskErrorHandler::exitWithMessage(int code) {
  s_.clearScreen();
  s_.locate(2, 1);
  if (code == kCodeFileNotFound || code == kCodePathNotFound) {
    s_.printText("Unable to find file: " + fileInUse, true);
  } else {
    s_.printText("Unexpected error code:");
    s_.printNumber(code, true);
  }
  s_.printText("", true);
  s_.printText("Press any key to exit...", true);
  if ((code == kCodeFileNotFound || code == kCodePathNotFound) && !namedBy.ok()) {
    // Below the message: the line that named the file, as the installation's damage.
    s_.printText("", true);
    s_.printText(damagedInstallationText(namedBy), true);
    s_.printText("Nothing has been saved.", true);
  }
  if (code != kCodeFileNotFound && code != kCodePathNotFound) {
    // Below the message: which file failed, and how, and what the disk holds of the career.
    s_.printText("", true);
    s_.printText(lastFailure.ok() ? std::string("The failing file is not known.") : lastFailure.message(), true);
    s_.printText(lastFailure.committed ? "The career is saved and will be completed at the next start."
                                       : "Nothing has been saved.",
                 true);
  }
  readKeyOf(s_, HelpScreen::DiskError);
  s_.endProgram(kExitNormal);
}

}  // namespace kav
