#include "common/platform/host/i_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace kav::host {

namespace {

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
  if (::close(fd) != 0) return failed(errno, FileStep::Closing);
  return {};
}

}  // namespace

FileKind fileKind(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  return kindOf(st);
}

FileKind nameKind(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return FileKind::Missing;
  return kindOf(st);
}

FileOutcome readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out) {
  out.clear();
  // O_NONBLOCK: opening a FIFO with no writer returns at once instead of waiting for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return failed(err, FileStep::Inspecting);
  }
  FileOutcome outcome;
  if (S_ISDIR(st.st_mode)) {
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

FileOutcome readToEnd(const std::string& path, std::string& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  FileOutcome outcome = readAll(fd, out.max_size(), out);
  ::close(fd);
  if (!outcome.ok()) out.clear();
  return outcome;
}

FileOutcome writeFileDurably(const std::string& path, std::string_view bytes) {
  return writeFile(path, bytes, 0644, true);
}

FileOutcome writeWholeFile(const std::string& path, std::string_view bytes) {
  return writeFile(path, bytes, 0666, false);
}

FileOutcome replaceFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return failed(errno, FileStep::Renaming);
  return {};
}

FileOutcome removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return failed(errno, FileStep::Removing);
  return {};
}

FileOutcome syncDirectory(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return failed(errno, FileStep::Opening);
  int result = ::fsync(fd);
  int err = errno;
  ::close(fd);
  if (result != 0 && err != EINVAL) return failed(err, FileStep::Flushing);
  return {};
}

FileOutcome makeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) return failed(errno, FileStep::MakingDirectory);
  return {};
}

FileOutcome makeDirectories(const std::string& path) {
  std::error_code ec;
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
  return ec ? path : absolute.lexically_normal().string();
}

FileOutcome listDirectory(const std::string& path, std::vector<std::string>& names) {
  names.clear();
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

}  // namespace kav::host
