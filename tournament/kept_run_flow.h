#pragma once
// The tournament kept on the disk, as the tournament program runs it: kept after each finished
// match, carried on at the start when a kept run belongs to the save set, dropped or kept at
// the quit prompt.
#include "common/rules/random_generator.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// Keeps the run as it stands, with the generator's state, in one all-or-nothing save. A save
// that fails ends the program with a report of what the disk holds.
void keepRun(ScreenServices& s, TournamentState& t, const RandomGenerator& generator);

// At the start, after the save set is loaded: a kept run of this save set is taken in (the
// run's state and the generator's) and marked to be carried on. A damaged or foreign one is
// reported, set aside as ".bad" and the tournament begins from its start; a passing fault of
// the disk ends the program with nothing written.
void takeKeptRun(ScreenServices& s, TournamentState& t, RandomGenerator& generator);

// F9's prompt in the tournament: "QUIT(Y/N)?" over a warning row that names both answers. Y
// ends the game and drops the tournament with its kept run; S ends the game and keeps it for
// the next start; any other key goes back.
void askTournamentQuit(ScreenServices& s, int keptCount);
inline constexpr std::string_view kTournamentQuitWarning =
    "Y drops this tournament's matches; S keeps them for the next start.";

}  // namespace kav
