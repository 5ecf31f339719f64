// The rules of the year's tournaments in the career menu: the new-year draw, the World Cup
// fixtures fitted to the qualifiers, and the quick results of year 1 with their bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "career_menu/rules/career_state.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_draws.h"

namespace kav {
namespace {

CareerState careerWithTeams(int userTeam) {
  CareerState state;
  state.save.user.userTeam = static_cast<Int16>(userTeam);
  for (int t = 0; t < kTeamCount; ++t) {
    state.team(t).teamName = "Side" + std::to_string(t);
    state.team(t).teamRating = 3;
  }
  return state;
}

std::set<int> teamsOfYear(const CareerState& state, int year) {
  std::set<int> teams;
  for (int e = 9 * (year - 1); e < 9 * year; ++e) teams.insert(state.position().yearDraw[static_cast<std::size_t>(e)]);
  return teams;
}

const std::set<int> kAllTeams = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// ---- the new-year draw ----

TEST(CareerDraw, EveryTeamOnceAYearBeforeAndAfterTheUsersMove) {
  for (int seed = 1; seed <= 40; ++seed) {
    // The user as team 1 hosts the England series, so nothing moves: the draw as drawn.
    CareerState host = careerWithTeams(1);
    makeNewYearDraw(host, test::generatorDraws(seed));
    for (int year = 1; year <= 3; ++year) EXPECT_EQ(teamsOfYear(host, year), kAllTeams) << "seed " << seed;
    EXPECT_EQ(host.position().yearDraw[0], 1);

    for (int user = 0; user < kTeamCount; ++user) {
      CareerState moved = careerWithTeams(user);
      makeNewYearDraw(moved, test::generatorDraws(seed));
      const auto& d = moved.position().yearDraw;
      const auto& h = host.position().yearDraw;
      for (int year = 1; year <= 3; ++year) EXPECT_EQ(teamsOfYear(moved, year), kAllTeams);
      EXPECT_TRUE(d[0] == user || d[1] == user) << "user " << user << " plays the England series";
      // The same draws give the same draw; only the user and the visitor changed places.
      auto userEntry = std::find(h.begin(), h.begin() + 9, user) - h.begin();
      for (std::size_t e = 0; e < kYearDrawSize; ++e) {
        if (userEntry >= 2 && e == 1) EXPECT_EQ(d[e], user);
        else if (userEntry >= 2 && static_cast<long>(e) == userEntry) EXPECT_EQ(d[e], h[1]);
        else EXPECT_EQ(d[e], h[e]) << "entry " << e << " user " << user;
      }
      EXPECT_EQ(moved.position().fixtureTable, host.position().fixtureTable);
    }
  }
}

TEST(CareerDraw, BuffersAndWeeksAreShuffledByTheirOwnDraws) {
  // Week shuffle: ten pairs; the first exchanges weeks 6 and 0, the others a week with itself.
  std::vector<float> values = {0.99f, 0.0f};
  for (int i = 1; i < 10; ++i) values.insert(values.end(), {0.5f, 0.5f});
  // Year 1 buffer (2, 4, 7): round(u x 3 - 0.5); first exchange 0 and 2, the rest 1 with 1.
  values.insert(values.end(), {0.1f, 0.9f});
  for (int i = 1; i < 6; ++i) values.insert(values.end(), {0.5f, 0.5f});
  // Year 2 buffer (1, 5, 7, 8): u = 0.25 gives 0.5, which goes to 0 (halves to even), and
  // u = 0.75 gives 2.5, which goes to 2; so entries 0 and 2 change places.
  values.insert(values.end(), {0.25f, 0.75f});
  for (int i = 1; i < 6; ++i) values.insert(values.end(), {0.0f, 0.0f});
  // Year 3 buffer (1, 2, 3, 4): unchanged.
  for (int i = 0; i < 6; ++i) values.insert(values.end(), {0.6f, 0.6f});
  test::ScriptedDraws random(values);
  CareerState state = careerWithTeams(1);
  makeNewYearDraw(state, random.draw());
  EXPECT_EQ(random.taken(), values.size());

  const std::array<Int16, kYearDrawSize> expected = {1, 7, 5, 6, 8, 4, 0, 3, 2,   // year 1
                                                     2, 4, 6, 7, 5, 1, 0, 3, 8,   // year 2
                                                     0, 7, 1, 2, 3, 5, 6, 8, 4};  // year 3
  EXPECT_EQ(state.position().yearDraw, expected);
  const auto& worldCup = state.position().fixtureTable[kKindWorldCup];
  for (int j = 0; j < kMatchesPerWeek; ++j) {
    EXPECT_EQ(worldCup[static_cast<std::size_t>(j)], kWorldCupLeague[static_cast<std::size_t>(24 + j)]);
    EXPECT_EQ(worldCup[static_cast<std::size_t>(24 + j)], kWorldCupLeague[static_cast<std::size_t>(j)]);
    EXPECT_EQ(worldCup[static_cast<std::size_t>(4 + j)], kWorldCupLeague[static_cast<std::size_t>(4 + j)]);
  }
}

TEST(CareerDraw, AUserDrawnIntoSouthAfricaChangesPlacesWithTheVisitor) {
  // No week moves; year 1's buffer (2, 4, 7) becomes (4, 2, 7) by one exchange of entries 1
  // and 0 (round(1.5 - 0.5) = 1, round(-0.5) = 0); years 2 and 3 stay as they are.
  std::vector<float> values(20, 0.0f);
  values.insert(values.end(), {0.5f, 0.0f});
  for (int i = 1; i < 6; ++i) values.insert(values.end(), {0.0f, 0.0f});
  for (int i = 0; i < 12; ++i) values.insert(values.end(), {0.0f, 0.0f});
  test::ScriptedDraws random(values);
  // Drawn: entry 1 = 4, entry 5 = 2 (South Africa), entry 8 = 7. The user is team 2.
  CareerState state = careerWithTeams(2);
  makeNewYearDraw(state, random.draw());
  const auto& d = state.position().yearDraw;
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[1], 2) << "the user visits England";
  EXPECT_EQ(d[5], 4) << "the drawn visitor takes the user's semi-final place";
  EXPECT_EQ(d[8], 7);
  EXPECT_EQ(teamsOfYear(state, 1), kAllTeams);
}

// ---- the World Cup fixtures ----

struct FittingCase {
  int user;
  int nonQualifier;
};

CareerState drawnWorldCup(int seed, int user, int nonQualifier) {
  CareerState state = careerWithTeams(user);
  makeNewYearDraw(state, test::generatorDraws(seed));
  state.position().nonQualifier = static_cast<Int16>(nonQualifier);
  return state;
}

TEST(CareerWorldCupFixtures, EightQualifiersAndTheUserFirstInEveryWeek) {
  for (int seed = 1; seed <= 5; ++seed) {
    for (int nonQualifier = 0; nonQualifier < kTeamCount; ++nonQualifier) {
      for (int user = 0; user < kTeamCount; ++user) {
        if (user == nonQualifier) continue;
        CareerState state = drawnWorldCup(seed, user, nonQualifier);
        fitWorldCupFixtures(state);
        const auto& worldCup = state.position().fixtureTable[kKindWorldCup];
        SCOPED_TRACE("seed " + std::to_string(seed) + " user " + std::to_string(user) + " non-qualifier " +
                     std::to_string(nonQualifier));
        std::array<int, kTeamCount> played{};
        std::set<std::pair<int, int>> pairs;
        for (int m = 0; m < kLeagueFixtureCount; ++m) {
          int a = worldCup[static_cast<std::size_t>(m)][0];
          int b = worldCup[static_cast<std::size_t>(m)][1];
          ASSERT_TRUE(isTeamIndex(a) && isTeamIndex(b));
          ++played[static_cast<std::size_t>(a)];
          ++played[static_cast<std::size_t>(b)];
          pairs.insert({std::min(a, b), std::max(a, b)});
        }
        for (int t = 0; t < kTeamCount; ++t) EXPECT_EQ(played[static_cast<std::size_t>(t)], t == nonQualifier ? 0 : 7);
        EXPECT_EQ(pairs.size(), 28u) << "every pair of qualifiers meets once";
        for (int w = 0; w < kWorldCupWeeks; ++w) {
          EXPECT_EQ(worldCup[static_cast<std::size_t>(4 * w)][0], user) << "week " << w;
        }
        const auto fitted = state.position().fixtureTable;
        fitWorldCupFixtures(state);
        EXPECT_EQ(state.position().fixtureTable, fitted) << "fitting twice changes nothing";
      }
    }
  }
}

TEST(CareerWorldCupFixtures, TheCasesOfTheFitting) {
  const std::vector<FittingCase> cases = {
      {3, 8},  // non-qualifier 8: teams 0..7 stay, only the user's move applies
      {5, 0},  // the non-qualifier is the team on side 0 of match 0
      {0, 6},  // the user already on side 0 of match 0
  };
  for (const FittingCase& c : cases) {
    CareerState state = drawnWorldCup(7, c.user, c.nonQualifier);
    const auto drawn = state.position().fixtureTable[kKindWorldCup];
    ASSERT_EQ(drawn[0][0], 0) << "team 0 opens every week of the league whatever the week order";
    fitWorldCupFixtures(state);
    const auto& fitted = state.position().fixtureTable[kKindWorldCup];
    for (int m = 0; m < kLeagueFixtureCount; ++m) {
      for (int side = 0; side < 2; ++side) {
        int was = drawn[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)];
        int is = fitted[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)];
        int expected = was;
        if (was == c.nonQualifier) expected = 8;
        int opener = c.nonQualifier == 0 ? 8 : 0;
        if (expected == opener) expected = c.user;
        else if (expected == c.user) expected = opener;
        EXPECT_EQ(is, expected) << "user " << c.user << " non-qualifier " << c.nonQualifier << " match " << m;
      }
    }
  }
  // With the user on side 0 of match 0 and team 8 out, nothing changes at all.
  CareerState untouched = drawnWorldCup(3, 0, 8);
  const auto drawn = untouched.position().fixtureTable;
  fitWorldCupFixtures(untouched);
  EXPECT_EQ(untouched.position().fixtureTable, drawn);
}

// ---- quick results ----

TEST(CareerQuickResults, TheStrongerSideByRatingsWinsByTheSquares) {
  CareerState state = careerWithTeams(0);
  state.team(2).teamRating = 2;
  state.team(4).teamRating = 4;
  const RandomDraw random = test::generatorDraws(12345);
  const int matches = 20000;
  int strongFirstWins = 0;
  int strongSecondWins = 0;
  for (int i = 0; i < matches; ++i) {
    Int16 first = 2, second = 4;
    decideByRatings(state.save.teams, first, second, random);
    ASSERT_TRUE((first == 2 && second == 4) || (first == 4 && second == 2));
    strongFirstWins += first == 2;
    Int16 a = 4, b = 2;
    decideByRatings(state.save.teams, a, b, random);
    strongSecondWins += a == 2;
  }
  // 4 / 5 either way round, within about four standard deviations.
  EXPECT_NEAR(strongFirstWins / double(matches), 0.8, 0.012);
  EXPECT_NEAR(strongSecondWins / double(matches), 0.8, 0.012);

  // The first team loses exactly when the draw is below r(A)^2 / (r(A)^2 + r(B)^2) = 0.2.
  for (auto [u, winner] : std::vector<std::pair<float, int>>{{0.19f, 4}, {0.2f, 2}, {0.0f, 4}, {0.9f, 2}}) {
    test::ScriptedDraws one({u});
    Int16 first = 2, second = 4;
    decideByRatings(state.save.teams, first, second, one.draw());
    EXPECT_EQ(first, winner) << "draw " << u;
  }
}

struct YearOneCase {
  const char* what;
  std::vector<float> draws;  // 3 South Africa, 6 Australia league, 1 Australia final
  std::array<int, 3> order;  // Australia standings as draw entries
  int australiaChampion;     // draw entry
};

TEST(CareerQuickResults, YearOneBookkeeping) {
  // All ratings 3: a draw of 0.99 keeps the first team as winner, 0.0 makes the second win.
  const float keep = 0.99f, turn = 0.0f;
  const std::vector<YearOneCase> cases = {
      {"first team always wins: two wins each, the draw order stays",
       {keep, keep, keep, keep, keep, keep, keep, keep, keep, keep}, {6, 7, 8}, 6},
      {"entry 8 wins all four, the others one each",
       {keep, keep, keep, keep, keep, turn, keep, turn, keep, keep}, {8, 6, 7}, 8},
      {"second team always wins",
       {turn, turn, turn, turn, turn, turn, turn, turn, turn, turn}, {6, 7, 8}, 7},
  };
  for (const YearOneCase& c : cases) {
    SCOPED_TRACE(c.what);
    CareerState state = careerWithTeams(4);
    state.position().yearDraw = {1, 4, 0, 2, 3, 5, 6, 7, 8};
    state.team(6).captainRecord[4] = 5;
    test::ScriptedDraws random(c.draws);
    const YearOneResults r = simulateYearOne(state, random.draw());
    EXPECT_EQ(random.taken(), c.draws.size());
    const auto& d = state.position().yearDraw;

    // South Africa: semi-finals 2 v 3 and 4 v 5 in matches 0 and 1, their winners on side 0.
    const bool firstWins = c.draws[0] == keep;
    const int semi1 = firstWins ? d[2] : d[3];
    const int semi2 = (c.draws[1] == keep) ? d[4] : d[5];
    EXPECT_EQ(r.ofKind[kKindSouthAfrica].semiFinals[0].winner, semi1);
    EXPECT_EQ(r.ofKind[kKindSouthAfrica].semiFinals[1].winner, semi2);
    const int saChampion = c.draws[2] == keep ? semi1 : semi2;
    EXPECT_EQ(r.ofKind[kKindSouthAfrica].final.winner, saChampion);
    EXPECT_EQ(state.position().fixtureTable[kKindSouthAfrica][0][0], saChampion);
    EXPECT_EQ(state.save.master.holderName[kKindSouthAfrica], "Side" + std::to_string(saChampion));

    for (int place = 0; place < 3; ++place) {
      EXPECT_EQ(r.ofKind[kKindAustralia].order[static_cast<std::size_t>(place)], d[static_cast<std::size_t>(c.order[static_cast<std::size_t>(place)])]);
    }
    const int ausChampion = d[static_cast<std::size_t>(c.australiaChampion)];
    EXPECT_EQ(r.ofKind[kKindAustralia].final.winner, ausChampion);
    EXPECT_EQ(state.position().standingsOrder[0][kKindAustralia], ausChampion);
    EXPECT_EQ(state.save.master.holderName[kKindAustralia], "Side" + std::to_string(ausChampion));

    // Trophies: one per title won, on top of what the captain had.
    for (int t = 0; t < kTeamCount; ++t) {
      int titles = (t == saChampion) + (t == ausChampion);
      EXPECT_EQ(state.team(t).captainRecord[4], (t == 6 ? 5 : 0) + titles) << "team " << t;
    }
    // Every match books one international win and one loss: 3 + 6 + 1 matches; no draws.
    int wins = 0, losses = 0, draws = 0, leagueWins = 0, leagueLosses = 0;
    for (int t = 0; t < kTeamCount; ++t) {
      wins += state.team(t).internationalTable[0];
      losses += state.team(t).internationalTable[1];
      draws += state.team(t).internationalTable[2];
      leagueWins += state.team(t).leagueTable[kKindAustralia][0];
      leagueLosses += state.team(t).leagueTable[kKindAustralia][1];
    }
    EXPECT_EQ(wins, 10);
    EXPECT_EQ(losses, 10);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(leagueWins, 6) << "the final does not count in the league";
    EXPECT_EQ(leagueLosses, 6);
    // The England series teams (entries 0 and 1) play none of it.
    for (int t : {d[0], d[1]}) EXPECT_EQ(state.team(t).internationalTable, (InternationalRow{0, 0, 0}));
  }
}

}  // namespace
}  // namespace kav
