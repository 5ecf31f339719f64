// kavtourn.bin: the tournament-and-match program, started by the career menu for each year's
// tournaments.
#include "common/platform/make_backend.h"
#include "tournament/tournament_flow.h"

int main(int argc, char** argv) {
  return kav::runGameProgram(argc, argv, [](kav::ScreenServices& s, const std::vector<std::string>&) {
    kav::runTournamentProgram(s);
  });
}
