#include "tests/support/tournament_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/squad_list.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_draws.h"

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

// A save set as the career menu leaves it before it starts the tournament program: the game's
// own data, the menu's draw, default squad, World Cup fixtures and grounds.
CareerState careerBeforeTournament(const std::filesystem::path& dir, int year, int userTeam, int seed) {
  CareerState c;
  SaveSetContents& set = c.save;
  set = test::saveSetFromGameData(dir, userTeam);
  set.user.year = static_cast<Int16>(year);
  set.user.soundOn = 0;
  const RandomDraw random = test::generatorDraws(seed);
  makeNewYearDraw(c, random);
  resetToDefaultSquad(c);
  c.position().nonQualifier = -1;
  c.position().tableLeader = -1;
  if (year == 4) {
    c.position().nonQualifier = static_cast<Int16>((userTeam + 4) % kTeamCount);
    c.position().tableLeader = static_cast<Int16>((userTeam + 2) % kTeamCount);
    fitWorldCupFixtures(c);
  }
  buildSquadList(c);
  chooseGrounds(c, random);
  return c;
}

}  // namespace kav::test
