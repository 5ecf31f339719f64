// The squad's condition through a tournament run: fitness and form drawn at the start with the
// default roles and every team's sheet, the user's team sheet built from the roles, the match
// ratings with the level's bonus, and fitness and form after a match.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/tournament_data.h"
#include "tournament/rules/squad_condition.h"

using namespace kav;
using namespace kav::test;

namespace {

constexpr std::size_t operator""_z(unsigned long long v) { return static_cast<std::size_t>(v); }

// Draws from a list in turn, counting how many were taken; the last value repeats.
struct DrawList {
  std::vector<float> values;
  std::shared_ptr<int> taken = std::make_shared<int>(0);
  RandomDraw draw() const {
    auto list = values;
    auto count = taken;
    return [list, count] {
      const auto i = static_cast<std::size_t>(*count);
      ++*count;
      return i < list.size() ? list[i] : list.back();
    };
  }
};

RandomDraw constantDraw(float value) {
  return [value] { return value; };
}

PlayerRecord& squadPlayer(TournamentState& t, int p) { return t.save.squad[static_cast<std::size_t>(p)]; }

// ---------------------------------------------------------------------------------------------
// prepareSquads

TEST(PrepareSquads, DrawsInOrderChosenPlayersFirstThenEachTeamsBaseAndPlaces) {
  TournamentState t = tournamentStateFromData();
  // Draw i is i / 1000, so every value shows which draw made it.
  DrawList draws;
  for (int i = 0; i < 400; ++i) draws.values.push_back(static_cast<float>(i) / 1000.0f);
  prepareSquads(t.save, t.selection(), t.sides(), draws.draw());
  // 16 players x (fitness, form), then per team a base and 11 x (fitness, form).
  EXPECT_EQ(*draws.taken, 2 * kSquadListSize + kTeamCount * (1 + 2 * kElevenSize));

  const int first = t.save.position.squadList[1];
  const int second = t.save.position.squadList[2];
  EXPECT_EQ(squadPlayer(t, first).fitness, 11);   // 0.000 x 9 + 11
  EXPECT_EQ(squadPlayer(t, first).form, 11);      // 0.001 x 9 + 11
  EXPECT_EQ(squadPlayer(t, second).fitness, 11);  // 0.002 ...
  const int last = t.save.position.squadList[16];
  // Draws 30 and 31: 0.030 x 9 + 11 = 11.27, 0.031 x 9 + 11 = 11.279.
  EXPECT_EQ(squadPlayer(t, last).fitness, 11);
  // Team 0's base is draw 32 (0.032 x 5 rounds to 0); its place 1 takes draws 33 and 34.
  EXPECT_EQ(t.placeAttributes[0][1].fitness, 10);
  // Team 8's base is draw 32 + 8 x 23 = 216: 0.216 x 5 = 1.08, base 1; place 11 takes draws
  // 237 and 238: 1 + 10 + 0.237 x 6 = 12.42 and 12.43.
  EXPECT_EQ(t.placeAttributes[8][11].fitness, 12);
  EXPECT_EQ(t.placeAttributes[8][11].form, 12);
}

TEST(PrepareSquads, RangesOfTheDrawsAtBothEnds) {
  struct Case {
    float draw;
    int squadCondition;  // fitness and form of a chosen player
    int placeCondition;  // of every other team's place
  };
  // Lowest draws: 11 and base 0 + 10. Highest: 19.99 rounds to 20, base 5 + 10 + 5.99 = 21 is
  // held at 20. A half-way draw: 4.5 + 11 = 15.5 rounds to the even 16; base 2.5 rounds to 2,
  // 2 + 10 + 3 = 15.
  for (const Case& c : {Case{0.0f, 11, 10}, Case{0.999f, 20, 20}, Case{0.5f, 16, 15}}) {
    TournamentState t = tournamentStateFromData();
    prepareSquads(t.save, t.selection(), t.sides(), constantDraw(c.draw));
    for (int position = 1; position <= kSquadListSize; ++position) {
      const PlayerRecord& player = squadPlayer(t, t.save.position.squadList[static_cast<std::size_t>(position)]);
      EXPECT_EQ(player.fitness, c.squadCondition) << c.draw;
      EXPECT_EQ(player.form, c.squadCondition) << c.draw;
    }
    for (int team = 0; team < kTeamCount; ++team) {
      for (int place = 1; place <= kElevenSize; ++place) {
        const PlaceAttributes& a = t.placeAttributes[static_cast<std::size_t>(team)][static_cast<std::size_t>(place)];
        EXPECT_EQ(a.fitness, c.placeCondition) << c.draw << " team " << team << " place " << place;
        EXPECT_EQ(a.form, c.placeCondition) << c.draw << " team " << team << " place " << place;
      }
    }
  }
}

TEST(PrepareSquads, DefaultRolesSheetsAndNames) {
  TournamentState t = tournamentStateFromData();
  // Players left out of the 16 have no condition until the first recovery.
  std::vector<bool> chosen(kSquadSize + 1, false);
  for (int position = 1; position <= kSquadListSize; ++position) chosen[static_cast<std::size_t>(t.save.position.squadList[static_cast<std::size_t>(position)])] = true;
  for (int p = 1; p <= kSquadSize; ++p) {
    squadPlayer(t, p).fitness = 9;
    squadPlayer(t, p).form = 9;
  }
  prepareSquads(t.save, t.selection(), t.sides(), constantDraw(0.3f));
  for (int p = 1; p <= kSquadSize; ++p) {
    if (chosen[static_cast<std::size_t>(p)]) continue;
    EXPECT_EQ(squadPlayer(t, p).fitness, 0) << p;
    EXPECT_EQ(squadPlayer(t, p).form, 0) << p;
  }
  const std::vector<int> expectedRoles = {kRoleOther,   kRoleOther,   kRoleOther,   kRoleOther,
                                          kRoleBowler,  kRoleWicketKeeper, kRoleBowler, kRoleBowler,
                                          kRoleBowler,  kRoleBowler,  kRoleBowler,  kRoleDropped,
                                          kRoleDropped, kRoleDropped, kRoleDropped, kRoleDropped};
  for (int position = 1; position <= kSquadListSize; ++position) {
    EXPECT_EQ(t.role[static_cast<std::size_t>(position)], expectedRoles[static_cast<std::size_t>(position - 1)]) << position;
  }
  for (int team = 0; team < kTeamCount; ++team) {
    const auto ti = static_cast<std::size_t>(team);
    EXPECT_EQ(t.playerNames[ti][0], t.teamName(team));
    for (int place = 1; place <= kElevenSize; ++place) {
      const auto pi = static_cast<std::size_t>(place);
      EXPECT_EQ(t.battingOrder[ti][pi], place);
      EXPECT_EQ(t.teamSheet[ti][pi], place);
      EXPECT_EQ(t.playerNames[ti][pi], t.save.teams[ti].eleven[pi].name);
      EXPECT_EQ(t.placeAttributes[ti][pi].batting, t.save.teams[ti].eleven[pi].batting);
      EXPECT_EQ(t.placeAttributes[ti][pi].bowling, t.save.teams[ti].eleven[pi].bowling);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// buildTeamSheet

TEST(BuildTeamSheet, PlacesFollowTheRolesInSquadListOrder) {
  struct Case {
    const char* what;
    std::vector<Int16> roles;   // positions 1..16
    std::vector<int> places;    // the squad-list position at places 1..11
  };
  const Int16 O = kRoleOther, W = kRoleWicketKeeper, B = kRoleBowler, D = kRoleDropped;
  const std::vector<Case> cases = {
      {"default roles", {O, O, O, O, B, W, B, B, B, B, B, D, D, D, D, D}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      // The first bowler bats at 5 wherever he stands in the list; the keeper at 6; later
      // bowlers from 7 in list order; the others at 1..4 in list order.
      {"mixed", {B, O, B, D, O, O, D, B, W, B, D, O, D, B, D, B}, {2, 5, 6, 12, 1, 9, 3, 8, 10, 14, 16}},
  };
  for (const Case& c : cases) {
    TournamentState t = tournamentStateFromData();
    prepareSquads(t.save, t.selection(), t.sides(), constantDraw(0.4f));
    for (int position = 1; position <= kSquadListSize; ++position) {
      t.role[static_cast<std::size_t>(position)] = c.roles[static_cast<std::size_t>(position - 1)];
    }
    const auto user = static_cast<std::size_t>(t.userTeam);
    buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
    EXPECT_EQ(t.playerNames[user][0], t.teamName(t.userTeam)) << c.what;
    for (int place = 1; place <= kElevenSize; ++place) {
      const auto pi = static_cast<std::size_t>(place);
      const int position = c.places[pi - 1];
      const Int16 p = t.save.position.squadList[static_cast<std::size_t>(position)];
      const PlayerRecord& player = squadPlayer(t, p);
      EXPECT_EQ(t.teamSheet[user][pi], p) << c.what << " place " << place;
      EXPECT_EQ(t.playerNames[user][pi], player.name) << c.what << " place " << place;
      EXPECT_EQ(t.battingOrder[user][pi], place) << c.what;
      const PlaceAttributes& a = t.placeAttributes[user][pi];
      EXPECT_EQ(a.fitness, player.fitness) << c.what << " place " << place;
      EXPECT_EQ(a.batting, player.batting) << c.what << " place " << place;
      EXPECT_EQ(a.bowling, player.bowling) << c.what << " place " << place;
      EXPECT_EQ(a.form, player.form) << c.what << " place " << place;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// computeMatchRatings

struct RatingCase {
  const char* what;
  int level;
  bool userTeam;  // the rated team is the user's
  PlaceAttributes attributes;
  int batRating;
  int bowlRating;
};

TEST(ComputeMatchRatings, FormulasClampsAndTheLevelBonus) {
  const std::vector<RatingCase> cases = {
      // Batting 16^1.5/15 + 16^1.5/45 = 5.69 -> 6, with form 6 + 64/22 = 8.91 -> 9. Bowling
      // 64/15 + 64/22 = 7.18 -> 7, with form 7 + 64/45 = 8.42 -> 8.
      {"good player, other team", 3, false, {16, 16, 16, 16}, 9, 8},
      {"good player, level 3 has no bonus", 3, true, {16, 16, 16, 16}, 9, 8},
      {"good player, level 1 adds two", 1, true, {16, 16, 16, 16}, 10, 10},
      {"good player, level 5 takes two", 5, true, {16, 16, 16, 16}, 7, 6},
      {"level 2 adds one", 2, true, {16, 16, 16, 16}, 10, 9},
      {"the bonus is only the user's", 1, false, {16, 16, 16, 16}, 9, 8},
      // Skills of 4 or less earn nothing for form: batting 8/15 + 27/45 = 1.13 -> 1; bowling
      // 8/15 + 27/22 = 1.76 -> 2.
      {"weak skills ignore form", 3, false, {9, 4, 4, 20}, 1, 2},
      // A rating of 1 cannot fall below 1 at level 5.
      {"a 1 stays 1", 5, true, {1, 1, 0, 1}, 1, 1},
      // 20s everywhere: batting 5.96 + 1.99 -> 8, + 4.07 -> 12 held at 10; bowling 5.96 + 4.07
      // -> 10, + 1.99 -> 12 held at 10; level 1 cannot lift a 10.
      {"a 10 stays 10", 1, true, {20, 20, 20, 20}, 10, 10},
      {"held at 10 without bonus", 3, false, {20, 20, 20, 20}, 10, 10},
      // Skill 9: batting 1.8 + 0.6 = 2.4 -> 2, + 1.23 -> 3; bowling 1.8 + 27/22 = 3.03 -> 3,
      // + 27/45 = 3.6 -> 4.
      {"middling", 3, false, {9, 9, 9, 9}, 3, 4},
  };
  for (const RatingCase& c : cases) {
    TournamentState t = tournamentStateFromData({1, 1, c.level});
    const int rated = c.userTeam ? t.userTeam : (t.userTeam + 1) % kTeamCount;
    const int opponent = (t.userTeam + 2) % kTeamCount;
    t.match.sideA = static_cast<Int16>(opponent);
    t.match.sideB = static_cast<Int16>(rated);
    for (int place = 1; place <= kElevenSize; ++place) {
      t.placeAttributes[static_cast<std::size_t>(rated)][static_cast<std::size_t>(place)] = c.attributes;
    }
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    const auto ri = static_cast<std::size_t>(rated);
    for (int place = 1; place <= kElevenSize; ++place) EXPECT_EQ(t.batRating[ri][static_cast<std::size_t>(place)], c.batRating) << c.what;
    for (int slot : kBowlingSlotOrder) EXPECT_EQ(t.bowlRating[ri][static_cast<std::size_t>(slot)], c.bowlRating) << c.what;
  }
}

TEST(ComputeMatchRatings, BowlersAreRatedFromTheirPlacesAndBothSidesAreRated) {
  TournamentState t = tournamentStateFromData({1, 1, 3});
  const int a = 2;
  const int b = 5;
  t.match.sideA = a;
  t.match.sideB = b;
  for (int team : {a, b}) {
    for (int place = 1; place <= kElevenSize; ++place) {
      // Only place 5 (slot 7) and place 11 (slot 1) bowl well.
      const Int16 bowling = place == 5 || place == 11 ? 16 : 0;
      t.placeAttributes[static_cast<std::size_t>(team)][static_cast<std::size_t>(place)] = {16, 3, bowling, 16};
    }
  }
  computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
  for (int team : {a, b}) {
    const auto& bowl = t.bowlRating[static_cast<std::size_t>(team)];
    EXPECT_EQ(bowl[1], 8) << team;
    EXPECT_EQ(bowl[7], 8) << team;
    // No bowling: 0 + 64/22 = 2.91 -> 3.
    for (int slot : {2, 3, 4, 5}) EXPECT_EQ(bowl[static_cast<std::size_t>(slot)], 3) << team << " slot " << slot;
    // Batting 3: 5.2/15 + 64/45 = 1.77 -> 2.
    EXPECT_EQ(t.batRating[static_cast<std::size_t>(team)][6], 2) << team;
  }
}

// ---------------------------------------------------------------------------------------------
// updateCondition

struct ConditionCase {
  const char* what;
  Int16 fitness;
  Int16 form;
  Int16 batting;     // the player's batting skill
  Int16 overs;       // bowled in slot 5 (place 7)
  Int16 wickets;
  const char* howOut;
  const char* bowledBy;
  Int16 runs;
  float recovery;    // the draw of the recovery
  Int16 fitnessAfter;
  Int16 formAfter;
};

TEST(UpdateCondition, BowlingBattingRecoveryAndTheLimits) {
  const std::vector<ConditionCase> cases = {
      // Did not bat: one point, then 2 + 0 recovered.
      {"did not bat", 15, 12, 14, 0, 0, "", "", 0, 0.0f, 16, 12},
      // Three overs: 15 - 1 = 14, -1 = 13, +2 = 15; three overs are not more than three.
      {"three overs", 15, 12, 14, 3, 2, "", "", 0, 0.0f, 15, 12},
      // Four overs and no wicket: 15 - 1.33 -> 14; form 12 - 1.5 = 10.5 -> 10 (halves to even).
      {"four overs, no wicket", 15, 12, 14, 4, 0, "", "", 0, 0.0f, 15, 10},
      // Ten overs and three wickets: 18 - 3.33 -> 15; form 12 + 1.5 - 1.5 = 12.
      {"ten overs, three wickets", 18, 12, 14, 10, 3, "", "", 0, 0.0f, 16, 12},
      // Ten overs and five wickets: form 12 + 2.5 - 1.5 = 13.
      {"ten overs, five wickets", 18, 12, 14, 10, 5, "", "", 0, 0.0f, 16, 13},
      // Out for 19 with batting 12: 14 - 2.18 - 2 = 9.82 -> 10; no form for fewer than 20.
      {"out for 19", 15, 12, 12, 0, 0, "c. Someone", "b. Other", 19, 0.0f, 12, 12},
      // Out for 20: 14 - 2.24 - 2 = 9.76 -> 10; form + 2.
      {"out for 20", 15, 12, 12, 0, 0, "lbw", "b. Other", 20, 0.0f, 12, 14},
      // Bowled: the first part of the dismissal is empty, yet he batted and was out.
      {"bowled for 25", 15, 12, 14, 0, 0, "", "b. Other", 25, 0.0f, 12, 14},
      // Not out: no form, however many.
      {"not out 45", 15, 12, 15, 0, 0, "not out", "", 45, 0.0f, 11, 12},
      // Batting 11 is not above 11: no form for 60.
      {"batting 11 out for 60", 15, 12, 11, 0, 0, "run out", "", 60, 0.0f, 10, 12},
      // Recovery: 14 + 0.25 x 2 + 2 = 16.5 -> 16 (to even); with 0.999, 14 + 4.0 -> 18.
      {"recovery to even", 15, 12, 14, 0, 0, "", "", 0, 0.25f, 16, 12},
      {"most recovery", 15, 12, 14, 0, 0, "", "", 0, 0.999f, 18, 12},
      // Limits after the recovery: out for 40, 19 - 3.16 - 2 = 13.84 -> 14, + 4.0 -> 18; form
      // 19 + 2 = 21 -> 20. Not batting, 20 - 1 + 4 = 23 -> 20. A form that falls to
      // 1 - 1.5 = -0.5 -> 0 is held at 1.
      {"form held at 20", 20, 19, 14, 0, 0, "c. Someone", "b. Other", 40, 0.999f, 18, 20},
      {"fitness held at 20", 20, 12, 14, 0, 0, "", "", 0, 0.999f, 20, 12},
      {"form held at 1", 10, 1, 14, 4, 0, "", "", 0, 0.0f, 10, 1},
      // Fitness that falls below 1 is held at 1: 2 - 3.33 -> -1, -1 = -2, - sqrt(100)/2 - 2
      // = -9, + 2 = -7 -> 1.
      {"fitness held at 1", 2, 12, 14, 10, 0, "c. Someone", "b. Other", 100, 0.0f, 1, 12},
  };
  for (const ConditionCase& c : cases) {
    TournamentState t = tournamentStateFromData();
    prepareSquads(t.save, t.selection(), t.sides(), constantDraw(0.5f));
    buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
    const auto user = static_cast<std::size_t>(t.userTeam);
    const int q = t.teamSheet[user][7];  // bowling slot 5
    PlayerRecord& player = squadPlayer(t, q);
    player.fitness = c.fitness;
    player.form = c.form;
    player.batting = c.batting;
    t.match.bowlerFigures[user][5][kFigureOvers] = c.overs;
    t.match.bowlerFigures[user][5][kFigureWickets] = c.wickets;
    t.match.howOut[user][7] = c.howOut;
    t.match.bowledBy[user][7] = c.bowledBy;
    t.match.batsmanRuns[user][7] = c.runs;
    updateCondition(t.save.squad, t.sides(), t.match, t.userTeam, constantDraw(c.recovery));
    EXPECT_EQ(player.fitness, c.fitnessAfter) << c.what;
    EXPECT_EQ(player.form, c.formAfter) << c.what;
  }
}

TEST(UpdateCondition, EveryPlayerRecoversInSquadOrderAndTheDroppedOnesToo) {
  TournamentState t = tournamentStateFromData();
  prepareSquads(t.save, t.selection(), t.sides(), constantDraw(0.5f));
  buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
  // One draw per player 1..25, in number order.
  DrawList draws;
  for (int p = 1; p <= kSquadSize; ++p) draws.values.push_back(p % 2 == 0 ? 0.0f : 0.999f);
  std::vector<bool> onSheet(kSquadSize + 1, false);
  for (int place = 1; place <= kElevenSize; ++place) onSheet[static_cast<std::size_t>(t.teamSheet[static_cast<std::size_t>(t.userTeam)][static_cast<std::size_t>(place)])] = true;
  std::vector<Int16> before(kSquadSize + 1, 0);
  for (int p = 1; p <= kSquadSize; ++p) before[static_cast<std::size_t>(p)] = squadPlayer(t, p).fitness;
  updateCondition(t.save.squad, t.sides(), t.match, t.userTeam, draws.draw());
  EXPECT_EQ(*draws.taken, kSquadSize);
  for (int p = 1; p <= kSquadSize; ++p) {
    const int expected = before[static_cast<std::size_t>(p)] - (onSheet[static_cast<std::size_t>(p)] ? 1 : 0) + (p % 2 == 0 ? 2 : 4);
    EXPECT_EQ(squadPlayer(t, p).fitness, std::min(std::max(expected, 1), 20)) << p;
  }
}

}  // namespace
