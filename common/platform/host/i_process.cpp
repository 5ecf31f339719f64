/*
 * Locates the running program through /proc/self/exe, names its neighbours from that path, and
 * hands the process over to another program, by execv or, on the web, by an exception. Failures
 * come back as an empty string or an errno value.
 */
#include "common/platform/host/i_process.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kav::host {

std::string runningProgramPath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

std::string programBesideThisOne(std::string_view name) {
  const std::string self = runningProgramPath();
  if (self.empty()) return std::string(name);
  return (std::filesystem::path(self).parent_path() / std::string(name)).string();
}

int replaceProcess(const std::string& path, const std::string& argv0) {
  return replaceProcess(path, std::vector<std::string>{argv0});
}

int replaceProcess(const std::string& path, const std::vector<std::string>& args) {
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  // execv wants pointers to writable chars, so argv points into these copies, which must stay
  // unchanged until the call; a null ends the list.
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // A failing file call asked for by a test belongs to the program it was asked of.
  ::unsetenv("KAV_FAIL_FILE_CALL");
#if defined(__EMSCRIPTEN__)
  throw ProgramHandOver{std::filesystem::path(path).filename().string(), args};
#else
  ::execv(path.c_str(), argv.data());
  return errno;
#endif
}

int changeDirectory(const std::string& path) {
  if (::chdir(path.c_str()) != 0) return errno;
  return 0;
}

}  // namespace kav::host
