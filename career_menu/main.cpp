// kavmenu.bin: the career menu program, started by the launcher and after each tournament.
#include "career_menu/career_menu_flow.h"
#include "common/platform/make_backend.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    kav::runCareerMenu(s);
  });
}
