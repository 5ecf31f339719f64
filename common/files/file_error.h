#pragma once
// What went wrong with a data or save file: which file (by its game name, "kavsaves\kav.pos"),
// which field, what is wrong, and the failure code the launcher's disk-error handler knows.
//
// Failure codes (the platform's standard numbering; the launcher tests 53, 70, 75 and 76 and
// shows any other by its number):
//   53 file not found            76 path not found (a directory of the name is missing)
//   70 permission denied / write-protected or read-only disk
//   75 path/file access error (also: the directory already exists)
//   62 input past end of file    61 disk full          57 any other device I/O error
//   54 bad file mode: the name is not a regular file (a FIFO, a device, a socket)
//   67 too many files open
// A value outside the range of its field is not a platform failure: it carries code 0 and kind
// OutOfRange when it has been held within the range, or kind Unusable when no value within the
// range can stand for it (a year outside the cycle, a draw that leaves a team out), and its
// message says which field held what.
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/host/i_files.h"

namespace kav {

constexpr int kCodeBadFileName = 52;
constexpr int kCodeFileNotFound = 53;
constexpr int kCodeBadFileMode = 54;
constexpr int kCodeDeviceIo = 57;
constexpr int kCodeDiskFull = 61;
constexpr int kCodeInputPastEnd = 62;
constexpr int kCodeTooManyFiles = 67;
constexpr int kCodePermissionDenied = 70;
constexpr int kCodePathAccess = 75;
constexpr int kCodePathNotFound = 76;

enum class FileErrorKind {
  None,          // no error
  Platform,      // the file system refused an operation; `code` says how
  Truncated,     // the file ended before the field was read (code 62)
  OutOfRange,    // the field held a value outside its range, held within it (code 0)
  Unusable,      // the field held a value that cannot be held within its range: the file is
                 // damaged (code 0)
};

struct FileError {
  FileErrorKind kind = FileErrorKind::None;
  int code = 0;          // failure code as tabled above; 0 for none and for OutOfRange
  std::string file;      // game name of the file, backslashes as the programs spell it
  std::string field;     // the field being read or written; empty when the file as a whole failed
  std::string what;      // what is wrong, in words ("file not found", "value 12 is outside 0..8")
  int line = 0;          // line of the file where the field stands, 1 for the first; 0 unknown
  int hostError = 0;     // the host's error number of a Platform failure (an <cerrno> value), 0 if none
  // Set on the error of a save that failed after its commit record was written: the new files
  // are the saved ones, and the next start's recovery puts the rest of them in place.
  bool committed = false;
  // Set on the failure of a look at a name or of a listing of a directory: whatever its cause it
  // says nothing of the file (not even whether it is there), so it is taken as a passing fault.
  bool passing = false;

  bool ok() const { return kind == FileErrorKind::None; }
  explicit operator bool() const { return !ok(); }  // true when there is an error

  // One line for an error report: "kavsaves\kav.pos, line 12, SquadList 4: value 30 is outside
  // 1..25". Empty when there is no error.
  std::string message() const;
};

// An error found by the game itself rather than the host: its kind, failure code (0 for none),
// the file, what is wrong and, when one field is at fault, that field.
FileError fileFault(FileErrorKind kind, int code, std::string_view file, std::string what, std::string field = {});

// The error for a failed operation on `file`, from the host's errno value. A name that is not
// found is code 76 when its directory is missing too, else 53.
FileError platformError(int err, std::string_view file, std::string_view doing);

// The error for a host file operation that failed with a system error number, saying what was
// being done by the step that failed: "opening it for reading", "looking at it", "reading it",
// "creating it", "writing it", "flushing it to the disk", "closing it", "deleting it", "creating
// the directory". (A rename means something different to each caller: it names its own doing
// through `platformError`.)
FileError hostFailure(const host::FileOutcome& failed, std::string_view file);

// What the game name stands for on the disk (`lookAtName`: the name itself, a link is a Link;
// `lookAtFile`: what a link points to). A name that is not there is Missing, with no error; a look
// that gives no answer is an error (`passing`) that names the file and the cause, and must never
// be taken for "missing".
FileError lookAtGameName(std::string_view gameName, host::FileKind& kind);
FileError lookAtGameFile(std::string_view gameName, host::FileKind& kind);
// The names inside a directory of the game; a directory that is not there lists nothing, with no
// error; one that cannot be listed is an error (`passing`).
FileError listGameDirectory(std::string_view gameName, std::vector<std::string>& names);

// Whether the failure says nothing about the file's contents: the disk or the system failed for
// a moment (device I/O error, disk full, interrupted, busy, too many files open, out of memory).
// Nothing is written or set aside after it; the next start tries again.
bool isPassingFault(const FileError& e);

// Keeps the first error: `first` is replaced only while it still holds none.
void keepFirst(FileError& first, const FileError& next);

// Maps the game's names to the host: backslashes become '/', relative to the current directory
// (the game directory). "kavteams\westindi.dat" -> "kavteams/westindi.dat".
std::string hostPath(std::string_view gameName);

}  // namespace kav
