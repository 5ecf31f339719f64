#include "common/files/safe_save.h"

#include <array>
#include <cerrno>
#include <vector>

#include "common/files/record_io.h"
#include "common/platform/host/i_files.h"

namespace kav {

namespace {

constexpr std::string_view kMarkerTitle = "KAVALLO SAVE SET";
constexpr int kMaxSetFiles = kMaxSaveFiles;

SaveStepHook& stepHook() {
  static SaveStepHook hook;
  return hook;
}

// Counts the step boundaries of one save and tells the hook about each.
class StepBoundaries {
 public:
  void pass(const std::string& done) {
    if (stepHook()) stepHook()(next_, done);
    ++next_;
  }

 private:
  int next_ = 0;
};

std::string gameNameInSaves(std::string_view baseName) {
  return std::string(kSaveDirectory) + "\\" + std::string(baseName);
}

// A plain file name directly inside "kavsaves" that is neither a temporary file nor the marker.
bool isPlainSaveName(std::string_view base) {
  if (base.empty() || base.size() > 128 || base[0] == '.') return false;
  for (char c : base) {
    bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  if (base.size() >= kTempSuffix.size() &&
      base.substr(base.size() - kTempSuffix.size()) == kTempSuffix) {
    return false;
  }
  return gameNameInSaves(base) != kCommitMarker;
}

// A plain file name directly inside "scorebook\" or "scorebook\friendlies\" as a whole game name.
bool isScorebookName(std::string_view gameName) {
  for (std::string_view directory : {kFriendliesDirectory, kScorebookDirectory}) {
    const std::string prefix = std::string(directory) + "\\";
    if (gameName.size() > prefix.size() && gameName.substr(0, prefix.size()) == prefix) {
      return isPlainSaveName(gameName.substr(prefix.size()));
    }
  }
  return false;
}

// How the marker names a file: its plain name inside "kavsaves", or the whole game name of a
// file of the scorebook; empty when it may not be saved.
std::string markerName(std::string_view gameName) {
  if (isScorebookName(gameName)) return std::string(gameName);
  std::string prefix = std::string(kSaveDirectory) + "\\";
  if (gameName.substr(0, prefix.size()) != prefix) return {};
  std::string base(gameName.substr(prefix.size()));
  return isPlainSaveName(base) ? base : std::string();
}

// The game name of a file the marker names.
std::string gameNameOfMarked(std::string_view marked) {
  return isScorebookName(marked) ? std::string(marked) : gameNameInSaves(marked);
}

// Whether the game name is a directory (a link to one counts); a look that gives no answer is
// an error, never "not there".
FileError isDirectory(std::string_view gameName, bool& directory) {
  host::FileKind kind = host::FileKind::Missing;
  FileError e = lookAtGameFile(gameName, kind);
  directory = kind == host::FileKind::Directory;
  return e;
}

FileError exists(std::string_view gameName, bool& there) {
  host::FileKind kind = host::FileKind::Missing;
  FileError e = lookAtGameName(gameName, kind);
  there = kind != host::FileKind::Missing;
  return e;
}

FileError flushOneDirectory(std::string_view directory) {
  if (host::FileOutcome flushed = host::syncDirectory(hostPath(directory))) {
    return platformError(flushed.error, directory == "." ? "the game directory" : directory, "flushing the directory");
  }
  return {};
}

// Flushes "kavsaves" and the scorebook's directories that are there (a friendly match saves
// its scorecard in a game directory that may have no "kavsaves").
FileError flushDirectory() {
  for (std::string_view directory : {kSaveDirectory, kScorebookDirectory, kFriendliesDirectory}) {
    bool there = false;
    if (FileError e = isDirectory(directory, there)) return e;
    if (!there) continue;
    if (FileError e = flushOneDirectory(directory)) return e;
  }
  return {};
}

// Writes `bytes` to the host file, flushes it to the disk and closes it. `gameName` names the
// file in an error.
FileError writeDurably(const std::string& hostName, std::string_view bytes, std::string_view gameName) {
  if (host::FileOutcome written = host::writeFileDurably(hostName, bytes)) return hostFailure(written, gameName);
  return {};
}

FileError renameOver(const std::string& from, const std::string& to, std::string_view gameName) {
  if (host::FileOutcome renamed = host::replaceFile(from, to)) {
    return platformError(renamed.error, gameName, "replacing it");
  }
  return {};
}

FileError removeFile(const std::string& hostName, std::string_view gameName) {
  host::FileOutcome removed = host::removeFile(hostName);
  if (removed && removed.error != ENOENT) return hostFailure(removed, gameName);
  return {};
}

struct MarkerEntry {
  std::string base;
  bool remove = false;
};

struct Marker {
  std::array<MarkerEntry, kMaxSetFiles> entries{};
  int count = 0;
};

std::string markerBytes(const Marker& marker) {
  std::string out;
  writeRecord(out, {kMarkerTitle, marker.count});
  for (int i = 0; i < marker.count; ++i) {
    writeRecord(out, {marker.entries[i].base, marker.entries[i].remove ? "delete" : "replace"});
  }
  return out;
}

// Reads a marker; false when it is not one this program wrote whole.
bool parseMarker(std::string bytes, Marker& marker) {
  RecordReader in(kCommitMarker, std::move(bytes));
  std::string title;
  Int16 count = 0;
  if (!readText(in, title, "title") || title != kMarkerTitle) return false;
  if (!readInteger(in, count, "count") || count < 1 || count > kMaxSetFiles) return false;
  marker.count = count;
  for (int i = 0; i < count; ++i) {
    std::string action;
    if (!readText(in, marker.entries[i].base, {"file #", i}) || !readText(in, action, {"action #", i})) {
      return false;
    }
    if (!isPlainSaveName(marker.entries[i].base) && !isScorebookName(marker.entries[i].base)) return false;
    if (action == "delete") {
      marker.entries[i].remove = true;
    } else if (action != "replace") {
      return false;
    }
  }
  return in.ok();
}

// Renames and deletes what a committed marker lists; a ".new" file already renamed is gone.
FileError applyMarker(const Marker& marker) {
  for (int i = 0; i < marker.count; ++i) {
    std::string game = gameNameOfMarked(marker.entries[i].base);
    std::string host = hostPath(game);
    if (marker.entries[i].remove) {
      if (FileError e = removeFile(host, game)) return e;
      continue;
    }
    // A ".new" file that cannot be looked at is no answer: the recovery stops, leaving the
    // marker in place for the next start, rather than pass over a file of the saved set.
    bool waiting = false;
    if (FileError e = exists(game + std::string(kTempSuffix), waiting)) return e;
    if (waiting) {
      if (FileError e = renameOver(host + std::string(kTempSuffix), host, game)) return e;
    }
  }
  return flushDirectory();
}

// Deletes every ".new" file in "kavsaves" and the scorebook's directories: the pieces of a save
// that never committed. Called only once the marker is seen not to be there.
FileError discardTemporaries() {
  FileError first;
  bool removed = false;
  for (std::string_view directory : {kSaveDirectory, kScorebookDirectory, kFriendliesDirectory}) {
    std::vector<std::string> names;
    // Without the directory there is nothing to discard; one that cannot be listed is a fault.
    if (FileError e = listGameDirectory(directory, names)) {
      keepFirst(first, e);
      continue;
    }
    for (std::string_view base : names) {
      if (base.size() <= kTempSuffix.size() || base.substr(base.size() - kTempSuffix.size()) != kTempSuffix) {
        continue;
      }
      std::string game = std::string(directory) + "\\" + std::string(base);
      keepFirst(first, removeFile(hostPath(game), game));
      removed = true;
    }
  }
  if (removed) keepFirst(first, flushDirectory());
  return first;
}

// Makes the scorebook's directories a save writes into, when they are missing.
FileError makeScorebookDirectories(std::span<const SaveFile> files) {
  for (const SaveFile& file : files) {
    if (file.remove || !isScorebookName(file.name)) continue;
    const std::string_view directory =
        file.name.rfind(std::string(kFriendliesDirectory) + "\\", 0) == 0 ? kFriendliesDirectory : kScorebookDirectory;
    bool there = false;
    if (FileError e = isDirectory(directory, there)) return e;
    if (there) continue;
    if (host::FileOutcome made = host::makeDirectories(hostPath(directory))) {
      return platformError(made.error, directory, "making the directory");
    }
    if (FileError e = flushOneDirectory(".")) return e;
  }
  return {};
}

}  // namespace

void setSaveStepHook(SaveStepHook hook) { stepHook() = std::move(hook); }

FileError recoverSaveSet() {
  std::string markerHost = hostPath(kCommitMarker);
  // Whether the marker is there decides between finishing the save and discarding its pieces: a
  // look that gives no answer decides nothing, and the recovery stops with the fault.
  bool committed = false;
  if (FileError e = exists(kCommitMarker, committed)) return e;
  if (committed) {
    std::string bytes;
    if (FileError e = readWholeFile(kCommitMarker, bytes)) return e;
    Marker marker;
    if (parseMarker(std::move(bytes), marker)) {
      if (FileError e = applyMarker(marker)) return e;
    }
    // A marker that is not whole cannot come from a save (it is renamed into place complete);
    // its set never committed and is discarded with the temporary files.
    if (FileError e = removeFile(markerHost, kCommitMarker)) return e;
    if (FileError e = flushDirectory()) return e;
  }
  return discardTemporaries();
}

FileError commitSaveFiles(std::span<const SaveFile> files) {
  StepBoundaries boundary;
  if (files.empty()) return {};
  if (files.size() > static_cast<std::size_t>(kMaxSetFiles)) {
    return fileFault(FileErrorKind::Platform, kCodeBadFileName, kSaveDirectory, "too many files in one save");
  }
  Marker marker;
  for (const SaveFile& file : files) {
    std::string base = markerName(file.name);
    if (base.empty()) {
      return fileFault(FileErrorKind::Platform, kCodeBadFileName, file.name,
                       "bad file name for the save set (must be a plain name inside kavsaves or the scorebook)");
    }
    for (int i = 0; i < marker.count; ++i) {
      if (marker.entries[i].base == base) {
        return fileFault(FileErrorKind::Platform, kCodeBadFileName, file.name, "the file is named twice in one save");
      }
    }
    marker.entries[marker.count++] = {base, file.remove};
  }

  if (FileError e = recoverSaveSet()) return e;
  // A directory where a file of the save should go could never be replaced: the save would
  // commit and never finish. It is refused before anything is written.
  for (const SaveFile& file : files) {
    if (file.remove) continue;
    host::FileKind kind = host::FileKind::Missing;
    if (FileError e = lookAtGameName(file.name, kind)) return e;
    if (kind == host::FileKind::Directory) return platformError(EISDIR, file.name, "replacing it");
  }
  if (FileError e = makeScorebookDirectories(files)) return e;
  boundary.pass("recovered");

  // The new files beside the old ones; nothing of the old set changes yet.
  for (const SaveFile& file : files) {
    if (file.remove) continue;
    std::string temp = hostPath(file.name) + std::string(kTempSuffix);
    if (FileError e = writeDurably(temp, file.bytes, file.name)) {
      discardTemporaries();
      return e;
    }
    boundary.pass("wrote " + temp);
  }

  const bool needsMarker = files.size() > 1;
  if (needsMarker) {
    std::string markerHost = hostPath(kCommitMarker);
    std::string markerTemp = markerHost + std::string(kTempSuffix);
    FileError e = writeDurably(markerTemp, markerBytes(marker), kCommitMarker);
    if (!e) e = renameOver(markerTemp, markerHost, kCommitMarker);
    const bool markerPlaced = !e;
    if (!e) e = flushDirectory();
    if (e) {
      // Without a marker that is surely on the disk the set must not commit. A marker that was
      // put in place and cannot be deleted again is the commit all the same: the next start
      // finishes it.
      const host::FileOutcome removed = host::removeFile(markerHost);
      if (markerPlaced && removed && removed.error != ENOENT) {
        e.committed = true;
        return e;
      }
      discardTemporaries();
      return e;
    }
    boundary.pass("committed " + markerHost);
  }

  // From here on the save has committed: a failure leaves the new set to be put in place. It is
  // tried once more at once (a passing fault of the disk is often gone by then); when that fails
  // too, the error says the save committed, and the next start's recovery finishes it.
  auto finishCommitted = [&](FileError e) {
    if (!recoverSaveSet() && !flushDirectory()) return FileError{};
    e.committed = true;
    return e;
  };
  for (const SaveFile& file : files) {
    std::string host = hostPath(file.name);
    FileError e = file.remove ? removeFile(host, file.name)
                              : renameOver(host + std::string(kTempSuffix), host, file.name);
    if (e) {
      // An uncommitted save (one file, not renamed) is discarded; a committed one is finished.
      if (!needsMarker) {
        discardTemporaries();
        return e;
      }
      return finishCommitted(e);
    }
    boundary.pass((file.remove ? "deleted " : "replaced ") + host);
  }
  if (FileError e = flushDirectory()) return finishCommitted(e);
  if (needsMarker) {
    if (FileError e = removeFile(hostPath(kCommitMarker), kCommitMarker)) return finishCommitted(e);
    if (FileError e = flushDirectory()) return finishCommitted(e);
  }
  boundary.pass("finished");
  return {};
}

}  // namespace kav
