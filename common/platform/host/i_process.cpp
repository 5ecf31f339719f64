#include "common/platform/host/i_process.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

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
  std::string name = argv0;
  char* argv[] = {name.data(), nullptr};
  // A failing file call asked for by a test belongs to the program it was asked of.
  ::unsetenv("KAV_FAIL_FILE_CALL");
  ::execv(path.c_str(), argv);
  return errno;
}

}  // namespace kav::host
