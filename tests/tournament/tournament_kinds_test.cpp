// Each tournament kind's descriptor against what its stage is set up with and what its table
// ranks: the teams its fixtures bring together, the draw entries each year hands out, how many
// matches each team plays, and the standings columns the results screens read.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

// Each year of the cycle hands out its nine draw entries: the kinds it holds take them once each
// (the program's stages and the tournaments the career menu decides alike), and its stages are
// numbered from 0 with the program's first.
TEST(TournamentKinds, EachYearsTournamentsTakeItsDrawEntriesOnceEach) {
  for (int year = 1; year <= 3; ++year) {
    SCOPED_TRACE("year " + std::to_string(year));
    std::map<int, int> taken;  // entry -> how many kinds take it
    bool menuSeen = false;
    const auto kinds = kindsOfYear(year);
    for (std::size_t order = 0; order < kinds.size() && kinds[order] >= 0; ++order) {
      const TournamentKindInfo& info = tournamentKindInfo(kinds[order]);
      const KindYear held = info.in(year);
      EXPECT_EQ(held.order, static_cast<int>(order)) << info.code;
      // The stages the program plays come before the tournaments the menu decides.
      if (held.heldBy == HeldBy::CareerMenu) {
        menuSeen = true;
      } else {
        EXPECT_FALSE(menuSeen) << info.code << " is played after one the menu decides";
        EXPECT_EQ(kindOfStage(year, held.order), info.kind);
      }
      for (int n = 0; n < info.teams; ++n) ++taken[held.firstEntry + n];
    }
    for (int e = 9 * (year - 1); e < 9 * year; ++e) EXPECT_EQ(taken[e], 1) << "entry " << e;
    EXPECT_EQ(taken.size(), 9u) << "an entry outside the year";
  }
  EXPECT_EQ(tournamentKindInfo(kindOfStage(4, 0)).shape(), TournamentShape::WeeklyLeague);
}

// What the stage's set-up builds against what the panel, the shuffle and the results read off
// the row: the league's fixtures count, every team's share of them, and which fixtures each group
// plays.
TEST(TournamentKinds, EachKindsLeagueIsTheSizeItsRowGives) {
  for (int kind = 0; kind < kKindWorldCup; ++kind) {
    const TournamentKindInfo& info = tournamentKindInfo(kind);
    if (!info.hasLeague()) continue;
    SCOPED_TRACE(std::string(info.code));
    TournamentState t;
    // Entry e holds e + 1: a fixture names the very entries it was built from.
    for (int e = 0; e < kYearDrawSize; ++e) t.save.position.yearDraw[static_cast<std::size_t>(e)] = static_cast<Int16>(e + 1);
    setupStage(t.run(), t.save.position, kind);
    const int first = info.playedIn().firstEntry + 1;
    std::map<int, int> played;
    for (int m = 0; m < kLeagueFixtureCount; ++m) {
      const auto& fixture = t.fixtures()[static_cast<std::size_t>(m)];
      if (m >= info.leagueFixtures) {
        EXPECT_EQ(fixture[0], 0) << "fixture " << m << " past the league";
        continue;
      }
      const int group = m / info.fixturesPerGroup();
      for (int side : fixture) {
        ++played[side];
        EXPECT_EQ((side - first) / info.teamsPerGroup(), group) << "fixture " << m << " names team " << side;
      }
    }
    EXPECT_EQ(static_cast<int>(played.size()), info.teams);
    for (const auto& [team, matches] : played) EXPECT_EQ(matches, info.matchesEach()) << "team " << team;
  }
}

// The table's ranking writes each group's standings where the results screens, the semi-final
// pairs and the champion read them: the group's own teams, best first.
TEST(TournamentKinds, EachGroupIsRankedIntoTheColumnItsRowNames) {
  for (int kind = 0; kind < kKindWorldCup; ++kind) {
    const TournamentKindInfo& info = tournamentKindInfo(kind);
    if (info.groups == 0 || info.series) continue;
    SCOPED_TRACE(std::string(info.code));
    TournamentState t;
    t.year = info.playedIn().year;
    // Each year's draw a different order of the nine teams.
    for (int e = 0; e < kYearDrawSize; ++e) t.save.position.yearDraw[static_cast<std::size_t>(e)] = static_cast<Int16>((7 * e + 2) % 9);
    setupStage(t.run(), t.save.position, kind);
    // Team n has won n matches: the higher team number ranks first.
    for (int team = 0; team < kTeamCount; ++team) t.save.teams[static_cast<std::size_t>(team)].leagueTable[static_cast<std::size_t>(kind)][0] = static_cast<Int16>(team);
    rankTable(t.run(), t.save.teams, t.save.position);
    for (int g = 0; g < info.groups; ++g) {
      std::vector<int> expected;
      for (int p = 0; p < info.teamsPerGroup(); ++p) expected.push_back(entrantOf(t.save.position, kind, g * info.teamsPerGroup() + p));
      std::sort(expected.rbegin(), expected.rend());
      std::vector<int> ranked;
      for (int p = 0; p < info.teamsPerGroup(); ++p) {
        ranked.push_back(t.save.position.standingsOrder[static_cast<std::size_t>(p)][static_cast<std::size_t>(info.standingsColumn(g))]);
      }
      EXPECT_EQ(ranked, expected) << "group " << g;
    }
  }
}

}  // namespace
}  // namespace kav
