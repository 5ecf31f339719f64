// Each tournament kind's descriptor against what its stage is set up with: the teams its
// fixtures bring together and the groups of its table.
#include <gtest/gtest.h>

#include <set>

#include "common/rules/tournament_kinds.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {
namespace {

TEST(TournamentKinds, TheFixturesEachKindBuildsBringTogetherTheTeamsItsDescriptorNames) {
  for (int kind = 0; kind < kKindWorldCup; ++kind) {  // the World Cup's league comes from the position file
    const TournamentKindInfo& info = tournamentKindInfo(kind);
    SCOPED_TRACE(std::string(info.code));
    TournamentState t;
    // Draw position p of every year holds team p + 1, so that a fixture left empty (0, 0) names
    // no team of the draw.
    for (int year = 1; year <= 3; ++year) {
      for (int p = 0; p < kTeamCount; ++p) t.save.position.yearDraw[p + 9 * (year - 1)] = static_cast<Int16>(p + 1);
    }
    setupStage(t.run(), t.save.position, kind);
    std::set<int> teams;
    bool knockOut = false;
    for (int m = 0; m < kFixtureCount; ++m) {
      for (int side : t.fixtures()[m]) {
        if (side == 0) continue;
        teams.insert(side);
        if (m >= kLeagueFixtureCount) knockOut = true;
      }
    }
    EXPECT_EQ(static_cast<int>(teams.size()), info.teams);
    EXPECT_EQ(t.groupCount, info.groups);
    // Only a kind that starts with its knock-outs has them drawn at the set-up.
    EXPECT_EQ(knockOut, !info.hasLeague());
  }
  EXPECT_EQ(tournamentKindInfo(kKindCount).kind, kKindWorldCup);
  EXPECT_EQ(tournamentKindInfo(-1).kind, kKindWorldCup);
}

}  // namespace
}  // namespace kav
