// The stage rules of the tournament program: stage settings and fixtures of every kind, the
// league shuffle, the booking of results, the ranking of tables with their tie-breaks, the World
// Cup's semi-final pairs, champions, the merge of records, the quick decision of other matches,
// and the position checks made before a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scripted_draws.h"
#include "tournament/rules/position_check.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {
namespace {

// Nine named teams; every year's draw puts team p at position p.
TournamentState smallState(int year, int userTeam) {
  TournamentState t;
  t.year = year;
  t.userTeam = userTeam;
  for (int team = 0; team < kTeamCount; ++team) {
    t.save.teams[static_cast<std::size_t>(team)].teamName = "Side" + std::to_string(team);
    t.save.teams[static_cast<std::size_t>(team)].teamRating = 3;
  }
  // Nine entries make up one year, so year 2 starts at entry 9. The remainder restarts the teams
  // at 0 for each year: entry 16 is position 7 of year 2 and holds team 7.
  for (int e = 0; e < kYearDrawSize; ++e) t.save.position.yearDraw[static_cast<std::size_t>(e)] = static_cast<Int16>(e % 9);
  return t;
}

using Fixture = std::array<Int16, 2>;
// The order of the two teams counts, because std::array compares element by element: sides(2, 5)
// and sides(5, 2) are different fixtures. The return matches and the exchanges of sides tested
// below rely on that.
Fixture sides(int a, int b) { return {static_cast<Int16>(a), static_cast<Int16>(b)}; }

// ---- stage settings and fixtures ----

struct SettingsCase {
  int kind;
  // The first and last values are inclusive. Kind 3 ranks draw positions 6 to 8, which is three
  // teams, and its league of fixtures 0 to 5 gives each pair of them two matches.
  int stageIndex, batchFirst, batchLast, tableFirst, tableLast, groupCount, qualifierCount, knockoutKind,
      hasTableItem, excludedCount;
};

TEST(StageSetup, EveryKindHasItsStageSettings) {
  const std::vector<SettingsCase> cases = {
      {0, 0, 0, 9, 0, 4, 1, 1, 0, 1, 0},  {1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},  {2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
      {3, 1, 0, 5, 6, 8, 1, 2, 2, 1, 0},  {4, 0, 0, 11, 0, 2, 2, 2, 1, 1, 0}, {5, 0, 0, 3, 0, 8, 1, 4, 1, 1, 1},
  };
  for (const SettingsCase& c : cases) {
    TournamentState t = smallState(2, 0);
    // championsShown and excludedCount start at the opposite of what is expected, so a setupStage
    // that left them alone would fail. Kind 5 expects an excludedCount of 1 and starts from 0; the
    // other kinds start from 1 and expect 0.
    t.championsShown = 1;
    t.excludedCount = 1 - c.excludedCount;
    setupStage(t.run(), t.save.position, c.kind);
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_EQ(t.tournamentKind, c.kind);
    EXPECT_EQ(t.stageIndex, c.stageIndex);
    // The batch range is compared for the other five kinds; the 0 and 3 in the World Cup's row
    // have no effect on this test.
    if (c.kind != kKindWorldCup) {
      EXPECT_EQ(t.batchFirst, c.batchFirst);
      EXPECT_EQ(t.batchLast, c.batchLast);
    }
    EXPECT_EQ(t.tableFirst, c.tableFirst);
    EXPECT_EQ(t.tableLast, c.tableLast);
    EXPECT_EQ(t.groupCount, c.groupCount);
    EXPECT_EQ(t.qualifierCount, c.qualifierCount);
    EXPECT_EQ(t.knockoutKind, c.knockoutKind);
    EXPECT_EQ(t.hasTableItem, c.hasTableItem);
    EXPECT_EQ(t.excludedCount, c.excludedCount);
    EXPECT_EQ(t.championsShown, 0);
  }
}

TEST(StageSetup, FixturesComeFromTheYearsDraw) {
  TournamentState t = smallState(2, 0);
  // Distinct teams at every position of every year, so a wrong year or position shows.
  for (int p = 0; p < 9; ++p) {
    t.save.position.yearDraw[static_cast<std::size_t>(p)] = static_cast<Int16>(8 - p);       // year 1
    t.save.position.yearDraw[static_cast<std::size_t>(p + 9)] = static_cast<Int16>((p + 3) % 9);   // year 2
    t.save.position.yearDraw[static_cast<std::size_t>(p + 18)] = static_cast<Int16>((p + 5) % 9);  // year 3
  }
  const auto y2 = [](int p) { return (p + 3) % 9; };
  const auto y3 = [](int p) { return (p + 5) % 9; };

  // The test leaves t.year at 2, yet this kind takes its teams from year 1's entries and the West
  // Indies and South Africa take theirs from year 3's, so the kind decides which year's draw is
  // read. Positions 0 and 1 of year 1 hold 8 - 0 = 8 and 8 - 1 = 7, and the same pair meets three
  // times.
  setupStage(t.run(), t.save.position, kKindEngland);
  for (int m = 0; m < 3; ++m) EXPECT_EQ(t.fixtures()[static_cast<std::size_t>(m)], sides(8, 7)) << m;

  setupStage(t.run(), t.save.position, kKindIndiaPakistan);
  // Each pair takes two neighbouring fixtures, the second with the sides turned round. Pair 0 is
  // positions 0 and 1, which hold teams 3 and 4 in year 2, so fixture 0 is 3 v 4 and fixture 1 is
  // 4 v 3. The first three pairs fill fixtures 0 to 5 for group 1, the others 6 to 11 for group 2.
  const std::array<std::array<int, 2>, 6> groupPairs = {{{0, 1}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}}};
  for (std::size_t k = 0; k < groupPairs.size(); ++k) {
    EXPECT_EQ(t.fixtures()[2 * k], sides(y2(groupPairs[k][0]), y2(groupPairs[k][1]))) << k;
    EXPECT_EQ(t.fixtures()[2 * k + 1], sides(y2(groupPairs[k][1]), y2(groupPairs[k][0]))) << k;
  }

  setupStage(t.run(), t.save.position, kKindAustralia);
  // Positions 6 to 8 are the ones the two groups of India/Pakistan leave over in the same year's
  // draw. They hold teams 0, 1 and 2 here, since (6 + 3) % 9 is 0.
  const std::array<std::array<int, 2>, 3> leaguePairs = {{{6, 7}, {6, 8}, {7, 8}}};
  for (std::size_t k = 0; k < leaguePairs.size(); ++k) {
    EXPECT_EQ(t.fixtures()[2 * k], sides(y2(leaguePairs[k][0]), y2(leaguePairs[k][1]))) << k;
    EXPECT_EQ(t.fixtures()[2 * k + 1], sides(y2(leaguePairs[k][1]), y2(leaguePairs[k][0]))) << k;
  }

  setupStage(t.run(), t.save.position, kKindWestIndies);
  // Five teams meet once each, which makes ten fixtures, ordered by the first position and then
  // the second. Fixture 4, for instance, is the first one without position 0: positions 1 and 2,
  // teams 6 and 7.
  int k = 0;
  for (int a = 0; a < 5; ++a) {
    for (int b = a + 1; b < 5; ++b) EXPECT_EQ(t.fixtures()[static_cast<std::size_t>(k++)], sides(y3(a), y3(b)));
  }

  setupStage(t.run(), t.save.position, kKindSouthAfrica);
  // The semi-finals use the four positions of year 3 that the West Indies league does not, 5 to 8.
  // With this draw they hold teams 1, 2, 3 and 4.
  EXPECT_EQ(t.fixtures()[kFirstSemiFinal], sides(y3(5), y3(6)));
  EXPECT_EQ(t.fixtures()[kSecondSemiFinal], sides(y3(7), y3(8)));
}

// ---- the league shuffle ----

// Which fixtures a shuffle may move: [low, high) in kind 4's user group, or the whole league
// but its last fixture; nothing in kind 1.
struct ShuffleCase {
  const char* name;
  int kind;
  int userPosition;  // year 2 draw position of the user's team
  // The range is half open and stops one short of the last fixture of the group or league. Group 2
  // of India/Pakistan has fixtures 6 to 11, so low is 6 and high is 11, and fixture 11 keeps its
  // place.
  int low;
  int high;
};

TEST(StageShuffle, OnlyTheUsersGroupMovesAndTheLastFixtureNever) {
  // Positions 0 to 2 form group 1 and 3 to 5 form group 2. Position 7 belongs to neither, and then
  // group 2's fixtures are the ones that move.
  const std::vector<ShuffleCase> cases = {
      {"India/Pakistan, user in group 1", kKindIndiaPakistan, 1, 0, 5},
      {"India/Pakistan, user in group 2", kKindIndiaPakistan, 4, 6, 11},
      {"India/Pakistan, user in Australia", kKindIndiaPakistan, 7, 6, 11},
      {"Australia", kKindAustralia, 7, 0, 5},
      {"West Indies", kKindWestIndies, 2, 0, 9},
  };
  for (const ShuffleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Gathered over all the seeds of a case, because one shuffle can leave a fixture of the range
    // where it was. After 300 seeds a fixture of the range that has not moved points to a wrong
    // bound and not to chance.
    std::vector<bool> moved(kFixtureCount, false);
    for (unsigned seed = 1; seed <= 300; ++seed) {
      TournamentState t = smallState(c.kind == kKindWestIndies ? 3 : 2, 0);
      t.userTeam = c.userPosition;  // the draw is team p at position p
      setupStage(t.run(), t.save.position, c.kind);
      const auto before = t.fixtures();
      std::mt19937 gen(seed);
      std::uniform_real_distribution<float> unit(0.0f, 1.0f);
      int draws = 0;
      shuffleStageFixtures(t.save.position, t.run(), [&] {
        ++draws;
        // Rounding can make a float distribution return 1.0 itself in some standard libraries. The
        // cut to the largest float below 1 keeps the draw inside the half-open range from 0 to 1,
        // so that it cannot pick a fixture past the range.
        return std::min(unit(gen), 0.99999994f);
      });
      // Ten swaps with two draws each. The number is the same for a range of five fixtures as for
      // one of nine.
      EXPECT_EQ(draws, 20);
      for (int m = 0; m < kFixtureCount; ++m) {
        if (t.fixtures()[static_cast<std::size_t>(m)] != before[static_cast<std::size_t>(m)]) moved[static_cast<std::size_t>(m)] = true;
      }
      // The shuffle only reorders the fixtures of its range.
      auto sortedBefore = std::vector<Fixture>(before.begin() + c.low, before.begin() + c.high);
      auto sortedAfter = std::vector<Fixture>(t.fixtures().begin() + c.low, t.fixtures().begin() + c.high);
      std::sort(sortedBefore.begin(), sortedBefore.end());
      std::sort(sortedAfter.begin(), sortedAfter.end());
      // Sorted copies show that the range still holds the same fixtures: one that was lost or
      // written twice by a swap would make them differ.
      EXPECT_EQ(sortedBefore, sortedAfter);
    }
    for (int m = 0; m < kFixtureCount; ++m) {
      // This checks both directions: a fixture inside the range must have moved under at least one
      // seed, and one outside it under none.
      EXPECT_EQ(moved[static_cast<std::size_t>(m)], m >= c.low && m < c.high) << "fixture " << m;
    }
  }
}

TEST(StageShuffle, DrawsNearOneStillStopShortOfTheLastFixture) {
  TournamentState t = smallState(2, 0);
  setupStage(t.run(), t.save.position, kKindAustralia);
  const auto before = t.fixtures();
  // 0 and the largest draw below 1 pick fixtures 0 and 4 in the range 0..5.
  std::vector<float> draws;
  // The draws are used in pairs. The first pair exchanges fixtures 0 and 4; the other nine pairs
  // pick fixture 4 twice, which changes nothing, so the result of the first exchange is still
  // there to be checked.
  for (int i = 0; i < 10; ++i) {
    draws.push_back(i == 0 ? 0.0f : 0.99999994f);
    draws.push_back(0.99999994f);
  }
  test::ScriptedDraws random(draws);
  shuffleStageFixtures(t.save.position, t.run(), random.draw());
  EXPECT_EQ(t.fixtures()[0], before[4]);
  EXPECT_EQ(t.fixtures()[4], before[0]);
  EXPECT_EQ(t.fixtures()[5], before[5]);
}

TEST(StageShuffle, TheSemiFinalStageTakesNoDraw) {
  TournamentState t = smallState(3, 0);
  setupStage(t.run(), t.save.position, kKindSouthAfrica);
  // The script is empty, so the test expects the shuffle to return without asking for a number.
  test::ScriptedDraws random({});
  shuffleStageFixtures(t.save.position, t.run(), random.draw());
  EXPECT_EQ(random.taken(), 0u);
}

// ---- results ----

struct ResultCase {
  const char* name;
  int match;
  Fixture fixture;     // the fixture's sides before the match
  int sideA, sideB;    // batted first, second
  int runsA, runsB;
  // The result is told from side 0 of the fixture as it stands after the booking, not from the
  // side that batted first.
  int expectedResult;  // MatchResult
  Fixture after;       // the fixture's sides after the booking
  int winner, loser;
};

TEST(RecordResult, BooksEveryTable) {
  // A league fixture keeps its sides, so team 5 beating team 2 in 2 v 5 is booked as lost by side
  // 0. In a knock-out the winner is moved to side 0 first: 4 v 7 won by 7 becomes 7 v 4 and is
  // booked as won by side 0. A drawn match has -1 for both winner and loser.
  const std::vector<ResultCase> cases = {
      {"league, first innings wins", 3, sides(2, 5), 2, 5, 240, 200, kSideZeroWon, sides(2, 5), 2, 5},
      {"league, side 1 batted first and won", 3, sides(2, 5), 5, 2, 240, 200, kSideZeroLost, sides(2, 5), 5, 2},
      {"league, chase wins", 3, sides(2, 5), 2, 5, 180, 181, kSideZeroLost, sides(2, 5), 5, 2},
      {"league draw", 3, sides(2, 5), 5, 2, 222, 222, kMatchDrawn, sides(2, 5), -1, -1},
      {"semi-final won by side 0", 28, sides(4, 7), 7, 4, 150, 151, kSideZeroWon, sides(4, 7), 4, 7},
      {"semi-final lost by side 0: the winner moves to side 0", 28, sides(4, 7), 4, 7, 150, 151, kSideZeroWon,
       sides(7, 4), 7, 4},
      {"final drawn with side 0 batting second: the sides are exchanged for the replay", 30, sides(4, 7), 7, 4, 199,
       199, kMatchDrawn, sides(7, 4), -1, -1},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentState t = smallState(2, 0);
    t.tournamentKind = kKindIndiaPakistan;
    t.currentMatch = c.match;
    t.fixtures()[static_cast<std::size_t>(c.match)] = c.fixture;
    MatchState& m = t.match;
    m.sideA = static_cast<Int16>(c.sideA);
    m.sideB = static_cast<Int16>(c.sideB);
    m.score[static_cast<std::size_t>(c.sideA)] = static_cast<Int16>(c.runsA);
    m.score[static_cast<std::size_t>(c.sideB)] = static_cast<Int16>(c.runsB);
    // Unequal overs make a mix-up of the two sides' balls visible. Side A faced 50 overs, 300
    // balls; side B faced 31 overs and 4 balls, 31 * 6 + 4 = 190.
    m.oversDone[static_cast<std::size_t>(c.sideA)] = 50;
    m.ballsDone[static_cast<std::size_t>(c.sideA)] = 0;
    m.oversDone[static_cast<std::size_t>(c.sideB)] = 31;
    m.ballsDone[static_cast<std::size_t>(c.sideB)] = 4;
    // Earlier counts stay and are added to.
    for (auto& team : t.save.teams) {
      team.internationalTable = {1, 1, 1};
      team.captainRecord = {5, 5, 5, 0, 0};
      team.leagueTable[kKindIndiaPakistan] = {1, 1, 1, 100, 90};
    }
    recordResult(t.run(), t.stage(), t.match, t.save);

    EXPECT_EQ(t.matchResult[static_cast<std::size_t>(c.match)], c.expectedResult);
    EXPECT_EQ(t.fixtures()[static_cast<std::size_t>(c.match)], c.after);
    EXPECT_EQ(m.winner, c.winner);
    EXPECT_EQ(m.loser, c.loser);
    const bool drawn = c.winner < 0;
    EXPECT_EQ(m.drawn, drawn ? 1 : 0);
    for (int team : {c.sideA, c.sideB}) {
      const TeamRecord& r = t.save.teams[static_cast<std::size_t>(team)];
      const int won = team == c.winner ? 1 : 0;
      const int lost = team == c.loser ? 1 : 0;
      const int draws = drawn ? 1 : 0;
      EXPECT_EQ(r.internationalTable, (InternationalRow{Int16(1 + won), Int16(1 + lost), Int16(1 + draws)})) << team;
      // The last two captain figures stay 0 whatever the match, the final included: trophies are
      // counted by recordChampion, not here.
      EXPECT_EQ(r.captainRecord, (CaptainRecord{Int16(5 + won), Int16(5 + lost), Int16(5 + draws), 0, 0})) << team;
      const LeagueRow& league = r.leagueTable[kKindIndiaPakistan];
      if (c.match < kLeagueFixtureCount) {
        // Added to the 100 balls and 90 runs from before, side A of the first case ends with 400
        // balls and 330 runs, and side B with 290 balls and 290 runs.
        const int balls = team == c.sideA ? 300 : 31 * 6 + 4;
        const int runs = team == c.sideA ? c.runsA : c.runsB;
        EXPECT_EQ(league, (LeagueRow{Int16(1 + won), Int16(1 + lost), Int16(1 + draws), Int16(100 + balls), Int16(90 + runs)}))
            << team;
      } else {
        // Knock-out matches leave the league table alone.
        EXPECT_EQ(league, (LeagueRow{1, 1, 1, 100, 90})) << team;
      }
    }
    // Nobody else is touched.
    EXPECT_EQ(t.save.teams[0].internationalTable, (InternationalRow{1, 1, 1}));
  }
}

// ---- the table ----

struct Standing {
  int team;
  // The run rate used to break ties is runs scored divided by balls faced, the last figure over
  // the one before it.
  LeagueRow row;  // won, lost, drawn, balls faced, runs scored
};

struct RankCase {
  const char* name;
  int kind;
  int nonQualifier;
  std::vector<Standing> rows;
  // Columns go by kind. The second group of kind 4 is ranked in column 6, since column 5 belongs
  // to the World Cup; an empty secondColumn means the kind has one table.
  std::vector<int> column;        // the column of StandingsOrder ranked
  std::vector<int> expected;      // its teams from position 0
  std::vector<int> secondColumn;  // kind 4: group 2's column
  std::vector<int> secondExpected;
};

TEST(RankTable, PointsThenRunRateThenDrawPosition) {
  // In the run rate case team 2 leads with 900 / 1000 = 0.9, ahead of 1000 / 1200 = 0.83, 900 /
  // 1200 = 0.75 and 899 / 1200, just under 0.75. Team 4 has the best rate of them, 1.0, and is
  // still last because points are compared first. In the next case 500 / 600 and 1000 / 1200 must
  // count as equal, so that the draw position decides.
  const std::vector<RankCase> cases = {
      {"more points first", kKindWestIndies, -1,
       {{0, {1, 3, 0, 1200, 800}}, {1, {3, 1, 0, 1200, 700}}, {2, {2, 1, 1, 1200, 900}}, {3, {0, 4, 0, 1200, 600}},
        {4, {2, 2, 0, 1200, 1000}}},
       {0}, {1, 2, 4, 0, 3}, {}, {}},
      {"equal points: the higher run rate", kKindWestIndies, -1,
       {{0, {2, 2, 0, 1200, 900}}, {1, {2, 2, 0, 1200, 1000}}, {2, {2, 2, 0, 1000, 900}}, {3, {2, 2, 0, 1200, 899}},
        {4, {0, 4, 0, 1200, 1200}}},
       {0}, {2, 1, 0, 3, 4}, {}, {}},
      {"equal points and rate: the lower draw position", kKindWestIndies, -1,
       {{0, {1, 3, 0, 600, 500}}, {1, {2, 2, 0, 1200, 1000}}, {2, {2, 2, 0, 600, 500}}, {3, {2, 2, 0, 1200, 1000}},
        {4, {1, 3, 0, 1200, 1000}}},
       {0}, {1, 2, 3, 0, 4}, {}, {}},
      {"a team that has not batted has rate 0 and ranks by points", kKindWestIndies, -1,
       {{0, {0, 0, 0, 0, 0}}, {1, {0, 1, 0, 300, 100}}, {2, {1, 0, 0, 0, 0}}, {3, {0, 0, 1, 300, 250}},
        {4, {0, 0, 0, 0, 0}}},
       {0}, {2, 3, 1, 0, 4}, {}, {}},
      {"Australia ranks draw positions 6..8 in column 3", kKindAustralia, -1,
       {{6, {1, 1, 0, 600, 500}}, {7, {2, 0, 0, 600, 400}}, {8, {1, 1, 0, 600, 520}}},
       {3}, {7, 8, 6}, {}, {}},
      {"India/Pakistan: two groups in columns 4 and 6", kKindIndiaPakistan, -1,
       {{0, {0, 4, 0, 1200, 900}}, {1, {4, 0, 0, 1200, 900}}, {2, {2, 2, 0, 1200, 900}}, {3, {2, 2, 0, 1200, 800}},
        {4, {2, 2, 0, 1200, 900}}, {5, {2, 2, 0, 1100, 900}}},
       {4}, {1, 2, 0}, {6}, {5, 4, 3}},
  };
  for (const RankCase& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentState t = smallState(c.kind == kKindWestIndies ? 3 : 2, 0);
    setupStage(t.run(), t.save.position, c.kind);
    for (const Standing& s : c.rows) t.save.teams[static_cast<std::size_t>(s.team)].leagueTable[static_cast<std::size_t>(c.kind)] = s.row;
    rankTable(t.run(), t.save.teams, t.save.position);
    const auto columnOf = [&t](int column, std::size_t n) {
      std::vector<int> teams;
      // The column holds team numbers. They can be compared with the draw positions in the cases
      // because smallState puts team p at position p.
      for (std::size_t p = 0; p < n; ++p) teams.push_back(t.save.position.standingsOrder[p][static_cast<std::size_t>(column)]);
      return teams;
    };
    EXPECT_EQ(columnOf(c.column[0], c.expected.size()), c.expected);
    if (!c.secondColumn.empty()) {
      EXPECT_EQ(columnOf(c.secondColumn[0], c.secondExpected.size()), c.secondExpected);
    }
  }
}

TEST(RankTable, WorldCupRanksTeamNumbersWithoutTheNonQualifier) {
  TournamentState t = smallState(4, 0);
  setupStage(t.run(), t.save.position, kKindWorldCup);
  t.nonQualifier = 6;
  // Team 6 would top the table if it were counted; 2 and 5 tie on points and rate.
  const std::array<LeagueRow, 9> rows = {{{3, 4, 0, 2100, 1500},
                                          {5, 2, 0, 2100, 1500},
                                          {4, 3, 0, 2100, 1600},
                                          {2, 5, 0, 2100, 1500},
                                          {6, 1, 0, 2100, 1500},
                                          {4, 3, 0, 2100, 1600},
                                          {7, 0, 0, 2100, 1900},
                                          {1, 6, 0, 2100, 1500},
                                          {3, 3, 1, 2100, 1400}}};
  for (int team = 0; team < 9; ++team) t.save.teams[static_cast<std::size_t>(team)].leagueTable[kKindWorldCup] = rows[static_cast<std::size_t>(team)];
  // Eight of the nine teams are ranked, into places 0 to 7. The 3 written here must survive the
  // ranking, which is why team 3 appears in the expected column both at place 6 and at place 8.
  t.save.position.standingsOrder[8][kKindWorldCup] = 3;  // no team is left for place 8
  rankTable(t.run(), t.save.teams, t.save.position);
  std::vector<int> column;
  for (std::size_t p = 0; p < 9; ++p) column.push_back(t.save.position.standingsOrder[p][kKindWorldCup]);
  EXPECT_EQ(column, (std::vector<int>{4, 1, 2, 5, 8, 0, 3, 7, 3}));
}

// ---- World Cup semi-finals ----

TEST(WorldCupSemiFinals, TheUsersSemiFinalIsAlwaysFixture28) {
  const std::array<int, 4> table = {6, 2, 8, 0};  // P0..P3
  struct Case {
    int user;
    Fixture first;
    Fixture second;
  };
  // The pairs themselves do not depend on the user: 6 meets 0 and 2 meets 8, with the better
  // placed team as side 0. What changes is which pair gets fixture 28. For user 8 it is 2 v 8, and
  // the user stays on side 1; a user who is out leaves P0 v P3 first.
  const std::vector<Case> cases = {
      {6, sides(6, 0), sides(2, 8)},  // first: P0 v P3 is fixture 28
      {2, sides(2, 8), sides(6, 0)},  // second: P1 v P2 is fixture 28
      {8, sides(2, 8), sides(6, 0)},  // third, against the second-placed team
      {0, sides(6, 0), sides(2, 8)},  // fourth
      {4, sides(6, 0), sides(2, 8)},  // out
  };
  for (const Case& c : cases) {
    TournamentState t = smallState(4, c.user);
    setupStage(t.run(), t.save.position, kKindWorldCup);
    for (std::size_t p = 0; p < 4; ++p) t.save.position.standingsOrder[p][kKindWorldCup] = static_cast<Int16>(table[p]);
    pairWorldCupSemiFinals(t.save.position, t.run());
    EXPECT_EQ(t.fixtures()[kFirstSemiFinal], c.first) << "user " << c.user;
    EXPECT_EQ(t.fixtures()[kSecondSemiFinal], c.second) << "user " << c.user;
    EXPECT_EQ(t.currentMatch, kFirstSemiFinal);
  }
}

// ---- champions and records ----

TEST(RecordChampion, HolderAndTrophiesOfTheChampion) {
  TournamentState t = smallState(4, 0);
  for (int kind : {kKindAustralia, kKindWorldCup}) {
    t.tournamentKind = kind;
    t.championTeam = 7;
    // The record is set again for each kind, so the counts of the first pass do not carry into the
    // second.
    t.save.teams[7].captainRecord = {10, 4, 1, 0, 2};
    recordChampion(t.run(), t.save);
    EXPECT_EQ(t.save.master.holderName[static_cast<std::size_t>(kind)], "Side7");
    // The fourth captain figure counts World Cups and the fifth counts trophies of either kind.
    // Winning in Australia takes the fifth from 2 to 3 alone; winning the World Cup also takes the
    // fourth from 0 to 1.
    const Int16 worldCups = kind == kKindWorldCup ? 1 : 0;
    EXPECT_EQ(t.save.teams[7].captainRecord, (CaptainRecord{10, 4, 1, worldCups, 3})) << kind;
  }
  // A drawn series leaves the holders as they were.
  t.tournamentKind = kKindEngland;
  t.save.master.holderName[kKindEngland] = "Side1";
  t.championTeam = kNoChampion;
  const Teams before = t.save.teams;
  recordChampion(t.run(), t.save);
  EXPECT_EQ(t.save.master.holderName[kKindEngland], "Side1");
  EXPECT_EQ(t.save.teams, before);
}

struct MergeCase {
  const char* name;
  RecordTexts allTime;
  RecordTexts kind;
  RecordTexts expected;
};

TEST(MergeRecords, EachRecordByItsOwnRule) {
  // The texts are highest total, lowest total, highest score, then the best bowling split in two:
  // the wickets, and the runs with the bowler's name. The last two form one record and are
  // replaced together.
  const RecordTexts allTime = {" 338 for 4 Australia", " 58 for 10 Zimbabwe", " 177 not out M. Hollis", " 7",
                               " for 19 S. Gilani"};
  // The leading numbers are compared as numbers. As text, 98 would beat 177 and 112 would come
  // below 58, and the first case would fail. An empty text means no record: read as 0, an unset
  // all-time lowest total could not be beaten, and an unset one of the kind would replace the 58.
  const std::vector<MergeCase> cases = {
      {"nothing beaten", allTime,
       {" 301 for 6 England", " 112 for 10 England", " 98  T. Ackroyd", " 5", " for 22 T. Ackroyd"}, allTime},
      {"higher team score, lower total, higher score", allTime,
       {" 341 for 3 England", " 57 for 10 England", " 178  T. Ackroyd", " 3", " for 2 T. Ackroyd"},
       {" 341 for 3 England", " 57 for 10 England", " 178  T. Ackroyd", " 7", " for 19 S. Gilani"}},
      {"more wickets", allTime,
       {" 301 for 6 England", " 112 for 10 England", " 98  T. Ackroyd", " 8", " for 40 P. Lamb"},
       {" 338 for 4 Australia", " 58 for 10 Zimbabwe", " 177 not out M. Hollis", " 8", " for 40 P. Lamb"}},
      {"as many wickets for fewer runs", allTime,
       {" 301 for 6 England", " 112 for 10 England", " 98  T. Ackroyd", " 7", " for 18 P. Lamb"},
       {" 338 for 4 Australia", " 58 for 10 Zimbabwe", " 177 not out M. Hollis", " 7", " for 18 P. Lamb"}},
      {"as many wickets for more runs", allTime,
       {" 301 for 6 England", " 112 for 10 England", " 98  T. Ackroyd", " 7", " for 20 P. Lamb"}, allTime},
      {"an unset all-time lowest total takes the kind's", {" 338 for 4 Australia", "", " 177 not out M. Hollis", " 7", " for 19 S. Gilani"},
       {" 301 for 6 England", " 212 for 10 England", " 98  T. Ackroyd", " 5", " for 22 T. Ackroyd"},
       {" 338 for 4 Australia", " 212 for 10 England", " 177 not out M. Hollis", " 7", " for 19 S. Gilani"}},
      {"a kind's records never set replace nothing", allTime, {"", "", "", "", ""}, allTime},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentState t = smallState(2, 0);
    t.tournamentKind = kKindAustralia;
    t.save.master.allTimeRecords = c.allTime;
    t.recordsTable[kRecentRecords][kKindAustralia] = c.kind;
    // These figures would win all five comparisons, so they would show up in the result if the
    // merge read the tournament block and not the recent one.
    t.recordsTable[kTournamentRecords][kKindAustralia] = {" 999 for 0 Nobody", " 1 for 10 Nobody", " 400  X", " 10", " for 0 X"};
    mergeRecords(t.run(), t.stage(), t.save.master);
    EXPECT_EQ(t.save.master.allTimeRecords, c.expected);
  }
}

// ---- other matches decided at once ----

TEST(DecideQuickly, ScoresBetweenTheRatingsBoundsRoundedHalfToEven) {
  struct Case {
    int rating;
    float draw;
    int runs;
  };
  // The totals follow 300 - 20 * rating - 20 * rating * draw, so a higher rating means a weaker
  // side. Rating 3 with draw 0.5 gives 300 - 60 - 30 = 210; rating 1 with draw 0.125 gives 300 -
  // 20 - 2.5 = 277.5 before rounding.
  const std::vector<Case> cases = {
      {0, 0.0f, 300},   {0, 0.99f, 300},  {3, 0.0f, 240},  {3, 0.5f, 210},
      {1, 0.125f, 278},  // 277.5 goes to the even 278
      {1, 0.375f, 272},  // 272.5 goes to the even 272
      {8, 0.99999994f, -20},  // a weak side can make a negative total, recorded as it is
  };
  for (const Case& c : cases) {
    TournamentState t = smallState(2, 0);
    t.currentMatch = 4;
    t.match.sideA = 2;
    t.match.sideB = 6;
    t.save.teams[2].teamRating = static_cast<Int16>(c.rating);
    t.save.teams[6].teamRating = 2;
    test::ScriptedDraws random({c.draw, 0.5f});
    decideQuickly(t.match, t.run(), t.save.teams, random.draw());
    EXPECT_EQ(t.match.score[2], c.runs) << "rating " << c.rating << " draw " << c.draw;
    // Rating 2 with the draw 0.5 gives 300 - 40 - 20 = 240 in all cases, whatever side A's rating
    // and draw are.
    EXPECT_EQ(t.match.score[6], 240);  // side B takes the second draw
    // Both bounds can be reached: a draw of 0 gives the upper one, and rating 8 with the largest
    // draw rounds to the lower one, 300 - 320 = -20.
    EXPECT_GE(t.match.score[2], 300 - 40 * c.rating);
    EXPECT_LE(t.match.score[2], 300 - 20 * c.rating);
    for (int team : {2, 6}) {
      EXPECT_EQ(t.match.oversDone[static_cast<std::size_t>(team)], 50);
      EXPECT_EQ(t.match.ballsDone[static_cast<std::size_t>(team)], 0);
    }
    EXPECT_EQ(random.taken(), 2u);
  }
}

// Two sides of rating 0 always make 300 each. A league match between them is a draw; a
// knock-out match between them is replayed, and after ten draws a coin settles the next replay.
TEST(DecideQuickly, AKnockOutOfTwoSidesThatCanOnlyDrawEnds) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    TournamentState t = smallState(3, 0);
    setupStage(t.run(), t.save.position, kKindSouthAfrica);
    t.save.teams[5].teamRating = 0;
    t.save.teams[6].teamRating = 0;
    t.currentMatch = kFirstSemiFinal;
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const RandomDraw random = [&] { return unit(gen); };
    int plays = 0;
    do {
      // The sides are read from the fixture again for each play, since recordResult may turn a
      // drawn knock-out fixture round for the replay.
      const auto& fixture = t.fixtures()[kFirstSemiFinal];
      t.match.sideA = fixture[0];
      t.match.sideB = fixture[1];
      decideQuickly(t.match, t.run(), t.save.teams, random);
      // This has to follow decideQuickly: it compares the scores just made and sets the drawn flag
      // that the loop tests.
      recordResult(t.run(), t.stage(), t.match, t.save);
      ++plays;
    } while (t.match.drawn != 0 && plays < 100);
    // Ten plays end 300 all and the eleventh is settled by the coin, after which the replay count
    // is back at 0 for the next tie. The limit of 100 plays in the loop makes a missing coin fail
    // here instead of running on without end.
    EXPECT_EQ(plays, 11) << "seed " << seed;
    EXPECT_EQ(t.drawnReplays, 0);
    EXPECT_TRUE(t.match.winner == 5 || t.match.winner == 6);
    EXPECT_EQ(t.fixtures()[kFirstSemiFinal][0], t.match.winner);
  }

  // A league match between them stays a draw.
  TournamentState t = smallState(3, 0);
  setupStage(t.run(), t.save.position, kKindWestIndies);
  t.save.teams[0].teamRating = 0;
  t.save.teams[1].teamRating = 0;
  t.currentMatch = 0;
  // The count is well past the ten draws that bring in the coin for a knock-out. The match must
  // still end level and take no more than its two scoring draws, which shows that the coin is not
  // used in the league.
  t.drawnReplays = 20;
  t.match.sideA = 0;
  t.match.sideB = 1;
  test::ScriptedDraws random({0.3f, 0.7f});
  decideQuickly(t.match, t.run(), t.save.teams, random.draw());
  EXPECT_EQ(t.match.score[0], t.match.score[1]);
  EXPECT_EQ(random.taken(), 2u);
}

// ---- the position file's checks before a run ----

TEST(PositionCheck, ARunNeedsAWholeDrawAndTheUserInEveryWorldCupWeek) {
  TournamentState ok = smallState(2, 3);
  EXPECT_TRUE(checkPositionForRun(ok.run(), ok.save.position).ok());

  TournamentState twice = smallState(2, 3);
  // Team 2 takes the place of team 7, which is then missing from year 2. The error's field gives
  // the entry in the whole table, 9 + 7 = 16, while its message gives the two positions inside the
  // year.
  twice.save.position.yearDraw[9 + 7] = 2;  // team 2 at positions 2 and 7 of year 2
  FileError e = checkPositionForRun(twice.run(), twice.save.position);
  EXPECT_EQ(e.kind, FileErrorKind::OutOfRange);
  EXPECT_EQ(e.file, "kavsaves\\kav.pos");
  EXPECT_EQ(e.field, "YearDraw 16");
  EXPECT_NE(e.message().find("team 2 stands at positions 2 and 7 of year 2's draw"), std::string::npos) << e.message();
  // Only the year being played counts.
  twice.year = 3;
  // Year 3 is read from entry 18 on, where the draw is still whole, so the double entry in year 2
  // is not reported.
  EXPECT_TRUE(checkPositionForRun(twice.run(), twice.save.position).ok());

  TournamentState worldCup = smallState(4, 3);
  worldCup.tableLeader = 1;
  auto& fixtures = worldCup.save.position.fixtureTable[kKindWorldCup];
  // Four matches make a week, and the user, team 3, must be in the first of each: matches 0, 4, 8,
  // 12 and so on. The other matches are all 0 v 5; the check accepts such repeats.
  for (int m = 0; m < kLeagueFixtureCount; ++m) fixtures[static_cast<std::size_t>(m)] = sides(m % 4 == 0 ? 3 : 0, m % 4 == 0 ? 0 : 5);
  fixtures[8] = sides(5, 3);  // the user on side 1 still opens the week
  EXPECT_TRUE(checkPositionForRun(worldCup.run(), worldCup.save.position).ok());

  // Each faulty position starts as a copy of the good one, so that its single change is the reason
  // for the field reported.
  TournamentState userLate = worldCup;
  // Match 12 opens week 4, as 12 / 4 + 1 = 4, and team 3 is on neither side of 1 v 2.
  userLate.save.position.fixtureTable[kKindWorldCup][12] = sides(1, 2);
  e = checkPositionForRun(userLate.run(), userLate.save.position);
  EXPECT_EQ(e.field, "FixtureTable kind 5 match 12");
  EXPECT_NE(e.what.find("does not play the first match of week 4"), std::string::npos) << e.what;

  TournamentState itself = worldCup;
  // Match 5 is the second of its week, so the rule about the user's match does not apply and the
  // report must come from team 4 meeting itself.
  itself.save.position.fixtureTable[kKindWorldCup][5] = sides(4, 4);
  EXPECT_EQ(checkPositionForRun(itself.run(), itself.save.position).field, "FixtureTable kind 5 match 5");

  TournamentState noLeader = worldCup;
  // A leader of -1 is refused for a World Cup run, which is why the good position sets one before
  // its first check.
  noLeader.tableLeader = -1;
  EXPECT_EQ(checkPositionForRun(noLeader.run(), noLeader.save.position).field, "tableLeader");
}

}  // namespace
}  // namespace kav
