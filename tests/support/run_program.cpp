/*
 * Forks children for the end-to-end tests and turns the way each one ended into a number or a
 * flag. A scripted run gets its settings through environment variables set after the fork, so the
 * test process keeps its own environment and current directory. The parent waits for the child
 * before it reads the error output, so that text is complete. The other two helpers run a function
 * in the fork and leave through _exit, which skips the exit handlers inherited from the test
 * process.
 */
#include "tests/support/run_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/game_directory.h"

namespace kav::test {

namespace fs = std::filesystem;

std::string Run::readDump(const std::string& name) const { return readFile(dumpDir / name); }

long Run::keysLeft() const {
  static const std::string kSaid = "kav: normal end with ";
  // The search runs from the end, so the last such message counts; strtol then stops at the first
  // character after the number.
  const std::size_t at = stderrText.rfind(kSaid);
  if (at == std::string::npos) return -1;
  return std::strtol(stderrText.c_str() + at + kSaid.size(), nullptr, 10);
}

Run runHeadless(const std::string& program, const std::string& script, const RunOptions& options) {
  Run run;
  run.gameDir = options.gameDir.empty() ? scratchDirectory(fs::path(program).filename().string()) : options.gameDir;
  run.dumpDir = run.gameDir / "dumps";
  fs::path scriptPath = run.gameDir / "keys.txt";
  writeFile(scriptPath, script);
  fs::path errPath = run.gameDir / "stderr.txt";
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (chdir(run.gameDir.c_str()) != 0) _exit(120);
    setenv("KAV_VIDEO", "headless", 1);
    setenv("KAV_KEYS", scriptPath.c_str(), 1);
    unsetenv("KAV_KEYS_POS");
    setenv("KAV_DUMP", run.dumpDir.c_str(), 1);
    if (!options.seed.empty()) setenv("KAV_SEED", options.seed.c_str(), 1);
    if (!options.date.empty()) setenv("KAV_DATE", options.date.c_str(), 1);
    // Set last and with overwriting on, so an entry here replaces a seed, date or other setting
    // made above.
    for (const auto& [k, v] : options.env) setenv(k.c_str(), v.c_str(), 1);
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(121);
    std::vector<std::string> argStore{program};
    for (const auto& a : options.args) argStore.push_back(a);
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed. 120, 121 and 122 tell apart a failed change of directory,
    // error redirection and program start.
    _exit(122);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A signal's number is added to 128 as shells do, so a run ended by SIGKILL (9) gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.stderrText = readFile(errPath);
  return run;
}

Run runInGameDirectory(const fs::path& dir, const std::string& program, const std::string& script,
                       const std::string& seed, const std::vector<std::string>& args) {
  RunOptions options;
  options.gameDir = dir;
  options.seed = seed;
  options.args = args;
  return runHeadless((dir / program).string(), script, options);
}

int exitCodeInChild(const fs::path& dir, const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child that ends early stays a zombie until waitpid, so its process id cannot be reused and the
// signal reaches no other process.
bool killChildAfter(const fs::path& dir, const std::function<void()>& body, int micros) {
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(120);
    body();
    ::_exit(0);
  }
  ::usleep(static_cast<useconds_t>(micros));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFSIGNALED(status);
}

}  // namespace kav::test
