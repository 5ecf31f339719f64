// The tournament menu's panels and the team-selection screen, drawn in-process on headless
// services: the venue map, the champions panel, the fixtures panel of every kind, the current
// table, the World Cup grid; team selection with its keys, roles and highlight list.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "common/harness/exit_codes.h"
#include "common/ui/prompts.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/grounds_map.h"
#include "tournament/menu_panels.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/team_selection.h"

using namespace kav;
using namespace kav::test;

namespace {

// The mask keeps the index inside the sixteen digits, so a colour built by adding 8 for brightness
// compares directly with the character colourAt returns. For example, 4 + 8 = 12 gives 'c' and 2 +
// 8 = 10 gives 'a'.
char hex(int colour) { return "0123456789abcdef"[colour & 15]; }

// An unfilled fixture holds 0 on both sides, and 0 is also a team number. The answer therefore
// means something only once the fixture has its teams, so knock-out fixtures must be filled in
// before they are asked about here.
bool involvesUser(const TournamentState& t, int fixture) {
  const auto& sides = t.fixtures()[static_cast<std::size_t>(fixture)];
  return sides[0] == t.userTeam || sides[1] == t.userTeam;
}

bool shows(ScreenServices& s, const std::string& text) { return screenText(s).find(text) != std::string::npos; }

// A run of the given year at the start of the stage of the given kind, before a match.
TournamentState stageState(int year, int kind, int userTeam = 1) {
  // The squads and the stage are set up before the venue set is chosen, because the World Cup
  // takes its grounds from the team in tableLeader while the other kinds use their own number.
  // Ending in BeforeMatch matters: in that mode the next ground is bright and the panel names the
  // next fixture, so a test of another mode has to change it afterwards.
  TournamentState t = makeTournamentState({year, userTeam, 3});
  buildConstantTables(t.riskLevelNames, t.recordLabels);
  prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
  setupStage(t.run(), t.save.position, kind);
  t.venueSet = kind == kKindWorldCup ? t.save.teams[static_cast<std::size_t>(t.tableLeader)].worldCupVenues : kind;
  t.menuMode = MenuMode::BeforeMatch;
  return t;
}

// The casts are required because brace initialisation refuses to narrow an int that is not a
// constant.
std::array<Int16, 2> sides(int side0, int side1) { return {static_cast<Int16>(side0), static_cast<Int16>(side1)}; }

// This writes the result and nothing else. Series tallies, week, current match and champion stay
// as they were, so a test has to set them to agree with the results it enters.
void setResult(TournamentState& t, int fixture, int result) { t.matchResult[static_cast<std::size_t>(fixture)] = static_cast<Int16>(result); }

// The row is filed under the state's current kind, so the stage must be set up first. The five
// figures are wins, losses, draws, balls faced and runs. {2, 0, 0, 600, 512} is two wins and 512
// runs in 100 overs, shown as 5.12.
void setLeague(TournamentState& t, int team, LeagueRow row) {
  t.save.teams[static_cast<std::size_t>(team)].leagueTable[static_cast<std::size_t>(t.tournamentKind)] = row;
}

// The menu screen behind the panels: the frame, the venue map and the title strip.
void drawMenuBackdrop(ScreenServices& s, const TournamentState& t) {
  // The order counts: the map is drawn first, then the two boxes clear the right-hand panel and
  // the title strip, and the title is printed last so that its box does not wipe it. Tests that
  // compare with a golden image draw this first, since the image takes in the whole page and not
  // just the panel.
  s.setScreenMode(ScreenMode::Graphics);
  drawMenuFrame(s);
  drawVenueMap(s, t.run(), t.save);
  s.fillBox(311, 51, 629, 319, 0);
  s.fillBox(311, 21, 629, 49, 0);
  s.setColor(15, 0);
  s.locate(3, 41);
  s.printText(t.save.master.venueNames[static_cast<std::size_t>(t.tournamentKind)][0] + "- MENU   ");
  s.drawMacro("C7 TA0 BM310,145 R320");
}

// ---------------------------------------------------------------------------------------------
// Venue map and champions panel

TEST(VenueMap, TheNextGroundIsBrightOnlyBeforeAMatch) {
  // The state is reused for both modes and just menuMode changes, so a difference in the label's
  // colour can come from nothing else. The ground is looked up through groundOfMatch because match
  // numbers and ground numbers are separate.
  TournamentState t = stageState(1, kKindEngland);
  t.currentMatch = 1;
  const int ground = t.save.position.groundOfMatch[1];
  const GroundMark& mark = t.save.match.groundsMaps[kKindEngland].grounds[static_cast<std::size_t>(ground)];
  for (MenuMode mode : {MenuMode::BeforeMatch, MenuMode::DrawOnly}) {
    auto s = makeScriptedServices("");
    t.menuMode = mode;
    drawMenuBackdrop(*s, t);
    EXPECT_TRUE(shows(*s, t.save.match.groundsMaps[kKindEngland].title + " - Venues"));
    // Bright is the plain colour plus 8: 7 becomes 15, which reads as 'f'.
    EXPECT_EQ(colourAt(*s, mark.labelRow, mark.labelColumn), mode == MenuMode::BeforeMatch ? 'f' : '7') << static_cast<int>(mode);
    for (int v = 1; v <= kGroundCount; ++v) {
      if (v == ground) continue;
      const GroundMark& other = t.save.match.groundsMaps[kKindEngland].grounds[static_cast<std::size_t>(v)];
      EXPECT_EQ(colourAt(*s, other.labelRow, other.labelColumn), '7') << v;
    }
  }
}

// The grounds must come from venueSet, the host's set, and not from the World Cup's own kind
// number. Entry 0 of a venue list is used as the title text, so the grounds are counted from 1.
TEST(VenueMap, TheWorldCupShowsTheHostsGrounds) {
  TournamentState t = stageState(4, kKindWorldCup);
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  const auto host = static_cast<std::size_t>(t.venueSet);
  EXPECT_TRUE(shows(*s, t.save.match.groundsMaps[host].title + " - Venues"));
  for (int v = 1; v <= kGroundCount; ++v) EXPECT_TRUE(shows(*s, t.save.master.venueNames[host][static_cast<std::size_t>(v)])) << v;
}

TEST(ChampionsPanel, HoldersRecordsAndHistoryThenWaitsForAKey) {
  TournamentState t = stageState(2, kKindAustralia);
  t.save.master.holderName[kKindAustralia] = "Pakistan";
  // The five pieces fill four lines: the last two are joined on the BB line, so " 6" and " for 19
  // L. Nkosi" read as "6 for 19 L. Nkosi". Each piece brings its own leading blank, which accounts
  // for the two spaces after the dash.
  t.save.master.kindRecords[kKindAustralia] = {" 301 for 4 Pakistan", " 88 for 10 Zimbabwe", " 131 not out A. Cheema", " 6", " for 19 L. Nkosi"};
  auto s = makeScriptedServices("x");
  drawMenuBackdrop(*s, t);
  // The key is taken by the panel's wait, so the panel returns.
  EXPECT_EQ(runScreen([&] { drawChampionsPanel(*s, t.run(), t.save, t.recordLabels); }), kScreenReturned);
  EXPECT_NE(screenLine(*s, 3).find(t.save.master.venueNames[kKindAustralia][0] + "- HISTORY"), std::string::npos);
  EXPECT_NE(screenLine(*s, 6).find("Current Champions  - Pakistan"), std::string::npos);
  EXPECT_EQ(screenLine(*s, 9).substr(40, 25), "HTS -  301 for 4 Pakistan");
  EXPECT_EQ(screenLine(*s, 10).substr(40, 25), "LTS -  88 for 10 Zimbabwe");
  EXPECT_EQ(screenLine(*s, 11).substr(40, 28), "HS  -  131 not out A. Cheema");
  EXPECT_EQ(screenLine(*s, 12).substr(40, 24), "BB  -  6 for 19 L. Nkosi");
  for (int i = 0; i < kHistoryLineCount; ++i) {
    const std::string& history = t.save.match.historyLines[kKindAustralia][static_cast<std::size_t>(i)];
    EXPECT_EQ(screenLine(*s, 16 + i).substr(40, history.size()), history) << i;
  }
  // Without a key the panel is still waiting.
  auto waiting = makeScriptedServices("<wait 1>");
  // The two exit codes separate the cases: kScreenReturned means the panel took a key and came
  // back, while kExitScriptRanOut means the script ended with the panel still waiting. Checking
  // the first alone would not show that a key is needed.
  EXPECT_EQ(runScreen([&] { drawChampionsPanel(*waiting, t.run(), t.save, t.recordLabels); }), kExitScriptRanOut);
}

// ---------------------------------------------------------------------------------------------
// Fixtures panel

TEST(FixturesPanel, SeriesWithItsScoreLine) {
  TournamentState t = stageState(1, kKindEngland);
  // Before match 2: the first team won match 0, match 1 was drawn.
  setResult(t, 0, kSideZeroWon);
  setResult(t, 1, kMatchDrawn);
  // The tallies are set by hand to match the two results above. seriesWins belongs to the first
  // team; the second team's wins follow from the matches played less these two numbers.
  t.seriesWins = 1;
  t.seriesDraws = 1;
  t.currentMatch = 2;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  const std::string first = t.teamName(t.drawnTeam(1, 0));
  const std::string second = t.teamName(t.drawnTeam(1, 1));
  EXPECT_EQ(screenLine(*s, 12).substr(50, 15), "F I X T U R E S");
  // A fixture line has fixed columns: the first name at index 41 padded to 13, the result words at
  // 54 in a field of 12, and the second name at 66. Match m stands on row 14 + m. The padding
  // expression needs a name of at most 13 characters, as the subtraction is unsigned.
  EXPECT_EQ(screenLine(*s, 14).substr(41, 13 + 12), (first + std::string(13 - first.size(), ' ') + "  beat      "));
  EXPECT_EQ(screenLine(*s, 15).substr(54, 12), "drew with   ");
  EXPECT_EQ(screenLine(*s, 16).substr(54, 12), "    v.      ");
  EXPECT_NE(screenLine(*s, 16).find(second), std::string::npos);
  // The user's team plays every match of the series: red, the next one bright; result words
  // in cyan.
  EXPECT_EQ(colourAt(*s, 14, 42), '4');
  EXPECT_EQ(colourAt(*s, 16, 42), 'c');
  // Columns given to colourAt count from 1, while substr counts from 0. Column 57 is index 56, the
  // b of "beat", and column 59 is index 58, the v of "v.", so both samples fall on a printed
  // letter and not on a blank.
  EXPECT_EQ(colourAt(*s, 14, 57), '3');
  EXPECT_EQ(colourAt(*s, 16, 59), 'b');
  // Score line: the first team's wins, then the second's (2 - 1 - 1 = 0 so far).
  EXPECT_EQ(screenLine(*s, 18).substr(44, first.size() + 5 + 4 + second.size() + 5),
            first + "   1     " + second + "   0 ");
  const int ground = t.save.position.groundOfMatch[2];
  EXPECT_NE(screenLine(*s, 21).find("Next fixture at " + t.save.master.venueNames[kKindEngland][static_cast<std::size_t>(ground)]),
            std::string::npos);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_fixtures_series"));

  // After the series: currentMatch 3, nothing bright, the second team's wins 3 - 1 - 1 = 1; a
  // drawn-only screen names no next fixture.
  setResult(t, 2, kSideZeroLost);
  // Matches are numbered from 0, so 3 is one past the last match of the series and no line can be
  // the next one. The tallies need no change, because the match just entered was won by the second
  // team.
  t.currentMatch = 3;
  t.menuMode = MenuMode::DrawOnly;
  // The panel is drawn over the earlier one with no new backdrop. The missing next-fixture line
  // therefore also shows that the panel clears what it printed before.
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(colourAt(*s, 16, 42), '4');
  EXPECT_EQ(screenLine(*s, 16).substr(54, 12), " lost to    ");
  EXPECT_NE(screenLine(*s, 18).find(second + "   1 "), std::string::npos);
  EXPECT_EQ(screenLine(*s, 21).find("Next fixture"), std::string::npos);
}

TEST(FixturesPanel, IndiaPakistanListsOnlyTheCurrentGroup) {
  TournamentState t = stageState(2, kKindIndiaPakistan);
  for (int m = 0; m < 6; ++m) setResult(t, m, m % 2 == 0 ? kSideZeroWon : kSideZeroLost);
  setResult(t, 6, kSideZeroLost);
  // Each group has six fixtures, so match 7 lies in the second: 7 / 6 = 1, shown as "Group 2".
  // Match 6 has been played and match 7 is next, which puts a result, a bright line and plain
  // lines in one list.
  t.currentMatch = 7;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 13).substr(40, 9), "Group 2 :");
  for (int m = 6; m <= 11; ++m) {
    const int row = 14 + m - 6;
    const std::string& side0 = t.teamName(t.fixtures()[static_cast<std::size_t>(m)][0]);
    const std::string& side1 = t.teamName(t.fixtures()[static_cast<std::size_t>(m)][1]);
    EXPECT_EQ(screenLine(*s, row).substr(41, side0.size()), side0) << m;
    EXPECT_EQ(screenLine(*s, row).substr(66, side1.size()), side1) << m;
    // The colour is built from two independent parts: 4 for a fixture of the user's team or 2 for
    // others, plus 8 for the next match. Match 7 is thus 'c' with the user's team in it and 'a'
    // without.
    EXPECT_EQ(colourAt(*s, row, 42), hex((m == 7 ? 8 : 0) + (involvesUser(t, m) ? 4 : 2))) << m;
  }
  EXPECT_EQ(screenLine(*s, 14).substr(54, 12), " lost to    ");
  // Six fixtures from row 14 end on row 19, so a blank row 20 shows that the first group's
  // fixtures are not listed as well.
  EXPECT_EQ(screenLine(*s, 20).substr(40, 20), std::string(20, ' '));
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_fixtures_group"));
}

TEST(FixturesPanel, WorldCupWeekListsTheRestOfTheWeekTheUsersMatchFirstAndBright) {
  TournamentState t = stageState(4, kKindWorldCup);
  for (int m = 0; m < 8; ++m) setResult(t, m, m % 3 == 0 ? kSideZeroWon : (m % 3 == 1 ? kSideZeroLost : kMatchDrawn));
  // Weeks are stored from 0 and shown from 1, so 2 appears as "WEEK 3". With four fixtures a week,
  // its matches run from 2 * 4 = 8 to 11; the week, the current match and the batch bounds have to
  // agree on this.
  t.week = 2;
  t.currentMatch = 8;
  t.batchFirst = 8;
  t.batchLast = 11;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 14).substr(40, 7), "WEEK 3 ");
  EXPECT_EQ(colourAt(*s, 14, 41), 'b');
  EXPECT_EQ(screenLine(*s, 15).substr(40, 40), std::string(40, ' '));
  for (int m = 8; m <= 11; ++m) {
    const std::string& side0 = t.teamName(t.fixtures()[static_cast<std::size_t>(m)][0]);
    EXPECT_EQ(screenLine(*s, 16 + m - 8).substr(41, side0.size()), side0) << m;
    EXPECT_EQ(screenLine(*s, 16 + m - 8).substr(54, 12), "    v.      ") << m;
  }
  // This checks the set-up itself: the user's match has to be the first of the week, or the bright
  // red expected on row 16 would be wrong.
  EXPECT_TRUE(involvesUser(t, 8));
  EXPECT_EQ(colourAt(*s, 16, 42), 'c');
  EXPECT_EQ(colourAt(*s, 17, 42), involvesUser(t, 9) ? '4' : '2');
  EXPECT_EQ(screenLine(*s, 20).substr(40, 40), std::string(40, ' '));
  EXPECT_NE(screenLine(*s, 21).find("Next fixture at "), std::string::npos);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_fixtures_world_cup_week"));
}

TEST(FixturesPanel, KnockOutsSemiFinalsAndTheFinal) {
  TournamentState t = stageState(2, kKindIndiaPakistan);
  auto& f = t.fixtures();
  // Draw positions 0 to 2 form the first group and 3 to 5 the second, so each semi-final pairs
  // teams from different groups.
  f[kFirstSemiFinal] = sides(t.drawnTeam(2, 0), t.drawnTeam(2, 4));
  f[kSecondSemiFinal] = sides(t.drawnTeam(2, 3), t.drawnTeam(2, 1));
  setResult(t, kFirstSemiFinal, kSideZeroWon);
  setResult(t, kSecondSemiFinal, kSideZeroWon);
  // Both semi-finals were won by side 0, so the finalists are the first sides of the two fixtures.
  // Changing either result above means changing this line too.
  f[kFinal] = {f[kFirstSemiFinal][0], f[kSecondSemiFinal][0]};
  t.currentMatch = kFinal;
  t.week = 8;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 14).substr(40, 13), "Semi-Finals :");
  EXPECT_EQ(screenLine(*s, 15).substr(54, 12), "  beat      ");
  EXPECT_EQ(screenLine(*s, 16).substr(54, 12), "  beat      ");
  EXPECT_EQ(screenLine(*s, 18).substr(40, 6), "Final:");
  EXPECT_EQ(screenLine(*s, 19).substr(54, 12), "    v.      ");
  EXPECT_EQ(colourAt(*s, 19, 42), hex(8 + (involvesUser(t, kFinal) ? 4 : 2)));
  EXPECT_EQ(colourAt(*s, 15, 42), involvesUser(t, kFirstSemiFinal) ? '4' : '2');
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_fixtures_knockout"));

  // Before the final only the semi-finals stand; Australia's final stands alone at row 15.
  t.currentMatch = kSecondSemiFinal;
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  // The final's teams are still in the fixture list and its heading was on the page a moment ago.
  // It disappears because the current match is a semi-final, so what is shown depends on how far
  // the stage has come and not on which fixtures are filled.
  EXPECT_EQ(screenLine(*s, 18).find("Final:"), std::string::npos);
  EXPECT_EQ(colourAt(*s, 16, 42), hex(8 + (involvesUser(t, kSecondSemiFinal) ? 4 : 2)));

  TournamentState australia = stageState(2, kKindAustralia);
  australia.fixtures()[kFinal] = sides(australia.drawnTeam(2, 6), australia.drawnTeam(2, 7));
  // With no semi-finals above it, the final's heading moves up from row 18 to row 15 and its
  // fixture from row 19 to row 16.
  australia.currentMatch = kFinal;
  drawFixturesPanel(*s, australia.run(), australia.stage(), australia.save);
  EXPECT_EQ(screenLine(*s, 14).find("Semi-Finals"), std::string::npos);
  EXPECT_EQ(screenLine(*s, 15).substr(40, 6), "Final:");
  EXPECT_NE(screenLine(*s, 16).find(australia.teamName(australia.drawnTeam(2, 6))), std::string::npos);
}

TEST(FixturesPanel, WorldCupCongratulationsOnlyAfterTheUsersWonFinal) {
  TournamentState t = stageState(4, kKindWorldCup);
  for (int m = 0; m < kLeagueFixtureCount; ++m) setResult(t, m, 1 + m % 3);
  auto& f = t.fixtures();
  // The opponent is the next team number, wrapping at the team count, or the one after that if the
  // next did not qualify. For user team 1 this gives 2, or 3 when 2 is the non-qualifier. The
  // offsets 3 and 5 used for the beaten semi-finalists cannot meet it, so four different teams
  // take part.
  const int opponent = (t.userTeam + 1) % kTeamCount == t.nonQualifier ? (t.userTeam + 2) % kTeamCount : (t.userTeam + 1) % kTeamCount;
  f[kFirstSemiFinal] = {static_cast<Int16>(t.userTeam), static_cast<Int16>((t.userTeam + 3) % kTeamCount)};
  f[kSecondSemiFinal] = {static_cast<Int16>(opponent), static_cast<Int16>((t.userTeam + 5) % kTeamCount)};
  f[kFinal] = {static_cast<Int16>(t.userTeam), static_cast<Int16>(opponent)};
  setResult(t, kFirstSemiFinal, kSideZeroWon);
  setResult(t, kSecondSemiFinal, kSideZeroWon);
  setResult(t, kFinal, kSideZeroWon);
  t.week = 8;
  t.currentMatch = kFinal;
  t.championTeam = t.userTeam;
  // The closing lines depend on this mode as well as on the champion; the last part of the test
  // takes the mode away and expects both lines to go.
  t.menuMode = MenuMode::AfterFinal;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 21).substr(44, 29), "C O N G R A T U L A T I O N S");
  EXPECT_EQ(colourAt(*s, 21, 45), 'd');
  EXPECT_EQ(screenLine(*s, 22).substr(40, t.teamName(t.userTeam).size() + 19), t.teamName(t.userTeam) + " Win The WORLD CUP ");
  EXPECT_EQ(screenLine(*s, 21).find("Next fixture"), std::string::npos);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_world_cup_congratulations"));

  // The opponent won: his name, no congratulations.
  f[kFinal] = {static_cast<Int16>(opponent), static_cast<Int16>(t.userTeam)};
  // The final's result is still a win for side 0. Swapping the sides makes the opponent the
  // winner, and championTeam is set to match, so the fixture line and the closing line tell the
  // same story.
  t.championTeam = opponent;
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 21).find("C O N G"), std::string::npos);
  EXPECT_NE(screenLine(*s, 22).find(t.teamName(opponent) + " Win The WORLD CUP"), std::string::npos);
  // Before the final's menu (mode 1) neither line.
  t.menuMode = MenuMode::BeforeMatch;
  // The user is champion again, so the menu mode alone can be what holds both lines back.
  t.championTeam = t.userTeam;
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 21).find("C O N G"), std::string::npos);
  EXPECT_EQ(screenLine(*s, 22).find("Win The"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Current table

TEST(CurrentTable, LeagueOfThreeATeamThatHasNotBattedShowsNoRunRate) {
  TournamentState t = stageState(2, kKindAustralia);
  const int a = t.drawnTeam(2, 6);
  const int b = t.drawnTeam(2, 7);
  const int c = t.drawnTeam(2, 8);
  setLeague(t, a, {2, 0, 0, 600, 512});  // 4 points, 5.12 an over
  setLeague(t, b, {0, 1, 1, 0, 0});      // 1 point, no ball faced
  setLeague(t, c, {0, 1, 0, 300, 201});  // 0 points, 4.02
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawCurrentTable(*s, t.run(), t.save);
  EXPECT_EQ(screenLine(*s, 12).substr(46, 25), "C U R R E N T   T A B L E");
  EXPECT_EQ(screenLine(*s, 13).substr(40, 40), std::string(40, ' '));
  EXPECT_EQ(screenLine(*s, 14).substr(54, 23), "P   W   L   D   RR  Pts");
  // The figures are compared as one string of 25 characters, so a shifted column fails as well as
  // a wrong number. Played is the sum of wins, losses and draws; points are two for a win and one
  // for a draw. A team with no ball faced has blanks for its run rate, as there is nothing to
  // divide by.
  auto expectRow = [&](int row, int team, const std::string& figures) {
    const std::string& name = t.teamName(team);
    EXPECT_EQ(screenLine(*s, row).substr(41, name.size()), name) << row;
    EXPECT_EQ(screenLine(*s, row).substr(53, 25), figures) << row;
  };
  expectRow(15, a, " 2   2   0   0  5.12   4 ");
  expectRow(16, b, " 2   0   1   1         1 ");
  expectRow(17, c, " 1   0   1   0  4.02   0 ");
  // Two go through: green, then red; the user's row bright with its counts in bright cyan.
  for (int row = 15; row <= 17; ++row) {
    const int team = row == 15 ? a : (row == 16 ? b : c);
    const bool user = team == t.userTeam;
    // Rows 15 and 16 are the places that go through and take green 2, while row 17 takes red 4.
    // Adding 8 for the user's team gives 'a' or 'c'.
    EXPECT_EQ(colourAt(*s, row, 42), hex((row < 17 ? 2 : 4) + (user ? 8 : 0))) << row;
    EXPECT_EQ(colourAt(*s, row, 59), user ? 'b' : '3') << row;
  }
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_table_kind3"));
}

// Drawing the table is more than output: it also writes userQualifies from the ranking. The test
// draws the same state twice with the user's team last and then first, so the flag has to change
// in both directions.
TEST(CurrentTable, SetsWhetherTheUsersTeamIsThrough) {
  TournamentState t = stageState(3, kKindWestIndies);
  // The user's team is at draw position 0 of year 3 or elsewhere; give it the fewest points.
  int userPosition = -1;
  for (int p = 0; p <= 4; ++p) {
    if (t.drawnTeam(3, p) == t.userTeam) userPosition = p;
  }
  ASSERT_GE(userPosition, 0) << "the fixture puts the user's team in the league of five";
  // The others get 1 + p wins, at least one and at most five, so no win leaves the user's team
  // last wherever the draw put it. Balls and runs are equal for all, which keeps run rate out of
  // the order.
  for (int p = 0; p <= 4; ++p) setLeague(t, t.drawnTeam(3, p), {static_cast<Int16>(p == userPosition ? 0 : 1 + p), 0, 0, 300, 250});
  auto s = makeScriptedServices("");
  // The flag starts at the opposite of the expected value; a draw that did not write it would fail
  // here.
  t.userQualifies = 1;
  drawCurrentTable(*s, t.run(), t.save);
  EXPECT_EQ(t.userQualifies, 0);
  // Nine wins beat the five that another team can have at most, so the user's team must take the
  // single place that goes through.
  setLeague(t, t.userTeam, {9, 0, 0, 300, 250});
  drawCurrentTable(*s, t.run(), t.save);
  EXPECT_EQ(t.userQualifies, 1);
  EXPECT_NE(screenLine(*s, 15).find(t.teamName(t.userTeam)), std::string::npos);
  EXPECT_EQ(colourAt(*s, 15, 42), 'a');
  for (int row = 16; row <= 19; ++row) EXPECT_EQ(colourAt(*s, row, 42), '4') << row;
}

TEST(CurrentTable, LeagueOfFiveWithTheFixturesBesideIt) {
  TournamentState t = stageState(3, kKindWestIndies);
  // At two points a win and one a draw, draw positions 0 to 4 have 6, 3, 5, 1 and 4 points. The
  // expected order of positions from row 15 down is therefore 0, 2, 4, 1, 3.
  const std::array<LeagueRow, 5> rows = {LeagueRow{3, 1, 0, 1200, 1010}, LeagueRow{1, 2, 1, 1180, 905}, LeagueRow{2, 1, 1, 1150, 990},
                                         LeagueRow{0, 3, 1, 1100, 801}, LeagueRow{2, 2, 0, 1200, 1003}};
  for (int p = 0; p <= 4; ++p) setLeague(t, t.drawnTeam(3, p), rows[static_cast<std::size_t>(p)]);
  for (int m = 0; m < 8; ++m) setResult(t, m, 1 + m % 3);
  t.currentMatch = 8;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawFixturesPanel(*s, t.run(), t.stage(), t.save);
  // The league of five lists its ten fixtures from row 13 and the next ground at row 23.
  EXPECT_EQ(screenLine(*s, 13).substr(54, 12), "  beat      ");
  // Ten fixtures from row 13 end on row 22, which is match 9. It is unplayed but not next, since
  // the current match is 8 on row 21.
  EXPECT_EQ(screenLine(*s, 22).substr(54, 12), "    v.      ");
  EXPECT_NE(screenLine(*s, 23).find("Next fixture at "), std::string::npos);
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_fixtures_kind0"));

  drawCurrentTable(*s, t.run(), t.save);
  // Points 6, 5, 4 and 4, then 1; of the two with 4 the better run rate (1003 in 1200 balls
  // is 5.015 an over, shown 5.01) ranks first.
  EXPECT_NE(screenLine(*s, 15).find(t.teamName(t.drawnTeam(3, 0))), std::string::npos);
  EXPECT_NE(screenLine(*s, 16).find(t.teamName(t.drawnTeam(3, 2))), std::string::npos);
  EXPECT_NE(screenLine(*s, 17).find(t.teamName(t.drawnTeam(3, 4))), std::string::npos);
  EXPECT_NE(screenLine(*s, 18).find(t.teamName(t.drawnTeam(3, 1))), std::string::npos);
  EXPECT_NE(screenLine(*s, 19).find(t.teamName(t.drawnTeam(3, 3))), std::string::npos);
  EXPECT_EQ(screenLine(*s, 17).substr(53, 25), " 4   2   2   0  5.01   4 ");
  // 905 runs in 1180 balls is 905 * 6 / 1180 = 4.601 an over, shown as 4.60.
  EXPECT_EQ(screenLine(*s, 18).substr(53, 25), " 4   1   2   1  4.60   3 ");
  // One team goes through.
  EXPECT_EQ(colourAt(*s, 15, 42), hex(2 + (t.drawnTeam(3, 0) == t.userTeam ? 8 : 0)));
  EXPECT_EQ(colourAt(*s, 16, 42), hex(4 + (t.drawnTeam(3, 2) == t.userTeam ? 8 : 0)));
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_table_kind0"));
}

TEST(CurrentTable, IndiaPakistanListsBothGroups) {
  TournamentState t = stageState(2, kKindIndiaPakistan);
  // Wins repeat as 0, 1, 2 in both groups, so positions 2 and 5 each lead their own. One ranking
  // of all six would put those two next to each other, and the checks on rows 15 and 20 would then
  // fail.
  for (int p = 0; p <= 5; ++p) setLeague(t, t.drawnTeam(2, p), {static_cast<Int16>(p % 3), 1, 0, 300, static_cast<Int16>(200 + p)});
  auto s = makeScriptedServices("");
  drawCurrentTable(*s, t.run(), t.save);
  EXPECT_EQ(screenLine(*s, 14).substr(40, 9), "Group 1 :");
  EXPECT_EQ(screenLine(*s, 19).substr(40, 9), "Group 2 :");
  EXPECT_EQ(screenLine(*s, 19).substr(54, 23), "P   W   L   D   RR  Pts");
  // Each group ranked on its own: the team at group position 2 has the most wins.
  EXPECT_NE(screenLine(*s, 15).find(t.teamName(t.drawnTeam(2, 2))), std::string::npos);
  EXPECT_NE(screenLine(*s, 20).find(t.teamName(t.drawnTeam(2, 5))), std::string::npos);
  EXPECT_NE(screenLine(*s, 22).find(t.teamName(t.drawnTeam(2, 3))), std::string::npos);
}

TEST(CurrentTable, WorldCupTableLeavesOutTheNonQualifier) {
  TournamentState t = stageState(4, kKindWorldCup);
  // All nine teams get a row, the non-qualifier included, so its absence from the screen must come
  // from the table leaving it out and not from missing figures.
  for (int team = 0; team < kTeamCount; ++team) setLeague(t, team, {static_cast<Int16>(team % 4), 1, 0, 600, static_cast<Int16>(400 + team)});
  auto s = makeScriptedServices("");
  drawCurrentTable(*s, t.run(), t.save);
  for (int row = 15; row <= 22; ++row) EXPECT_NE(screenLine(*s, row).substr(41, 12), std::string(12, ' ')) << row;
  EXPECT_EQ(screenLine(*s, 23).substr(40, 40), std::string(40, ' '));
  EXPECT_EQ(screenText(*s).find(t.teamName(t.nonQualifier)), std::string::npos);
  // Four go through.
  for (int row = 15; row <= 22; ++row) {
    const char c = colourAt(*s, row, 42);
    // Rows 15 to 18 are the four places that go through. Either brightness is accepted because the
    // user's team may stand on any row.
    EXPECT_TRUE(row < 19 ? (c == '2' || c == 'a') : (c == '4' || c == 'c')) << row;
  }
}

// ---------------------------------------------------------------------------------------------
// World Cup grid

TEST(WorldCupGrid, SevenWeeksWithResultsTheCurrentWeekBright) {
  TournamentState t = stageState(4, kKindWorldCup);
  for (int m = 0; m < 12; ++m) setResult(t, m, 1 + m % 3);
  // Twelve results complete three weeks of four, so the stored week 3 is the one shown as 4. Each
  // week takes four rows and a gap: on the left, stored week w starts at row 5 + 5 * w, which puts
  // this one at row 20. Week 5 starts again at row 5 on the right.
  t.week = 3;
  t.currentMatch = 12;
  auto s = makeScriptedServices("");
  drawMenuBackdrop(*s, t);
  drawWorldCupGrid(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(screenLine(*s, 3).substr(25, 30), " WORLD CUP FIXTURES / RESULTS ");
  EXPECT_EQ(screenLine(*s, 4).substr(2, 4), "WEEK");
  EXPECT_EQ(screenLine(*s, 4).substr(41, 4), "WEEK");
  // Week 1 at rows 5..8 on the left, week 5 at rows 5..8 on the right.
  EXPECT_EQ(screenLine(*s, 5).substr(2, 1), "1");
  EXPECT_EQ(screenLine(*s, 5).substr(41, 1), "5");
  EXPECT_EQ(screenLine(*s, 20).substr(2, 1), "4");
  EXPECT_EQ(screenLine(*s, 15).substr(41, 1), "7");
  const auto& f = t.fixtures();
  const std::string& name0 = t.teamName(f[0][0]);
  const std::string& name1 = t.teamName(f[0][1]);
  EXPECT_EQ(screenLine(*s, 5).substr(4, name0.size()), name0);
  EXPECT_EQ(screenLine(*s, 5).substr(17, 10 + name1.size()), "  beat    " + name1);
  EXPECT_EQ(screenLine(*s, 6).substr(17, 8), " lost to");
  EXPECT_EQ(screenLine(*s, 7).substr(17, 9), "drew with");
  EXPECT_EQ(screenLine(*s, 20).substr(21, 6), "v.    ");  // week 4 not played yet
  // The current week (4) is bright; the user's fixture red.
  EXPECT_EQ(colourAt(*s, 20, 5), involvesUser(t, 12) ? 'c' : 'a');
  EXPECT_EQ(colourAt(*s, 20, 22), 'b');
  EXPECT_EQ(colourAt(*s, 5, 5), involvesUser(t, 0) ? '4' : '2');
  EXPECT_EQ(colourAt(*s, 5, 20), '3');
  // The semi-finals are still described by table places, first against fourth and second against
  // third, because the league that decides them is not finished.
  EXPECT_EQ(screenLine(*s, 20).substr(41, 36), "8 SEMI-FINALS: First     v.   Fourth");
  EXPECT_EQ(screenLine(*s, 21).substr(56, 20), "Second    v.   Third");
  EXPECT_EQ(screenLine(*s, 23).substr(41, 17), "9 WORLD CUP FINAL");
  EXPECT_EQ(colourAt(*s, 20, 44), '3');
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_world_cup_grid"));

  // The semi-finals' week, then the final's, bright in turn; after the final neither.
  t.week = 7;
  drawWorldCupGrid(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(colourAt(*s, 20, 44), 'b');
  EXPECT_EQ(colourAt(*s, 23, 44), '3');
  t.week = 8;
  drawWorldCupGrid(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(colourAt(*s, 20, 44), '3');
  EXPECT_EQ(colourAt(*s, 23, 44), 'b');
  // The week stays at 8, so it is the menu mode that takes the brightness off the final.
  t.menuMode = MenuMode::AfterFinal;
  drawWorldCupGrid(*s, t.run(), t.stage(), t.save);
  EXPECT_EQ(colourAt(*s, 23, 44), '3');
}

// ---------------------------------------------------------------------------------------------
// Team selection

class TeamSelection : public ::testing::Test {
 protected:
  TeamSelection() : t(makeTournamentState()) {
    buildConstantTables(t.riskLevelNames, t.recordLabels);
    prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
  }
  // Runs the screen with the arrow traps installed as the program installs them.
  int run(const std::string& script) {
    // A fresh set of services is made for each run, but the state is kept, so roles changed in one
    // run are still there in the next. The added wait lets a script end while the screen is still
    // open; kExitScriptRanOut then means "still waiting" and kScreenReturned means the screen
    // closed itself.
    s = makeScriptedServices(script + " <wait 1>");
    s->setScreenMode(ScreenMode::Graphics);
    drawMenuFrame(*s);
    s->setKeyTrap(TrapKey::Up, [this] { moveHighlight(*s, t, -1); });
    s->setKeyTrap(TrapKey::Down, [this] { moveHighlight(*s, t, +1); });
    // The arrows start switched off, so a test that finds the traps enabled knows the screen
    // turned them on.
    setArrowKeyEvents(*s, false);
    return runScreen([this] { showTeamSelection(*s, t.selection(), t.save, t.userTeam); });
  }
  // A list position is not a player number: squadList turns the row into the player's number, and
  // that number picks the record. A reference is returned so that tests can change the figures
  // before a run.
  PlayerRecord& player(int position) { return t.save.squad[static_cast<std::size_t>(t.save.position.squadList[static_cast<std::size_t>(position)])]; }
  Int16 role(int position) const { return t.role[static_cast<std::size_t>(position)]; }
  // The colour of the list row of a squad-list position (screen row position + 6).
  char rowColour(int position) const { return colourAt(*s, position + 6, 3); }

  TournamentState t;
  std::unique_ptr<ScreenServices> s;
};

TEST_F(TeamSelection, TheScreenWithTheFirstPlayerHighlighted) {
  player(1).highScoreText[kRecentBlock] = " 87 not out ";
  player(1).playerStats[0] = 6;   // innings
  player(1).playerStats[1] = 5;   // out
  // The average divides by times out and not by innings: 233 / 5 = 46.6, where 233 / 6 would show
  // 38.8.
  player(1).playerStats[2] = 233;  // runs
  EXPECT_EQ(run(""), kExitScriptRanOut);
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Up));
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Down));
  EXPECT_EQ(screenLine(*s, 3).substr(2, t.teamName(t.userTeam).size() + 17), t.teamName(t.userTeam) + "'s Team Selection");
  EXPECT_EQ(screenLine(*s, 6).substr(2, 36), "Player     Fit Bat Bowl Form Overall");
  // Row 1 (screen row 7): bright in the colour of an other player (5 + 8); the rest plain.
  EXPECT_EQ(rowColour(1), 'd');
  // The plain colour tells the role: 5 for an other player, 3 for a bowler, 2 for the
  // wicket-keeper and 7 for a dropped player. The highlight adds 8 to whichever applies.
  EXPECT_EQ(rowColour(2), '5');
  EXPECT_EQ(rowColour(5), '3');
  EXPECT_EQ(rowColour(6), '2');
  EXPECT_EQ(rowColour(12), '7');
  const PlayerRecord& first = player(1);
  EXPECT_EQ(screenLine(*s, 7).substr(2, first.name.size()), first.name);
  // Adding 2 before the integer division rounds the mean of the four ratings to the nearest whole
  // number, halves upwards: a sum of 22 gives 24 / 4 = 6.
  const int overall = (first.fitness + first.batting + first.bowling + first.form + 2) / 4;
  EXPECT_EQ(screenLine(*s, 7).substr(13, 22), formatUsing("###", {static_cast<double>(first.fitness)}) + " " +
                                            formatUsing("###", {static_cast<double>(first.batting)}) + " " +
                                            formatUsing("###", {static_cast<double>(first.bowling)}) + "  " +
                                            formatUsing("###", {static_cast<double>(first.form)}) + "   " +
                                            formatUsing("###", {static_cast<double>(overall)}));
  // Details: runs 233, average 46.6, high score 87 not out.
  EXPECT_EQ(screenLine(*s, 5).substr(53, first.name.size()), first.name);
  EXPECT_EQ(screenLine(*s, 6).substr(53, first.countyClub.size()), first.countyClub);
  EXPECT_EQ(screenLine(*s, 9).substr(40, 38), "Runs: 233  Average:  46.6 HS: 87 n.o  ");
  EXPECT_TRUE(matchesGoldenImage(s->page(), "tournament_team_selection"));
}

TEST_F(TeamSelection, TheHighlightWrapsAtBothEnds) {
  EXPECT_EQ(run("<Up> <shot wrapped>"), kExitScriptRanOut);
  EXPECT_EQ(t.listRow, 16);
  EXPECT_EQ(rowColour(16), 'f');  // dropped (7) + 8
  EXPECT_EQ(rowColour(1), '5');
  EXPECT_EQ(screenLine(*s, 5).substr(53, player(16).name.size()), player(16).name);
  // Each run starts with the highlight on row 1 again. From there Up wraps to 16, the first Down
  // wraps back to 1 and the second reaches 2; starting from the 16 left by the first run would
  // have ended on row 1.
  EXPECT_EQ(run("<Up> <Down> <Down>"), kExitScriptRanOut);
  EXPECT_EQ(t.listRow, 2);
  EXPECT_EQ(rowColour(2), 'd');
  EXPECT_EQ(rowColour(16), '7');
  EXPECT_EQ(rowColour(1), '5');
}

TEST_F(TeamSelection, ConfirmingNeedsSixBowlersOneKeeperAndFourOthers) {
  // The fifth player bowls by default; as an other player the eleven has five bowlers and
  // five others, and C is refused without a word.
  EXPECT_EQ(run("<Down> <Down> <Down> <Down> O C"), kExitScriptRanOut);
  EXPECT_EQ(role(5), kRoleOther);
  EXPECT_EQ(rowColour(5), 'd');
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Up));
  // Dropping the fifth player and bringing in a reserve who bowls makes it right again.
  int reserve = 0;
  // The loop runs downwards and keeps overwriting, so it ends with the bowling reserve nearest the
  // top of the list, which needs the fewest key presses. A result of 0 means none was found.
  for (int position = 16; position >= 12; --position) {
    if (player(position).bowling > 0) reserve = position;
  }
  ASSERT_GT(reserve, 0) << "a reserve of the fixture's squad bowls";
  std::string keys = "<Down> <Down> <Down> <Down> O D ";
  // The highlight is on row 5 after the D, so reaching the reserve takes reserve - 5 presses, for
  // example seven for row 12. His B restores six bowlers, one keeper and four others, and the
  // lower-case c is then accepted.
  for (int position = 5; position < reserve; ++position) keys += "<Down> ";
  EXPECT_EQ(run(keys + "B c"), kScreenReturned);
  EXPECT_EQ(role(5), kRoleDropped);
  EXPECT_EQ(role(reserve), kRoleBowler);
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Up));
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Down));
}

TEST_F(TeamSelection, ExitWithoutChangesRestoresTheRolesOfEntry) {
  const auto entry = t.role;
  // The keys act on rows 1 to 4 in turn; four presses of Up then lead through 3, 2 and 1 and wrap
  // to 16, where B and W are tried. Some of these may be refused, but the D on row 1 already makes
  // a change that the exit has to undo.
  EXPECT_EQ(run("D <Down> W <Down> O <Down> B <Up> <Up> <Up> <Up> B W e"), kScreenReturned);
  EXPECT_EQ(t.role, entry);
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Up));
}

TEST_F(TeamSelection, KeysThatDoNotFitChangeNothing) {
  // A keeper is among players 23..25 only; bowling needs some bowling.
  int nonBowler = 0;
  int keeper = 0;
  int fieldPlayer = 0;
  for (int position = 1; position <= kSquadListSize; ++position) {
    const int p = t.save.position.squadList[static_cast<std::size_t>(position)];
    if (!nonBowler && player(position).bowling == 0) nonBowler = position;
    if (!keeper && p > 22) keeper = position;
    // nonBowler is settled earlier in the same pass, so this comparison keeps the two rows apart
    // and the two refusals are tried on different players.
    if (!fieldPlayer && p <= 22 && position != nonBowler) fieldPlayer = position;
  }
  ASSERT_TRUE(nonBowler && keeper && fieldPlayer);
  // The highlight starts on row 1, so row n needs n - 1 presses, and row 1 gives an empty string.
  auto down = [](int n) {
    std::string keys;
    for (int i = 1; i < n; ++i) keys += "<Down> ";
    return keys;
  };
  const auto entry = t.role;
  EXPECT_EQ(run(down(nonBowler) + "b"), kExitScriptRanOut);
  EXPECT_EQ(t.role, entry);
  EXPECT_EQ(run(down(fieldPlayer) + "W"), kExitScriptRanOut);
  EXPECT_EQ(t.role, entry);
  // A keeper may bat as an other player and keep again.
  EXPECT_EQ(run(down(keeper) + "O"), kExitScriptRanOut);
  EXPECT_EQ(role(keeper), kRoleOther);
  // This run goes on from the role left by the one before: the keeper enters as an other player,
  // and W has to change him back.
  EXPECT_EQ(run(down(keeper) + "W"), kExitScriptRanOut);
  EXPECT_EQ(role(keeper), kRoleWicketKeeper);
}

TEST_F(TeamSelection, BowlingDetailsOfABowlerAndNoneForABatsman) {
  int bowler = 0;
  int batsman = 0;
  for (int position = 1; position <= kSquadListSize; ++position) {
    if (!bowler && player(position).bowling > 0) bowler = position;
    if (!batsman && player(position).bowling == 0) batsman = position;
  }
  ASSERT_TRUE(bowler && batsman);
  PlayerRecord& b = player(bowler);
  // Conceded over wickets gives the bowling average: 171 / 9 = 19.0. Entries 8 and 9 are printed
  // together as the best bowling, 4 / 23.
  b.playerStats[4] = 40;  // overs
  b.playerStats[5] = 171;  // conceded
  b.playerStats[6] = 9;    // wickets
  b.playerStats[8] = 4;
  b.playerStats[9] = 23;
  std::string keys;
  for (int i = 1; i < bowler; ++i) keys += "<Down> ";
  EXPECT_EQ(run(keys), kExitScriptRanOut);
  EXPECT_EQ(screenLine(*s, 10).substr(40, 38), "Wkts: 9    Average:  19.0 BB: 4 / 23  ");
  keys.clear();
  for (int i = 1; i < batsman; ++i) keys += "<Down> ";
  EXPECT_EQ(run(keys), kExitScriptRanOut);
  // The same state is drawn with a player who does not bowl highlighted, and the whole bowling
  // line must be blank, not filled with zeros.
  EXPECT_EQ(screenLine(*s, 10).substr(40, 40), std::string(40, ' '));
  // Runs with no dismissal show no average; a high score without the marker no "n.o".
  PlayerRecord& p = player(batsman);
  p.playerStats[0] = 2;
  // With no dismissal there is nothing to divide the 71 runs by, so the average's field stays
  // blank while the columns after it keep their places.
  p.playerStats[1] = 0;
  p.playerStats[2] = 71;
  p.highScoreText[kRecentBlock] = " 44 not out ";
  EXPECT_EQ(run(keys), kExitScriptRanOut);
  EXPECT_EQ(screenLine(*s, 9).substr(40, 38), "Runs: 71   Average:       HS: 44 n.o  ");
  p.highScoreText[kRecentBlock] = " 44 ";
  EXPECT_EQ(run(keys), kExitScriptRanOut);
  EXPECT_EQ(screenLine(*s, 9).substr(66, 12), "HS: 44      ");
}

// One routine serves three lists, and listKind decides which value it moves. Each step also checks
// a value belonging to another list, so a move that reached the wrong one would show.
TEST(MoveHighlight, EachListKindMovesItsOwnList) {
  TournamentState t = makeTournamentState();
  buildConstantTables(t.riskLevelNames, t.recordLabels);
  auto s = makeScriptedServices("");
  s->setScreenMode(ScreenMode::Graphics);
  setArrowKeyEvents(*s, false);
  // The risk levels wrap from Auto to Minimal; the field placings from the first to the last.
  t.listKind = kListRiskLevels;
  t.innings.riskLevel = kRiskAuto;
  moveHighlight(*s, t, +1);
  EXPECT_EQ(t.innings.riskLevel, 0);
  // The arrows were switched off before the move, so finding the trap enabled shows that
  // moveHighlight switches them on when it is done.
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Up));
  t.listKind = kListFieldPlacings;
  t.innings.fieldSetting = 0;
  moveHighlight(*s, t, -1);
  EXPECT_EQ(t.innings.fieldSetting, kFieldPlacingCount - 1);
  EXPECT_EQ(t.innings.riskLevel, 0);
  // The team selection's list moves only its own row.
  prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
  t.listKind = kListTeamSelection;
  // This list takes its limits from listFirst and listLast and counts from 1, unlike the two
  // above, which count from 0. One step past 16 must therefore land on 1.
  t.listFirst = 1;
  t.listLast = kSquadListSize;
  t.listRow = kSquadListSize;
  moveHighlight(*s, t, +1);
  EXPECT_EQ(t.listRow, 1);
  EXPECT_EQ(t.innings.fieldSetting, kFieldPlacingCount - 1);
  // Row 1 of the list is screen row 7, and 'd' is an other player's 5 plus 8, so the move has
  // redrawn the row as well as changed the number. That redraw is why the squads are prepared
  // first.
  EXPECT_EQ(colourAt(*s, 7, 3), 'd');
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Down));
}

}  // namespace
