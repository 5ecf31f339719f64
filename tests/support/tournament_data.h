#pragma once
// The data of a tournament run for the tests of its rules, from the game's own data files in
// data/: the team list, master statistics, match data and the user's squad with the default
// squad chosen and its squad list, without the career menu's draw of the year (which
// tournament_fixture.h adds for the tests that need the year's fixtures).
#include "common/files/game_records.h"
#include "tournament/rules/tournament_state.h"

namespace kav::test {

struct TournamentOptions {
  int year = 1;
  int userTeam = 1;  // England
  int level = 3;
};

// The save set contents: data/ loaded (each load expected to succeed), the user record with
// `year`, `userTeam` and `level`, the default squad marked and the squad list made from the
// marks, no World Cup qualifier decided. The position holds nothing else.
SaveSetContents tournamentSaveSetFromData(const TournamentOptions& options);

// The run's state over those contents as the tournament program has it after its loads:
// `year`, `userTeam` and `level` copied, and the position's qualifier fields.
TournamentState tournamentStateOf(const SaveSetContents& save, const TournamentOptions& options);

// Both: the state of a run over the game's data with no year drawn.
TournamentState tournamentStateFromData(const TournamentOptions& options = {});

}  // namespace kav::test
