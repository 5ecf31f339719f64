#pragma once
// A match without a tournament, for the tests of the match's rules and screens: the nine sides,
// the fixture, the highlight list, the teams' names, the match data and the ball's animation are
// held here, and the context and the user's match are made over them as the tournament makes its
// own at the hand-over.
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "match/rules/match_context.h"
#include "match/user_match.h"

namespace kav::test {

struct SmallMatch {
  TeamSheets sides;
  FixtureInPlay fixture;
  HighlightList list;
  std::array<TeamRecord, kTeamCount> teams{};
  MatchData data;
  std::array<std::string, kRiskLevelCount> riskLevelNames{};
  BallAnimation ball;
  // The setting the next context is made with.
  FixtureLabel label;
  int overs = 50;
  bool sound = false;
  int userTeam = 0;

  SmallMatch();

  MatchContext context();
  UserMatch userMatch();
};

// Nine sides named "Side n" with players "Player n-p" batting in the order of their places, the
// first batsmen best and the last bowlers best (the sides a little apart), nothing else filled.
SmallMatch gradedSides();

// The game's own teams' names and match data (field placings, grounds' maps, phrases) from the
// data files, and sides still empty.
SmallMatch matchOnGameData();

}  // namespace kav::test
