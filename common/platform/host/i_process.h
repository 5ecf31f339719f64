#pragma once
// The host's processes, as the hand-over between the game's programs needs them: where the
// running program's file is, and the start of the next program in its place.
#include <string>
#include <string_view>
#include <vector>

namespace kav::host {

// The path of the running program's file as the host knows it; empty when it cannot tell.
std::string runningProgramPath();

// The program file `name` in the directory of the running program (the three programs stand
// side by side in the game directory); `name` itself when the running program's path is unknown.
std::string programBesideThisOne(std::string_view name);

// In the web page the three programs are one module, and a program cannot be replaced by a
// file: the replacement ends the running program's body with this exception, and the page
// starts the next program's body from a fresh state, as a new process would. It is no
// std::exception, so no handler of the game takes it for a failure.
struct ProgramHandOver {
  std::string program;  // the file name of the program to start ("kavmenu.bin")
  std::vector<std::string> args;
};

// Replaces the running process with the program at `path`, started with the one argument
// `argv0` (its own name) and the current environment. Returns only when that failed, with the
// system's error number.
int replaceProcess(const std::string& path, const std::string& argv0);

// Replaces the running process with the program at `path`, started with `args` (its own name
// first) and the current environment. Returns only when that failed, with the system's error
// number.
int replaceProcess(const std::string& path, const std::vector<std::string>& args);

// Makes `path` the current directory of this program and of the programs it starts; 0 when done,
// else the system's error number.
int changeDirectory(const std::string& path);

}  // namespace kav::host
