// Squad selection: the default squad and the squad list, the domestic averages, and the screen
// driven by keys: the order of each category, the sort switch, the cursor, marks and quotas.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "career_menu/career_menu_flow.h"
#include "career_menu/rules/domestic_averages.h"
#include "career_menu/rules/player_order.h"
#include "career_menu/rules/squad_list.h"
#include "career_menu/squad_selection.h"
#include "common/harness/exit_codes.h"
#include "tests/support/career_fixture.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_services.h"

namespace fs = std::filesystem;
using namespace kav;
using namespace kav::test;

namespace {

std::vector<int> squadList(const CareerState& state) {
  return {state.position().squadList.begin() + 1, state.position().squadList.end()};
}

void markSquad(CareerState& state, const std::vector<int>& chosen) {
  for (int p = 1; p <= kSquadSize; ++p) state.save.squad[static_cast<std::size_t>(p)].squadMark = kSquadMarkNotChosen;
  for (int p : chosen) state.save.squad[static_cast<std::size_t>(p)].squadMark = kSquadMarkChosen;
}

TEST(SquadList, TheDefaultSquadInBattingOrder) {
  CareerState state = sampleCareer();
  markSquad(state, {});
  resetToDefaultSquad(state);
  for (int p : {7, 8, 13, 14, 19, 20, 21, 22, 25}) EXPECT_EQ(state.save.squad[static_cast<std::size_t>(p)].squadMark, kSquadMarkNotChosen) << p;
  for (int p : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 15, 16, 17, 18, 23, 24})
    EXPECT_EQ(state.save.squad[static_cast<std::size_t>(p)].squadMark, kSquadMarkChosen) << p;
  buildSquadList(state);
  EXPECT_EQ(squadList(state), (std::vector<int>{1, 2, 3, 4, 11, 23, 9, 10, 16, 17, 15, 5, 12, 18, 6, 24}));
}

TEST(SquadList, EveryPlaceFollowsItsCategory) {
  // Batsmen 2-7, all-rounders 10-13, bowlers 16, 17, 19, 22, keepers 24 and 25: the first four
  // batsmen open, the third all-rounder bats at 5, the first keeper at 6, then the first two
  // all-rounders and the second, third and first bowler; the reserves are the fifth batsman,
  // the fourth all-rounder, the fourth bowler, the sixth batsman and the second keeper.
  CareerState state = sampleCareer();
  markSquad(state, {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 16, 17, 19, 22, 24, 25});
  buildSquadList(state);
  EXPECT_EQ(squadList(state), (std::vector<int>{2, 3, 4, 5, 12, 24, 10, 11, 17, 19, 16, 6, 13, 22, 7, 25}));
}

TEST(DomesticAverages, DrawnFromTheSkillsInPlayerOrder) {
  CareerState state = sampleCareer();
  state.save.squad[8].bowling = 0;
  state.domesticAverages[8][kDomesticBowling] = 41.5f;  // a player who does not bowl keeps his old value
  generateDomesticAverages(state, generatorDraws(99));
  // The same draws, taken in the same order: batting for each player, bowling only for bowlers.
  const RandomDraw replay = generatorDraws(99);
  for (int p = 1; p <= kSquadSize; ++p) {
    const PlayerRecord& player = state.save.squad[static_cast<std::size_t>(p)];
    float bat = static_cast<float>(player.batting);
    float batting = replay() * bat * bat / 6 + 5 + (player.batting > 10 ? 10.0f : 0.0f) +
                    (player.batting > 16 ? 10.0f : 0.0f);
    EXPECT_FLOAT_EQ(state.domesticAverages[static_cast<std::size_t>(p)][kDomesticBatting], batting) << p;
    if (player.bowling > 0) {
      float bowl = static_cast<float>(player.bowling);
      float bowling = 50 - std::pow(bowl, 1.5f) * replay() / 3 - (player.bowling > 10 ? 10.0f : 0.0f);
      EXPECT_FLOAT_EQ(state.domesticAverages[static_cast<std::size_t>(p)][kDomesticBowling], bowling) << p;
    }
  }
  EXPECT_EQ(state.domesticAverages[8][kDomesticBowling], 41.5f);
  // Batting skill 17 earns both bonuses: at least 25; skill 10 none: below 5 + 100 / 6.
  EXPECT_GE(state.domesticAverages[1][kDomesticBatting], 25.0f);
  EXPECT_LT(state.domesticAverages[8][kDomesticBatting], 5.0f + 100.0f / 6.0f);
}

// The squad screen of the fixture career with the default squad, run in-process with a script.
class SquadScreen : public ::testing::Test {
 protected:
  SquadScreen() : state(sampleCareer()) {
    resetToDefaultSquad(state);
    dumps = scratchDirectory("squad-screen") / "dumps";
  }
  int run(const std::string& script) {
    s = scriptedServices(script, dumps.string());
    generateDomesticAverages(state, generatorDraws(7));
    defineArrowKeyEvents(*s, state);
    return runScreen([&] { runSquadSelection(*s, state); });
  }
  Dump shot(const std::string& name) const { return parseDump(readFile(dumps / (name + ".txt"))); }
  int mark(int p) const { return state.save.squad[static_cast<std::size_t>(p)].squadMark; }

  CareerState state;
  std::unique_ptr<ScreenServices> s;
  fs::path dumps;
};

// The players listed on rows 11 on, by name.
void expectListed(const Dump& dump, const std::vector<int>& players, const std::string& what) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    int row = 11 + static_cast<int>(i);
    const char* name = kFixturePlayers[static_cast<std::size_t>(players[i])].name;
    EXPECT_NE(dump.line(row).find(name), std::string::npos) << what << ": row " << row << " should be " << name;
  }
}

TEST_F(SquadScreen, EachCategoryInItsSortOrderAndBTogglesOutsideTheKeepers) {
  EXPECT_EQ(run(R"(<shot batsmen> B <shot batsmenBowling> B C <shot allRounders> C <shot bowlers>
                   C <shot keepers> B <shot keepersAfterB>)"),
            kav::kExitScriptRanOut);
  Dump batsmen = shot("batsmen");
  EXPECT_NE(batsmen.line(4).find(" SPECIALIST BATSMEN "), std::string::npos);
  EXPECT_NE(batsmen.line(24).find("ordered by BATTING averages"), std::string::npos);
  EXPECT_NE(batsmen.line(21).find("You can only select 6 of the above 8 players."), std::string::npos);
  expectListed(batsmen, {2, 1, 5, 3, 4, 6, 7, 8}, "batsmen by batting");
  Dump byBowling = shot("batsmenBowling");
  EXPECT_NE(byBowling.line(24).find("ordered by BOWLING averages"), std::string::npos);
  expectListed(byBowling, {6, 2, 1, 3, 4, 5, 7, 8}, "batsmen by bowling");
  Dump allRounders = shot("allRounders");
  EXPECT_NE(allRounders.line(4).find(" ALL ROUNDERS "), std::string::npos);
  EXPECT_EQ(allRounders.line(4).find("BATSMEN"), std::string::npos);  // the longer title is wiped
  EXPECT_NE(allRounders.line(21).find("select 4 of the above 6 players."), std::string::npos);
  expectListed(allRounders, {9, 11, 10, 12, 13, 14}, "all-rounders by batting");
  Dump bowlers = shot("bowlers");
  EXPECT_NE(bowlers.line(24).find("ordered by BOWLING averages"), std::string::npos);
  // Jem Larkin, Obi Wendell and Art Penrose have no wicket: last, by runs conceded.
  expectListed(bowlers, {15, 16, 19, 17, 18, 20, 21, 22}, "bowlers by bowling");
  Dump keepers = shot("keepers");
  EXPECT_NE(keepers.line(21).find("select 2 of the above 3 players."), std::string::npos);
  expectListed(keepers, {25, 23, 24}, "keepers by batting");
  EXPECT_EQ(shot("keepersAfterB").lines, keepers.lines);
  EXPECT_EQ(shot("keepersAfterB").colours, keepers.colours);
}

TEST_F(SquadScreen, ConfirmWaitsForTheQuotaExactly) {
  // Position 7 is Ben Hartigan (player 7, left out of the default squad): selecting him makes
  // seven batsmen and "C" does nothing; dropping Sam Colley (position 6) makes six again.
  EXPECT_EQ(run(R"(<Down> <Down> <Down> <Down> <Down> <Down> S C <shot seven>
                   <Up> D <shot six> C <shot next>)"),
            kav::kExitScriptRanOut);
  Dump seven = shot("seven");
  EXPECT_NE(seven.line(4).find("SPECIALIST BATSMEN"), std::string::npos);
  EXPECT_EQ(seven.colour(17).substr(3, 3), "fff");  // selected: listed in white
  Dump six = shot("six");
  EXPECT_NE(six.line(4).find("SPECIALIST BATSMEN"), std::string::npos);
  EXPECT_EQ(six.colour(16).substr(3, 3), "eee");  // dropped: listed in yellow
  EXPECT_NE(shot("next").line(4).find("ALL ROUNDERS"), std::string::npos);
  EXPECT_EQ(mark(7), kSquadMarkChosen);
  EXPECT_EQ(mark(6), kSquadMarkNotChosen);
}

TEST_F(SquadScreen, TooFewChosenIsHeldAsWell) {
  EXPECT_EQ(run("D C C <shot held>"), kav::kExitScriptRanOut);
  EXPECT_NE(shot("held").line(4).find("SPECIALIST BATSMEN"), std::string::npos);
  EXPECT_EQ(mark(2), kSquadMarkNotChosen);
}

struct CursorCase {
  const char* keys;
  int highlightedRow;
};
void PrintTo(const CursorCase& c, std::ostream* os) { *os << '"' << c.keys << "\" highlights row " << c.highlightedRow; }

class SquadCursor : public SquadScreen, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(SquadCursor, MovesWithTheArrowsAndWrapsWithinTheCategory) {
  EXPECT_EQ(run(GetParam().keys), kav::kExitScriptRanOut);
  int rows = state.squadListHigh - state.squadListLow + 1;
  for (int row = 11; row < 11 + rows; ++row) {
    int expected = row == GetParam().highlightedRow ? 4 : 2;
    EXPECT_EQ(cellAt(*s, row, 4).bg, expected) << GetParam().keys << " row " << row;
    EXPECT_EQ(cellAt(*s, row, 30).bg, expected) << GetParam().keys << " row " << row;
    EXPECT_EQ(cellAt(*s, row, 16).bg, 2) << "the bars keep the green";
  }
  EXPECT_EQ(state.squadCursor - state.squadListLow + 11, GetParam().highlightedRow);
}

INSTANTIATE_TEST_SUITE_P(Keys, SquadCursor,
                         ::testing::Values(CursorCase{"", 11}, CursorCase{"<Down> <Down>", 13},
                                           CursorCase{"<Up>", 18}, CursorCase{"<Up> <Down>", 11},
                                           CursorCase{"<KP2> <KP8> <KP8>", 18},
                                           CursorCase{"C C C <Down> <Down> <Down>", 11},
                                           CursorCase{"C C C <Up>", 13}, CursorCase{"<Down> B", 11}));

TEST_F(SquadScreen, RowsShowOnlyTheFiguresAPlayerHas) {
  EXPECT_EQ(run(""), kav::kExitScriptRanOut);
  auto domestic = [&](int p, int which) {
    return formatUsing("###.##", {state.domesticAverages[static_cast<std::size_t>(p)][static_cast<std::size_t>(which)]});
  };
  // Tom Ashgrove: runs and average; two overs without a wicket show 0 wickets and no average;
  // no bowling skill, no domestic bowling average.
  std::string tom = rawRow(*s, 11);
  EXPECT_EQ(tom.substr(3, 12), "Tom Ashgrove");
  EXPECT_EQ(tom.substr(17, 5), " 1125");
  EXPECT_EQ(tom.substr(26, 6), " 45.00");
  EXPECT_EQ(tom.substr(36, 6), domestic(2, kDomesticBatting));
  EXPECT_EQ(tom.substr(51, 3), "  0");
  EXPECT_EQ(tom.substr(59, 6), std::string(6, ' '));
  EXPECT_EQ(tom.substr(70, 6), std::string(6, ' '));
  // Sam Colley bowls: 2 wickets at 30.00 and a domestic bowling average.
  std::string sam = rawRow(*s, 16);
  EXPECT_EQ(sam.substr(51, 3), "  2");
  EXPECT_EQ(sam.substr(59, 6), " 30.00");
  EXPECT_EQ(sam.substr(70, 6), domestic(6, kDomesticBowling));
  // Ben Hartigan, never out: runs but no average.
  std::string ben = rawRow(*s, 17);
  EXPECT_EQ(ben.substr(17, 5), "   61");
  EXPECT_EQ(ben.substr(26, 6), std::string(6, ' '));
  // Lou Pennick, no innings and no overs: only his domestic batting average.
  std::string lou = rawRow(*s, 18);
  EXPECT_EQ(lou.substr(3, 11), "Lou Pennick");
  EXPECT_EQ(lou.substr(16, 20), std::string(20, ' '));
  EXPECT_EQ(lou.substr(36, 6), domestic(8, kDomesticBatting));
  EXPECT_EQ(lou.substr(47, 31), std::string(31, ' '));
  EXPECT_EQ(cellAt(*s, 18, 4).fg, kSquadMarkNotChosen);
  EXPECT_EQ(cellAt(*s, 11, 4).fg, kSquadMarkChosen);
}

TEST_F(SquadScreen, ConfirmingEveryCategoryBuildsTheSquadList) {
  // Drop Tom Ashgrove (top of the list) and select Ben Hartigan (seventh), then confirm all.
  EXPECT_EQ(run("D <Down> <Down> <Down> <Down> <Down> <Down> S C C C C"), kScreenReturned);
  EXPECT_EQ(squadList(state), (std::vector<int>{1, 3, 4, 5, 11, 23, 9, 10, 16, 17, 15, 6, 12, 18, 7, 24}));
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Up));
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Down));
}

TEST_F(SquadScreen, TheScreenAsDrawn) {
  EXPECT_EQ(run("<Down> <Down> D"), kav::kExitScriptRanOut);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "squad_selection"));
  resetToDefaultSquad(state);
  EXPECT_EQ(run("C C"), kav::kExitScriptRanOut);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "squad_selection_bowlers"));
}

}  // namespace
