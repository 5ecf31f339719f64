#pragma once
// The game's own nine teams from the data files in data/, as a World Cup run has them before a
// simulated match: their elevens, team ratings and the overs of a World Cup innings, with the
// fitness and form of their players drawn. No team is the user's, so no level bonus applies.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/files/data_files.h"
#include "common/rules/random_draw.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_state.h"

namespace kav::bench {

inline TournamentState shippedWorldCup(const RandomDraw& random) {
  const std::string data = KAV_DATA_DIR;
  TournamentState t;
  bool failed = static_cast<bool>(loadTeamList(t.save.teams, data + "/kavteams.dat"));
  failed = failed || static_cast<bool>(loadMasterStats(data + "/kav.dat", t.save.master, t.save.teams));
  failed = failed || static_cast<bool>(loadMatchData(t.save.match, t.save.teams, data + "/kavmatch.dat"));
  if (failed) {
    std::fprintf(stderr, "cannot read the data files in %s\n", data.c_str());
    std::exit(1);
  }
  t.year = 4;
  t.tournamentKind = kKindWorldCup;
  t.userTeam = -1;
  prepareSquads(t.save, t.selection(), t.sides(), random);
  return t;
}

// A uniform draw in [0, 1) of a small fixed generator, so every run of a benchmark is the same.
inline RandomDraw fixedDraws(unsigned seed) {
  auto state = std::make_shared<unsigned long long>(seed * 6364136223846793005ull + 1442695040888963407ull);
  return [state] {
    *state = *state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>((*state >> 40) & 0xFFFFFF) / 16777216.0f;
  };
}

}  // namespace kav::bench
