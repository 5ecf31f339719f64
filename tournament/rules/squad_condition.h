#pragma once
// The players' condition through a tournament run: fitness and form drawn at the start, the
// default roles and batting orders, the user's team sheet built from the roles, the match
// ratings with the level's bonus, and the change of fitness and form after each of the user's
// matches.
#include "common/rules/random_draw.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// At start-up: the 16 chosen players' fitness and form, the default roles, and every team's
// batting order, team sheet and place attributes (the other teams' fitness and form drawn).
void prepareSquads(SaveSetContents& save, TeamSelectionList& selection, TeamSheets& sides, const RandomDraw& random);

// The user's team sheet from the roles: others at places 1..4, the keeper at 6, the bowlers at
// 5 and 7..11; the names, batting order and place attributes follow.
void buildTeamSheet(TeamSheets& sides, const TeamSelectionList& selection, const SaveSetContents& save, int userTeam);

// BatRating and BowlRating of both sides of the fixture (match.sideA, match.sideB) from their
// place attributes, with the level's bonus for the user's team.
void computeMatchRatings(TeamSheets& sides, const MatchState& match, int userTeam, int level);

// Fitness and form of the user's players after a match of the user's team.
void updateCondition(Squad& squad, const TeamSheets& sides, const MatchState& match, int userTeam,
                     const RandomDraw& random);

}  // namespace kav
