/*
 * Fills a match's data for tests, either with graded made-up sides or from the game's data files.
 * Each call for a context builds a new one from the members as they stand, so a test sets the
 * overs, label or user's team first.
 */
#include "tests/support/small_match.h"

#include <gtest/gtest.h>

#include "common/files/data_files.h"

namespace kav::test {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string dataPath(const std::string& name) { return std::string(KAV_SOURCE_DIR) + "/data/" + name; }

}  // namespace

SmallMatch::SmallMatch() {
  for (std::size_t i = 0; i < riskLevelNames.size(); ++i) riskLevelNames[i] = kRiskLevelNameTexts[i];
}

MatchContext SmallMatch::context() {
  return MatchContext(fixture, sides, list, MatchSetting{teams, data, riskLevelNames, label, overs, sound, userTeam});
}

UserMatch SmallMatch::userMatch() { return UserMatch(context(), ball); }

SmallMatch gradedSides() {
  SmallMatch game;
  for (int team = 0; team < kTeamCount; ++team) {
    game.teams[at(team)].teamName = "Side " + std::to_string(team);
    for (int place = 1; place <= kElevenSize; ++place) {
      game.sides.playerNames[at(team)][at(place)] = "Player " + std::to_string(team) + "-" + std::to_string(place);
      game.sides.battingOrder[at(team)][at(place)] = static_cast<Int16>(place);
      // Place 1 of team 2 gets 14 - 1 + 2 = 15 and place 2 gets 14, while team 3 starts again at
      // 13.
      game.sides.batRating[at(team)][at(place)] = static_cast<Int16>(14 - place + team % 3);
    }
    for (int slot : kBowlingSlotOrder) game.sides.bowlRating[at(team)][at(slot)] = static_cast<Int16>(6 + slot + team % 2);
  }
  return game;
}

SmallMatch matchOnGameData() {
  SmallMatch game;
  // The team list comes first because the match data's load is handed it. A failed load marks the
  // test failed but does not stop it.
  EXPECT_FALSE(loadTeamList(game.teams, dataPath("kavteams.dat")));
  EXPECT_FALSE(loadMatchData(game.data, game.teams, dataPath("kavmatch.dat")));
  return game;
}

}  // namespace kav::test
