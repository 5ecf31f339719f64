/*
 * Wraps the C library's environment calls and the terminal test, turning the null that getenv
 * gives for an unset name into an empty string.
 */
#include "common/platform/host/i_environment.h"

#include <cstdlib>

#include <unistd.h>

namespace kav::host {

std::string environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

void setEnvironmentValue(const std::string& name, const std::string& value) {
  ::setenv(name.c_str(), value.c_str(), 1);
}

bool errorOutputIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace kav::host
