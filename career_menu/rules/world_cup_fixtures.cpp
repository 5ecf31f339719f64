// The World Cup league fitted to the eight teams that qualified.
#include "career_menu/rules/tournaments_of_year.h"

namespace kav {

void fitWorldCupFixtures(CareerState& state) {
  auto& worldCup = state.position().fixtureTable[kKindWorldCup];
  const Int16 nonQualifier = state.position().nonQualifier;
  const Int16 user = static_cast<Int16>(state.userTeam());
  // The team on side 0 of match 0 plays the first match of every week whatever the order of the
  // weeks, and the tournament program plays the user's match first in each week; so the user
  // takes that team's places. When that team failed to qualify its places go to team 8 first,
  // and so the user takes the places of team 8.
  Int16 target = worldCup[0][0];
  if (target == nonQualifier) target = 8;
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    for (Int16& entry : worldCup[m]) {
      if (entry == nonQualifier) entry = 8;
      if (entry == target) {
        entry = user;
      } else if (entry == user) {
        entry = target;
      }
    }
  }
}

}  // namespace kav
