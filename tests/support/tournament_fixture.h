#pragma once
// A tournament run for the tests of the tournament program and the match: the run's state
// filled from the game's own data files in data/ (teams, master statistics, match data and the
// user's squad) with a year's draw, the World Cup fixtures and the grounds, as the career menu
// would hand them over.
#include <filesystem>

#include "career_menu/rules/career_state.h"
#include "tests/support/tournament_data.h"
#include "tournament/rules/tournament_state.h"

namespace kav::test {

// The state as the program has it after its loads, before its constant tables, seeding and
// `prepareSquads`: save set contents from data/, `year`, `userTeam` and `level` copied, the
// squad list 1..16 marked, a fixed draw for years 1..3 with the user's team at position 0 of
// year 1 (England hosts, so the visitor is position 0 when the user is England's opponent),
// the World Cup league with the user's team in the first fixture of each week, and grounds.
TournamentState makeTournamentState(const TournamentOptions& options = {});

// A save set as the career menu leaves it before it starts the tournament program of `year`:
// the game's own data of the game directory, the menu's draw, default squad, World Cup fixtures
// (with the nation left out and the table leader) and grounds.
CareerState careerBeforeTournament(const std::filesystem::path& dir, int year, int userTeam, int seed);

}  // namespace kav::test
