/*
 * Turns failures of host file operations into `FileError` values that carry a failure code, the
 * game's name for the file and a sentence for the report. A failed host step goes through
 * `hostFailure`, which words what was being done, and then `platformError`, which picks the code
 * from the errno value. Looks and listings take the same path but are also marked `passing`.
 * `isPassingFault` later reads that mark and the stored errno, so both must survive any copying of
 * the error. Nothing is shared between calls.
 */
#include "common/files/file_error.h"

#include <cerrno>

#include "common/platform/host/i_files.h"

namespace kav {

// Builds the line from the parts that are set: a line of 0, an empty field or a code of 0 is left
// out. A held value, with code 0, therefore ends without a "(code ...)" suffix.
std::string FileError::message() const {
  if (ok()) return {};
  std::string text = file.empty() ? std::string("<undefined>") : file;
  if (line > 0) text += ", line " + std::to_string(line);
  if (!field.empty()) text += ", " + field;
  text += ": " + what;
  if (code != 0) text += " (code " + std::to_string(code) + ")";
  return text;
}

std::string hostPath(std::string_view gameName) {
  std::string path(gameName);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

namespace {

// True when the directory part of `file` exists (or the name has none).
bool directoryOfExists(std::string_view file) {
  std::string path = hostPath(file);
  auto slash = path.rfind('/');
  // A bare name lies in the current directory, so no directory can be missing.
  if (slash == std::string::npos) return true;
  std::string dir = path.substr(0, slash);
  // The only slash is the leading one, as in "/kav.dat": the directory is the root.
  if (dir.empty()) return true;
  // A look that gives no answer does not say the directory is missing.
  host::FileKind kind = host::FileKind::Missing;
  if (host::lookAtFile(dir, kind)) return true;
  return kind == host::FileKind::Directory;
}

}  // namespace

// Leaves `hostError` at 0 and `passing` false, so `isPassingFault` answers false for an error made
// here, even one of kind Platform.
FileError fileFault(FileErrorKind kind, int code, std::string_view file, std::string what, std::string field) {
  FileError e;
  e.kind = kind;
  e.code = code;
  e.file = std::string(file);
  e.field = std::move(field);
  e.what = std::move(what);
  return e;
}

FileError platformError(int err, std::string_view file, std::string_view doing) {
  FileError e;
  e.kind = FileErrorKind::Platform;
  e.file = std::string(file);
  // Several errno values share one code (EIO, EINTR and ENOMEM all give 57), so the errno itself
  // is kept for `isPassingFault` to tell them apart.
  e.hostError = err;
  std::string action(doing);
  switch (err) {
    case ENOENT:
      // ENOENT is the same for a missing file and a missing directory, so the directory is looked
      // at separately: "kavsaves\kav.pos" gives 76 without "kavsaves" and 53 with it.
      if (directoryOfExists(file)) {
        e.code = kCodeFileNotFound;
        e.what = "file not found";
      } else {
        e.code = kCodePathNotFound;
        e.what = "path not found (its directory is missing)";
      }
      return e;
    case ENOTDIR:
      e.code = kCodePathNotFound;
      e.what = "path not found (a part of it is not a directory)";
      return e;
    case EACCES:
    case EPERM:
    case EROFS:
      e.code = kCodePermissionDenied;
      e.what = "permission denied while " + action + " (write-protected or read-only disk?)";
      return e;
    case EEXIST:
    case EISDIR:
      e.code = kCodePathAccess;
      e.what = "path/file access error while " + action;
      return e;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      e.code = kCodeDiskFull;
      e.what = "disk full while " + action;
      return e;
    case EMFILE:
    case ENFILE:
      e.code = kCodeTooManyFiles;
      e.what = "too many files open while " + action;
      return e;
    case EIO:
      e.code = kCodeDeviceIo;
      e.what = "device input/output error while " + action;
      return e;
    case EINTR:
      e.code = kCodeDeviceIo;
      e.what = "interrupted again and again while " + action;
      return e;
    case EAGAIN:
      e.code = kCodeDeviceIo;
      e.what = "the file stayed busy while " + action;
      return e;
    case ENOMEM:
      e.code = kCodeDeviceIo;
      e.what = "out of memory while " + action;
      return e;
    case ENAMETOOLONG:
      e.code = kCodeBadFileName;
      e.what = "bad file name";
      return e;
    default:
      e.code = kCodeDeviceIo;
      // Code 57 is shared with the cases above, so the errno is put in the text to keep the cause
      // identifiable.
      e.what = "device input/output error while " + action + " (errno " + std::to_string(err) + ")";
      return e;
  }
}

FileError hostFailure(const host::FileOutcome& failed, std::string_view file) {
  using host::FileStep;
  switch (failed.step) {
    case FileStep::Opening: return platformError(failed.error, file, "opening it for reading");
    case FileStep::Inspecting: return platformError(failed.error, file, "looking at it");
    case FileStep::Reading: return platformError(failed.error, file, "reading it");
    case FileStep::Creating: return platformError(failed.error, file, "creating it");
    case FileStep::Writing: return platformError(failed.error, file, "writing it");
    case FileStep::Flushing: return platformError(failed.error, file, "flushing it to the disk");
    case FileStep::Closing: return platformError(failed.error, file, "closing it");
    case FileStep::Removing: return platformError(failed.error, file, "deleting it");
    case FileStep::MakingDirectory: return platformError(failed.error, file, "creating the directory");
    case FileStep::Renaming: return platformError(failed.error, file, "renaming it");
    case FileStep::Listing: return platformError(failed.error, file, "listing the directory");
    // A failure that names no step still becomes an error, with the general wording below.
    case FileStep::None: break;
  }
  return platformError(failed.error, file, "using it");
}

namespace {

FileError lookFailure(const host::FileOutcome& failed, std::string_view gameName) {
  FileError e = hostFailure(failed, gameName);
  // Makes even a cause such as EACCES, which `isPassingFault` would otherwise count as lasting, a
  // passing fault.
  e.passing = true;
  return e;
}

}  // namespace

FileError lookAtGameName(std::string_view gameName, host::FileKind& kind) {
  if (host::FileOutcome looked = host::lookAtName(hostPath(gameName), kind)) return lookFailure(looked, gameName);
  return {};
}

FileError lookAtGameFile(std::string_view gameName, host::FileKind& kind) {
  if (host::FileOutcome looked = host::lookAtFile(hostPath(gameName), kind)) return lookFailure(looked, gameName);
  return {};
}

FileError listGameDirectory(std::string_view gameName, std::vector<std::string>& names) {
  const host::FileOutcome listed = host::listDirectory(hostPath(gameName), names);
  if (!listed) return {};
  // Tested before `lookFailure`, since an absent directory is an ordinary state here and not a
  // fault.
  if (listed.error == ENOENT || listed.error == ENOTDIR) return {};
  return lookFailure(listed, gameName);
}

bool isPassingFault(const FileError& e) {
  // Truncated, OutOfRange and Unusable speak of the file's contents, so they are never passing.
  if (e.kind != FileErrorKind::Platform) return false;
  if (e.passing) return true;
  switch (e.hostError) {
    case EIO:
    case ENOSPC:
    case EINTR:
    case EAGAIN:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return true;
    default:
      return false;
  }
}

void keepFirst(FileError& first, const FileError& next) {
  // A later success does not clear an earlier error, so calls can be chained and the first cause
  // is the one reported.
  if (first.ok() && !next.ok()) first = next;
}

}  // namespace kav
