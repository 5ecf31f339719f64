// The web page's module: the game's three programs in one, started by the page's loop in turn
// as the running one hands over, each from a fresh state.
#include <array>

#include "career_menu/career_menu_flow.h"
#include "common/files/save_set.h"
#include "common/platform/web/i_web_programs.h"
#include "launcher/launcher_flow.h"
#include "tournament/tournament_flow.h"

namespace {

// An imported career is taken in when the career menu would load it: every file of the set
// read whole and checked, values out of range held within it as any load does.
std::string checkImportedCareer() {
  kav::SaveSetContents set;
  const kav::FileError e = kav::loadMenuSaveSet(set);
  if (!e || e.kind == kav::FileErrorKind::OutOfRange) return {};
  return e.message();
}

}  // namespace

int main() {
  const std::array<kav::WebProgram, 3> programs = {{
      {"kavstart", kav::runLauncher},
      {"kavmenu.bin", [](kav::ScreenServices& s, const std::vector<std::string>&) { kav::runCareerMenu(s); }},
      {"kavtourn.bin", [](kav::ScreenServices& s, const std::vector<std::string>&) { kav::runTournamentProgram(s); }},
  }};
  return kav::runWebPrograms(programs, checkImportedCareer);
}
