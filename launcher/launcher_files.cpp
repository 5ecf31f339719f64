#include "launcher/launcher_files.h"

#include <cerrno>

#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/platform/host/i_files.h"
#include "common/screen/screen_services.h"
#include "common/ui/damage_report.h"

namespace kav {

// A file that could not be read for the moment says nothing of the career: it is named, and the
// launcher ends with nothing written or set aside, so that the next start tries again.
void endOnPassingFault(ScreenServices& s, const FileError& e) {
  if (!isPassingFault(e)) return;
  showFileReport(s, kUnreadableTitle, e.message(), passingFaultOutcome());
  s.endProgram(kExitNormal);
}

// A damaged file of the game's own data is the installation's, never the player's save: it is
// named as such, and nothing is copied or saved from it.
void endOnDamagedInstallation(ScreenServices& s, const FileError& e) {
  if (!isDamage(e) || isSaveSetFile(e.file)) return;
  showFileReport(s, kInstallationTitle, damagedInstallationText(e),
                 "Nothing has been saved. Once the game's files are whole again, start it again.");
  s.endProgram(kExitNormal);
}


RecordReader openForReading(DiskErrorHandler& handler, std::string_view name) {
  handler.fileInUse = std::string(name);
  RecordReader reader(name, std::string());
  handler.runStep([&] {
    reader = RecordReader::openFile(name);
    return reader.error();
  });
  handler.fileInUse = std::string(kUndefinedFile);
  return reader;
}

void checkExists(DiskErrorHandler& handler, std::string_view name) {
  (void)openForReading(handler, name);  // the file is read whole and closed at once
}

bool fileExists(DiskErrorHandler& handler, std::string_view name) {
  handler.errorSeen = false;
  handler.tolerant = true;
  checkExists(handler, name);
  handler.tolerant = false;
  // A probe answers; its failure is not the launcher's last failure. But a disk that failed for
  // a moment says nothing of whether the file is there: that is kept for the caller.
  if (handler.errorSeen && isPassingFault(handler.lastFailure) && handler.passingProbeFault.ok()) {
    handler.passingProbeFault = handler.lastFailure;
  }
  handler.lastFailure = FileError{};
  return !handler.errorSeen;
}

void checkFieldsRead(DiskErrorHandler& handler, const FileError& failure) {
  // A value outside its range has been held inside it by the reader; the launcher goes on.
  if (failure.ok() || failure.kind == FileErrorKind::OutOfRange) return;
  // A file that could not be opened (the handler carried on) is read as a file that is not open.
  const int code = failure.kind == FileErrorKind::Platform ? kCodeBadFileName : failure.code;
  handler.lastFailure = failure;
  (void)handler.handleFailure(code);
}

void checkFieldsRead(DiskErrorHandler& handler, const RecordReader& in) {
  if (in.error().kind == FileErrorKind::OutOfRange && in.ranOut()) {
    handler.lastFailure = in.error();
    (void)handler.handleFailure(kCodeInputPastEnd);
    return;
  }
  checkFieldsRead(handler, in.error());
}

void createSaveDirectory(DiskErrorHandler& handler) {
  handler.runStep([] {
    if (host::FileOutcome made = host::makeDirectory(hostPath(kSaveDirectory))) {
      return hostFailure(made, kSaveDirectory);
    }
    return FileError{};
  });
}

void testWriteProtect(DiskErrorHandler& handler) {
  const std::string path = hostPath(kWriteTestFile);
  handler.runStep([&] {
    // Made fresh, never opened through a name already there: a TEST.DAT left by an earlier run,
    // or a link of that name to a file of the player's or the game's, is taken away (the name
    // alone, never what a link points to) and the test file made again.
    host::FileOutcome created = host::createNewFile(path);
    if (created && created.error == EEXIST) {
      if (host::FileOutcome removed = host::removeFile(path)) return hostFailure(removed, kWriteTestFile);
      created = host::createNewFile(path);
    }
    if (created) return hostFailure(created, kWriteTestFile);
    return FileError{};
  });
  handler.runStep([&] {
    if (host::FileOutcome removed = host::removeFile(path)) return hostFailure(removed, kWriteTestFile);
    return FileError{};
  });
}

SaveFile copyFile(DiskErrorHandler& handler, std::string_view source, std::string_view destination) {
  // The open reads the source whole (a missing one is reported by name), so the copy is made
  // from what it read.
  RecordReader in = openForReading(handler, source);
  checkFieldsRead(handler, in.error());
  return SaveFile{std::string(destination), copyLines(in.bytes()), false};
}

void writeSaveSet(DiskErrorHandler& handler, const std::function<FileError()>& save) {
  const FileError carriedOn = handler.runStep(save);
  if (!carriedOn.ok()) {
    handler.lastFailure = carriedOn;
    (void)handler.handleFailure(kCodeBadFileName);
  }
}

void writeSaveSet(DiskErrorHandler& handler, std::span<const SaveFile> files) {
  writeSaveSet(handler, [&] { return commitSaveFiles(files); });
}

}  // namespace kav
