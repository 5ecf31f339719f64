// The World Cup's semi-finals from its table: first against fourth, second against third.
#include "tournament/rules/tournament_structure.h"

namespace kav {

void pairWorldCupSemiFinals(PositionData& position, TournamentRun& run) {
  const auto& standings = position.standingsOrder;
  const auto placed = [&standings](int p) { return standings[p][kKindWorldCup]; };
  const Int16 p0 = placed(0);
  const Int16 p1 = placed(1);
  const Int16 p2 = placed(2);
  const Int16 p3 = placed(3);
  auto& fixtures = position.fixtureTable[kKindWorldCup];
  // The user's semi-final is always fixture 28, where the match shows it first.
  const bool userSecondOrThird = p1 == run.userTeam || p2 == run.userTeam;
  fixtures[userSecondOrThird ? kFirstSemiFinal : kSecondSemiFinal] = {p1, p2};
  fixtures[userSecondOrThird ? kSecondSemiFinal : kFirstSemiFinal] = {p0, p3};
  run.currentMatch = kFirstSemiFinal;
}

}  // namespace kav
