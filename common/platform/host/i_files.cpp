/*
 * Carries out whole-file and directory operations through POSIX calls and std::filesystem, and
 * reports each result as a FileOutcome holding the error number and the step reached. Many of the
 * public functions first pass their path to countCall, which may hand back an error to report in
 * place of doing the work. The counter and the planned failure live in one static object shared by
 * those functions and the test hooks at the end. An error number is copied before close runs,
 * because close may overwrite errno.
 */
#include "common/platform/host/i_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "common/platform/host/i_browser_store.h"

namespace kav::host {

namespace {

// The one failing call of the test hook: the count of the call that fails, its error, and the
// calls counted so far.
struct FailingCall {
  std::string path;    // when set: the first call on a path that ends so fails, whatever its count
  long long at = 0;    // 0: none
  long long last = 0;  // the last call that fails (a disk that stays failing), at least `at`
  int error = 0;
  bool kill = false;  // the failing call ends the program with SIGKILL instead, as a crash would
  long long calls = 0;
};

// A text that is no known name is read as a decimal number, so "28" gives 28 and an unknown word
// gives 0, which failingCall then rejects.
int errorNumberOf(std::string_view name) {
  if (name == "EIO") return EIO;
  if (name == "ENOSPC") return ENOSPC;
  if (name == "EINTR") return EINTR;
  if (name == "EAGAIN") return EAGAIN;
  if (name == "EMFILE") return EMFILE;
  if (name == "ENOMEM") return ENOMEM;
  return std::atoi(std::string(name).c_str());
}

// The environment is read once, at the first use; later calls return the same object, so changing
// the variable afterwards has no effect. A malformed value leaves the hook switched off.
FailingCall& failingCall() {
  static FailingCall call = [] {
    FailingCall c;
    const char* text = std::getenv("KAV_FAIL_FILE_CALL");
    if (text == nullptr) return c;
    const std::string_view value = text;
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) return c;
    const std::string calls(value.substr(0, colon));
    if (!calls.empty() && calls[0] == '@') {
      c.path = calls.substr(1);
      c.error = errorNumberOf(value.substr(colon + 1));
      if (c.path.empty() || c.error <= 0) c = FailingCall{};
      return c;
    }
    // For "3-5:EIO" the dash is at index 1, so at is 3 and last is 5. For "3:EIO" there is no
    // dash, substr takes the whole text, and both are 3.
    const std::size_t dash = calls.find('-');
    c.at = std::atoll(calls.substr(0, dash).c_str());
    c.last = dash == std::string::npos ? c.at : std::atoll(calls.substr(dash + 1).c_str());
    c.kill = value.substr(colon + 1) == "KILL";
    // A kill never returns an error, but it needs a positive number here to pass the range check
    // below.
    c.error = c.kill ? EIO : errorNumberOf(value.substr(colon + 1));
    if (c.at < 1 || c.last < c.at || c.error <= 0) c = FailingCall{};
    return c;
  }();
  return call;
}

// Counts one file call on `path`; the error it is to fail with, or 0.
int countCall(const std::string& path) {
  FailingCall& c = failingCall();
  ++c.calls;
  if (!c.path.empty()) {
    // The length test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the wanted ending.
    if (path.size() < c.path.size() || path.compare(path.size() - c.path.size(), c.path.size(), c.path) != 0) return 0;
    // Clearing the path makes this failure happen once; later calls fall through to the count
    // test.
    c.path.clear();
    std::fprintf(stderr, "file call %lld failed with error %d, as asked\n", c.calls, c.error);
    return c.error;
  }
  if (c.at == 0 || c.calls < c.at || c.calls > c.last) return 0;
  // The last planned failure switches the hook off. With 3-5, calls 3 and 4 leave it armed and
  // call 5 sets at to 0.
  if (c.calls == c.last) c.at = 0;
  if (c.kill) {
    std::fprintf(stderr, "file call %lld killed the program, as asked\n", c.calls);
    std::fflush(stderr);
    ::raise(SIGKILL);
  }
  // Said on the error output, so that a test knows the call was reached.
  std::fprintf(stderr, "file call %lld failed with error %d, as asked\n", c.calls, c.error);
  return c.error;
}

FileOutcome failed(int error, FileStep step) {
  FileOutcome outcome;
  outcome.error = error;
  outcome.step = step;
  return outcome;
}

FileOutcome refused(FileRefusal refusal) {
  FileOutcome outcome;
  outcome.refusal = refusal;
  return outcome;
}

FileKind kindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  if (S_ISDIR(st.st_mode)) return FileKind::Directory;
  if (S_ISLNK(st.st_mode)) return FileKind::Link;
  return FileKind::Other;
}

// Reads from `fd` until its end, appending to `out`; stops with TooLarge once `out` holds more
// than `maxBytes`. Closes nothing.
FileOutcome readAll(int fd, std::size_t maxBytes, std::string& out) {
  // Appends in blocks of up to 64 KiB and tests the cap after each, so out can pass maxBytes by at
  // most one block before the refusal. Exactly maxBytes bytes are accepted.
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return failed(errno, FileStep::Reading);
    }
    if (got == 0) return {};
    out.append(buffer, static_cast<std::size_t>(got));
    if (out.size() > maxBytes) return refused(FileRefusal::TooLarge);
  }
}

// Creates or empties the file with `mode`, writes `bytes`, flushes them when asked and closes it.
FileOutcome writeFile(const std::string& path, std::string_view bytes, mode_t mode, bool flush) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return failed(errno, FileStep::Creating);
  std::size_t done = 0;
  // write may take fewer bytes than offered: of 100 bytes it may take 60, and the next turn offers
  // the remaining 40 from offset 60.
  while (done < bytes.size()) {
    ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return failed(err, FileStep::Writing);
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (flush && ::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return failed(err, FileStep::Flushing);
  }
  // The browser's store follows fsync, and its failure is reported as a failed flush too; off the
  // web this step returns 0.
  if (flush) {
    if (int err = storeFileChanges()) {
      ::close(fd);
      return failed(err, FileStep::Flushing);
    }
  }
  if (::close(fd) != 0) return failed(errno, FileStep::Closing);
  return {};
}

}  // namespace

namespace {

// The answer of a stat or lstat: the kind, Missing for a name that is not there, or a failure.
FileOutcome lookedAt(int result, const struct stat& st, FileKind& kind) {
  kind = FileKind::Missing;
  if (result == 0) {
    kind = kindOf(st);
    return {};
  }
  // Relies on errno still being that of the stat or lstat, so callers must make no other system
  // call in between.
  if (errno == ENOENT || errno == ENOTDIR) return {};
  return failed(errno, FileStep::Inspecting);
}

}  // namespace

FileOutcome lookAtFile(const std::string& path, FileKind& kind) {
  kind = FileKind::Missing;
  if (int injected = countCall(path)) return failed(injected, FileStep::Inspecting);
  struct stat st {};
  const int result = ::stat(path.c_str(), &st);
  return lookedAt(result, st, kind);
}

FileOutcome lookAtName(const std::string& path, FileKind& kind) {
  kind = FileKind::Missing;
  if (int injected = countCall(path)) return failed(injected, FileStep::Inspecting);
  struct stat st {};
  const int result = ::lstat(path.c_str(), &st);
  return lookedAt(result, st, kind);
}

namespace {

FileOutcome readWholeFileOnce(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  struct stat st {};
  // Inspects the open descriptor rather than the name, so the checks apply to the very file that
  // is read even if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return failed(err, FileStep::Inspecting);
  }
  FileOutcome outcome;
  if (S_ISDIR(st.st_mode)) {
    // A read-only open of a directory succeeds, so the error is supplied here.
    outcome = failed(EISDIR, FileStep::Opening);
  } else if (!S_ISREG(st.st_mode)) {
    outcome = refused(FileRefusal::NotRegular);
  } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    outcome = refused(FileRefusal::TooLarge);
  } else {
    // A file that grows while it is read is refused as well.
    outcome = readAll(fd, maxBytes, out);
  }
  ::close(fd);
  if (!outcome.ok()) out.clear();
  return outcome;
}

}  // namespace

FileOutcome readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  // An interrupted or busy read says nothing of the file: it is tried again a few times.
  constexpr int kAttempts = 4;
  // Counted once for the whole read, however many attempts follow. An injected EINTR or EAGAIN
  // replaces only the first attempt, so the second really reads the file and can succeed; an
  // injected EIO ends the loop at once.
  const int injected = countCall(path);
  FileOutcome outcome;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt == 0 && injected != 0) {
      out.clear();
      outcome = failed(injected, FileStep::Opening);
    } else {
      outcome = readWholeFileOnce(path, maxBytes, out);
    }
    if (outcome.error != EINTR && outcome.error != EAGAIN) break;
  }
  return outcome;
}

FileOutcome readToEnd(const std::string& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  // The string's own maximum size serves as the cap, which leaves the input practically unlimited.
  FileOutcome outcome = readAll(fd, out.max_size(), out);
  ::close(fd);
  if (!outcome.ok()) out.clear();
  return outcome;
}

FileOutcome writeFileDurably(const std::string& path, std::string_view bytes) {
  if (int injected = countCall(path)) return failed(injected, FileStep::Writing);
  return writeFile(path, bytes, 0644, true);
}

FileOutcome writeWholeFile(const std::string& path, std::string_view bytes) {
  return writeFile(path, bytes, 0666, false);
}

FileOutcome createNewFile(const std::string& path) {
  if (int injected = countCall(path)) return failed(injected, FileStep::Creating);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return failed(errno, FileStep::Creating);
  if (::close(fd) != 0) return failed(errno, FileStep::Closing);
  return {};
}

FileOutcome replaceFile(const std::string& from, const std::string& to) {
  // The call is counted under the source name, so a hook set on a path ending matches from, not
  // to.
  if (int injected = countCall(from)) return failed(injected, FileStep::Renaming);
  if (::rename(from.c_str(), to.c_str()) != 0) return failed(errno, FileStep::Renaming);
  return {};
}

FileOutcome removeFile(const std::string& path) {
  if (int injected = countCall(path)) return failed(injected, FileStep::Removing);
  if (::unlink(path.c_str()) != 0) return failed(errno, FileStep::Removing);
  return {};
}

FileOutcome syncDirectory(const std::string& path) {
  if (int injected = countCall(path)) return failed(injected, FileStep::Flushing);
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  int result = ::fsync(fd);
  int err = errno;
  ::close(fd);
  // EINVAL is let through, and the browser's store below still runs in that case.
  if (result != 0 && err != EINVAL) return failed(err, FileStep::Flushing);
  if (int stored = storeFileChanges()) return failed(stored, FileStep::Flushing);
  return {};
}

FileOutcome makeDirectory(const std::string& path) {
  if (int injected = countCall(path)) return failed(injected, FileStep::MakingDirectory);
  if (::mkdir(path.c_str(), 0777) != 0) return failed(errno, FileStep::MakingDirectory);
  return {};
}

FileOutcome makeDirectories(const std::string& path) {
  std::error_code ec;
  // An existing directory sets no error code, so it counts as success.
  std::filesystem::create_directories(path, ec);
  if (ec) return failed(ec.value(), FileStep::MakingDirectory);
  return {};
}

std::string pathInDirectory(const std::string& directory, const std::string& name) {
  return (std::filesystem::path(directory) / name).string();
}

FileOutcome makeSymbolicLink(const std::string& target, const std::string& path) {
  if (::symlink(target.c_str(), path.c_str()) != 0) return failed(errno, FileStep::Creating);
  return {};
}

FileOutcome readLinkTarget(const std::string& path, std::string& target) {
  target.clear();
  std::error_code ec;
  std::filesystem::path read = std::filesystem::read_symlink(path, ec);
  if (ec) return failed(ec.value(), FileStep::Inspecting);
  target = read.string();
  return {};
}

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  // Normalising works on the text alone: "/a/./b/../c" becomes "/a/c" without looking at the disk
  // or resolving links. If the current directory cannot be found, the path comes back unchanged.
  return ec ? path : absolute.lexically_normal().string();
}

FileOutcome listDirectory(const std::string& path, std::vector<std::string>& names) {
  names.clear();
  if (int injected = countCall(path)) return failed(injected, FileStep::Listing);
  DIR* listing = ::opendir(path.c_str());
  if (listing == nullptr) return failed(errno, FileStep::Listing);
  while (dirent* entry = ::readdir(listing)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.emplace_back(name);
  }
  ::closedir(listing);
  return {};
}

void failFileCallOnce(long long n, int error) {
  FailingCall& c = failingCall();
  c.path.clear();
  // Counts on from the calls already made: after 7 calls, n = 1 picks call 8. Zero or a negative n
  // switches the hook off. The path is cleared first because countCall gives a path precedence
  // over a count.
  c.at = n > 0 ? c.calls + n : 0;
  c.last = c.at;
  c.error = error;
}

void failFileCallOn(const std::string& pathEnd, int error) {
  FailingCall& c = failingCall();
  c.at = 0;
  c.last = 0;
  c.path = pathEnd;
  c.error = error;
}

long long countedFileCalls() { return failingCall().calls; }

}  // namespace kav::host
