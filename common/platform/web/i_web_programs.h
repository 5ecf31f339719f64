#pragma once
// The web page runs the game's three programs in one module: the launcher first, then each
// program the running one hands over to, from a fresh state, as the desktop's exec does.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/screen/screen_services.h"

namespace kav {

struct WebProgram {
  std::string_view name;  // the program's file name ("kavstart", "kavmenu.bin", "kavtourn.bin")
  ProgramBody body;
};

// Checks an imported career, standing as "kavsaves" in the current directory beside the game's
// data: "" when every program would take it in, else what is wrong with it.
using CareerCheck = std::function<std::string()>;

// Opens the game directory kept in the browser, brings the game's data into it, takes in a
// career imported on the page (after `check`), takes the harness's settings from the page's
// address, and runs the programs from "kavstart" until the game ends; returns its exit code.
int runWebPrograms(std::span<const WebProgram> programs, const CareerCheck& check);

}  // namespace kav
