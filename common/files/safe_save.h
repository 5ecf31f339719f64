#pragma once
// Crash-safe, all-or-nothing saves of the save set in "kavsaves".
//
// A save names the files it writes (their whole new contents) and the files it deletes. It runs
// in these steps, each one finished before the next begins:
//  1. Start-up recovery (`recoverSaveSet`), so that no earlier unfinished save is left over.
//  2. Each new file is written to "<name>.new" in "kavsaves", flushed to the disk (fsync) and
//     closed. The old files are untouched; a crash here leaves the old set, and the recovery
//     deletes the ".new" files.
//  3. A save of more than one file then writes the commit marker "kavsaves\commit.kav": the list
//     of the set's files and whether each is replaced or deleted. It is itself written to
//     "commit.kav.new", flushed and renamed into place, and the directory is flushed, so the
//     marker either exists whole or not at all. From this moment the new set is the saved one.
//  4. Each "<name>.new" is renamed over "<name>" (a rename replaces a file at once), each file
//     to delete is deleted, and the directory is flushed.
//  5. The marker is deleted and the directory flushed.
// A save of one file needs no marker: its rename in step 4 is the moment of commit.
//
// `recoverSaveSet`, called by every program before it probes or loads the save set, finishes a
// save whose marker exists (renames the ".new" files still there, deletes what the marker says
// to delete, then deletes the marker) and otherwise deletes every ".new" file. So whenever a
// program is killed or the machine stops, the next start finds the whole old set or the whole
// new set. The files keep exactly their formats; a save set without a marker loads as ever.
//
// The scorebook beside "kavsaves" is written in the same save as the set that keeps its
// matches: a save may name files inside "scorebook\" and "scorebook\friendlies\" as well.
// Their ".new" files stand beside them, their directories are made when missing and flushed with
// "kavsaves", and the marker names them by their whole game name ("scorebook\matches.csv"),
// where it names a file of "kavsaves" by its plain name as ever.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/files/file_error.h"

namespace kav {

inline constexpr std::string_view kSaveDirectory = "kavsaves";
inline constexpr std::string_view kCommitMarker = "kavsaves\\commit.kav";
inline constexpr std::string_view kTempSuffix = ".new";
inline constexpr std::string_view kScorebookDirectory = "scorebook";
inline constexpr std::string_view kFriendliesDirectory = "scorebook\\friendlies";
// The most files one save may name.
inline constexpr int kMaxSaveFiles = 1024;

// One file of a save: the game name of a file directly inside "kavsaves" ("kavsaves\user.sav")
// or inside the scorebook ("scorebook\matches.csv", "scorebook\friendlies\..."), and its new
// contents, or its deletion.
struct SaveFile {
  std::string name;
  std::string bytes;
  bool remove = false;
};

// Writes the files as one all-or-nothing save (steps above). On an error before the commit
// nothing of the old set has changed; the error names the file and carries its failure code
// (61 disk full, 70 read-only, 76 no "kavsaves", 57 other). A failure after the commit (a
// rename, a deletion, a flush of the directory) is followed at once by the recovery, which
// finishes the save; only when that fails too is the error returned, marked `committed`: the new
// set is the saved one, and the next start's recovery puts it in place.
FileError commitSaveFiles(std::span<const SaveFile> files);

// Finishes or discards an interrupted save (see above). A missing "kavsaves" is no error.
FileError recoverSaveSet();

// Test hook: called at every step boundary of a save with the boundary's number (0 before the
// first step) and what has just been done; a test may end the process there. Empty by default.
using SaveStepHook = std::function<void(int boundary, std::string_view done)>;
void setSaveStepHook(SaveStepHook hook);

}  // namespace kav
