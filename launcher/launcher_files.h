#pragma once
// The launcher's file operations. Each runs through the disk-error handler, which is told which
// file is being opened (`fileInUse`) so that a missing file is named in its message.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/files/record_io.h"
#include "common/files/safe_save.h"
#include "launcher/disk_error_handler.h"

namespace kav {

inline constexpr std::string_view kWriteTestFile = "TEST.DAT";

// A file that could not be read for the moment (`isPassingFault`) says nothing of the career: it
// is named, and the launcher ends with nothing written or set aside, so that the next start
// tries again. Returns when `e` is no such failure.
void endOnPassingFault(ScreenServices& s, const FileError& e);
// A damaged file of the game's own data (not of the save set) is the installation's, never the
// player's save: it is named as such ("... - reinstall the game"), and the launcher ends with
// nothing copied or saved. Returns when `e` is no such damage.
void endOnDamagedInstallation(ScreenServices& s, const FileError& e);

// Opens a file of the game for reading with `fileInUse` naming it. A failure the handler carried
// on from leaves the reader at its end with the failure kept.
RecordReader openForReading(DiskErrorHandler& handler, std::string_view name);

// Opens the file and closes it again: a missing file is reported by the handler.
void checkExists(DiskErrorHandler& handler, std::string_view name);

// Whether the file can be opened, asked without any message.
bool fileExists(DiskErrorHandler& handler, std::string_view name);

// Fields taken from a file: a failure while reading them goes to the handler. A reader whose
// file could not be opened (the handler carried on) fails here as a read from a file that is not
// open (code 52), so nothing is ever taken from a file that was not read.
void checkFieldsRead(DiskErrorHandler& handler, const FileError& failure);
// The same for the fields taken through `in`. A file that ran out before its last field ends the
// launcher with 62 even when an earlier field held a value outside its range (the reader keeps
// that as its first error).
void checkFieldsRead(DiskErrorHandler& handler, const RecordReader& in);

// Creates the save directory "kavsaves"; one that exists already is passed over.
void createSaveDirectory(DiskErrorHandler& handler);

// Creates "TEST.DAT" in the game directory, closes it and deletes it: a write-protected disk is
// waited for and the step repeated.
void testWriteProtect(DiskErrorHandler& handler);

// The line-by-line copy of a file into the save set. The source is checked and read here (a
// missing source is reported by name); the destination is written with the rest of the new
// career's save set as one save (`writeSaveSet`), so a failed start leaves the old career whole.
SaveFile copyFile(DiskErrorHandler& handler, std::string_view source, std::string_view destination);

// Writes the files as one all-or-nothing save; a write-protected disk is waited for and the
// whole save repeated. A save the handler carried on from (75) was not written, and what was to
// go into it fails as a write to a file that is not open (52): the launcher never goes on as if
// the career had been saved.
void writeSaveSet(DiskErrorHandler& handler, std::span<const SaveFile> files);
// The same for a save the save-set layer makes itself.
void writeSaveSet(DiskErrorHandler& handler, const std::function<FileError()>& save);

}  // namespace kav
