#include "tests/support/tournament_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/squad_list.h"
#include "career_menu/rules/tournaments_of_year.h"

namespace kav::test {

namespace {

// A fixed stream of draws for the career menu's draw, so every test gets the same year.
RandomDraw fixedDraws() {
  auto state = std::make_shared<std::uint32_t>(12345u);
  return [state] {
    *state = *state * 1103515245u + 12345u;
    return static_cast<float>((*state >> 8) & 0xFFFFFF) / 16777216.0f;
  };
}

}  // namespace

TournamentState makeTournamentState(const TournamentOptions& options) {
  CareerState career;
  career.save = tournamentSaveSetFromData(options);

  // The career menu's own draw, World Cup fixtures and grounds (the default squad is chosen).
  const RandomDraw random = fixedDraws();
  makeNewYearDraw(career, random);
  career.position().nonQualifier = options.year == 4 ? static_cast<Int16>((options.userTeam + 4) % kTeamCount) : -1;
  career.position().tableLeader = options.year == 4 ? static_cast<Int16>((options.userTeam + 2) % kTeamCount) : -1;
  if (options.year == 4) fitWorldCupFixtures(career);
  chooseGrounds(career, random);

  return tournamentStateOf(career.save, options);
}

}  // namespace kav::test
