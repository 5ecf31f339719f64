#pragma once
// The launcher's disk-error handler. Every file and disk operation of the launcher runs as a step
// through `runStep`; a failing step hands its failure code to the handler, which carries on
// quietly while the launcher only probes (`tolerant`), waits for a write protection to be removed
// and repeats the step (70), passes over a directory that already exists (75), and otherwise
// shows the exit message and ends the launcher.
#include <functional>
#include <string>
#include <string_view>

#include "common/files/file_error.h"

namespace kav {

class ScreenServices;

inline constexpr std::string_view kUndefinedFile = "<undefined>";

// What the launcher does after a failed step.
enum class AfterFailure { CarryOn, RepeatStep };

class DiskErrorHandler {
 public:
  explicit DiskErrorHandler(ScreenServices& s) : s_(s) {}

  std::string fileInUse{kUndefinedFile};  // the file being opened, named when it cannot be found
  bool tolerant = false;                  // set while a file is only probed
  bool errorSeen = false;                 // set on every failure
  // The failure of the last step that failed: its file and cause are shown under the exit
  // message of any code but "file not found", so every end names what failed.
  FileError lastFailure;
  // The line of a data file that named the file being opened (a team of kavteams.dat naming its
  // squad file): a file that cannot be found is told with it, so that a line of the list that is
  // no team's name shows as the damage it is.
  FileError namedBy;
  // Set by a probe that failed for a passing fault of the disk rather than a missing file.
  FileError passingProbeFault;

  // Takes one failure by its code. Returns for the codes the launcher survives; for any other
  // code shows the exit message, waits for a key and ends the launcher.
  AfterFailure handleFailure(int code);
  // The same for a failure whose file and cause are known; they are kept as `lastFailure`.
  AfterFailure handleFailure(const FileError& failure);

  // Runs a step until it succeeds or the handler lets the launcher carry on after it; returns
  // the failure that was carried on from, or no error.
  FileError runStep(const std::function<FileError()>& step);

  ScreenServices& services() { return s_; }

 private:
  void askToRemoveWriteProtect();
  [[noreturn]] void exitWithMessage(int code);

  ScreenServices& s_;
};

}  // namespace kav
