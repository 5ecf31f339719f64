#pragma once
// The host's file system, as the game uses it: whole files read and written, renames, deletions,
// directories made, listed and flushed. Paths are the host's own ("kavsaves/user.sav"); turning
// the game's names into them, and failures into the game's failure codes, is the files room's
// work. Nothing here knows a file of the game.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kav::host {

// The step of an operation that failed, so that a report can say what was being done.
enum class FileStep {
  None,
  Opening,     // opening the file (or the directory) that is there
  Inspecting,  // looking at what the opened name is
  Reading,
  Creating,    // creating or emptying the file to write
  Writing,
  Flushing,    // flushing the file or the directory to the disk
  Closing,
  Renaming,
  Removing,
  MakingDirectory,
  Listing,
};

// Why a whole-file read refused a file that opened.
enum class FileRefusal {
  None,
  NotRegular,  // a FIFO, a device, a socket: never read, so it cannot hold the program up
  TooLarge,    // larger than the cap: refused before it fills the memory
};

// How an operation on the host's files ended: done, or failed at `step` with the system's error
// number (an <cerrno> value), or refused by the whole-file read.
struct FileOutcome {
  int error = 0;
  FileStep step = FileStep::None;
  FileRefusal refusal = FileRefusal::None;

  bool ok() const { return error == 0 && refusal == FileRefusal::None; }
  explicit operator bool() const { return !ok(); }  // true when it failed, as FileError
};

// What a name stands for. `lookAtFile` follows symbolic links (a link is what it points to);
// `lookAtName` looks at the name itself (a link is a Link). A name the system says is not there
// (no such file, or a part of the path that is missing or not a directory) is Missing, and the
// look succeeds: that is an answer. Any other failure (a device error, a permission refused, no
// memory) is no answer at all: it fails at Inspecting with the system's error number and leaves
// `kind` Missing, and the caller must not take it for "not there".
enum class FileKind { Missing, Regular, Directory, Link, Other };
FileOutcome lookAtFile(const std::string& path, FileKind& kind);
FileOutcome lookAtName(const std::string& path, FileKind& kind);

// The whole contents of a regular file of at most `maxBytes` bytes. The file is opened without
// waiting, so a FIFO with no writer returns at once; a directory fails with EISDIR at Opening;
// anything else that is not a regular file is refused (NotRegular) before a byte is read; a file
// larger than the cap, or one that grows past it while it is read, is refused (TooLarge).
// `out` is empty unless the read succeeded.
FileOutcome readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out);

// Everything a name gives until its end, whatever it is: a key script may come through a pipe.
// The open waits for a writer like any reader of a pipe. `out` is empty unless the read succeeded.
FileOutcome readToEnd(const std::string& path, std::string& out);

// Creates or empties the file, writes `bytes`, flushes them to the disk and closes it (each step
// finished before the next; the failing one is named). A save file made this way is on the disk
// before it is renamed into place.
FileOutcome writeFileDurably(const std::string& path, std::string_view bytes);

// Creates or empties the file, writes `bytes` and closes it, without flushing: for dumps and
// screenshots, which a crash may lose.
FileOutcome writeWholeFile(const std::string& path, std::string_view bytes);

// Creates an empty file at a name that is not there (O_EXCL): a name already there, a link
// included, fails with EEXIST and is never followed or emptied.
FileOutcome createNewFile(const std::string& path);

// Replaces `to` with `from` at once (a rename: `to` is never half there).
FileOutcome replaceFile(const std::string& from, const std::string& to);

// Deletes the file; a file that is not there fails with ENOENT (the caller decides whether that
// matters).
FileOutcome removeFile(const std::string& path);

// Flushes a directory's entries (its renames and deletions) to the disk. A file system that
// cannot flush a directory (EINVAL) counts as done: its renames are as safe as it gets.
FileOutcome syncDirectory(const std::string& path);

// Makes one directory; one already there fails with EEXIST.
FileOutcome makeDirectory(const std::string& path);

// Makes the directory and every missing directory on its way; one already there is done.
FileOutcome makeDirectories(const std::string& path);

// The path of `name` inside `directory`, joined with the host's separator (a `name` that is a
// whole path of its own stands for itself).
std::string pathInDirectory(const std::string& directory, const std::string& name);

// Makes `path` a symbolic link to `target` (the text of the link, kept as it is); a name already
// there fails with EEXIST.
FileOutcome makeSymbolicLink(const std::string& target, const std::string& path);

// The text of the symbolic link `path` (what it points to, as it was made). A name that is not a
// link fails at Inspecting with EINVAL and leaves `target` empty.
FileOutcome readLinkTarget(const std::string& path, std::string& target);

// `path` made absolute against the current directory (an absolute path stands for itself).
std::string absolutePath(const std::string& path);

// The names in a directory ("." and ".." left out), in the order the host gives them. A
// directory that cannot be opened fails at Listing and leaves `names` empty.
FileOutcome listDirectory(const std::string& path, std::vector<std::string>& names);

// ---- a test hook: one failing file call ----
//
// The file calls above that can fail (looks at a name or a file, whole reads, durable writes of
// the save files, renames, deletions, directory flushes, makes and listings; not the dumps and
// screenshots, not the key script) are counted from the program's start. `failFileCallOnce(n, error)` makes
// the n-th call from now fail once with that system error number, as a disk would, without
// doing anything. A program started with the environment variable KAV_FAIL_FILE_CALL set to
// "n:EIO" (or "n:ENOSPC", "n:EINTR", "n:EAGAIN", "n:EMFILE", "n:ENOMEM", or "n:<number>") does
// the same from its start ("n-m:EIO": the calls n to m all fail, a disk that stays failing;
// "@kavsaves/user.sav:EIO": the first call on a path that ends so fails; "n:KILL": the n-th
// call ends the program with SIGKILL before it does anything, as a crash would); the
// variable is not handed on to the next program. Unset, nothing
// fails. The failing call says so on the error output ("file call 7 failed with error 5, as
// asked").
void failFileCallOnce(long long n, int error);
// The same for the first call from now on a path that ends with `pathEnd`.
void failFileCallOn(const std::string& pathEnd, int error);
// How many counted file calls the program has made.
long long countedFileCalls();

}  // namespace kav::host
