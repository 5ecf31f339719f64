// The career menu's screens of the year's tournaments and of a year's results, drawn from a small
// hand-made career and read back as text; every screen is also dumped to PNG beside the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "career_menu/career_menu_flow.h"
#include "career_menu/rules/career_state.h"
#include "career_menu/results_of_year.h"
#include "career_menu/this_years_tournaments.h"
#include "career_menu/rules/tournaments_of_year.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"
#include "tests/support/golden.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

// The index is the team number used in the draws, fixtures and standings of these tests, so 3 is
// New Zealand and 8 is Zimbabwe.
const std::array<const char*, kTeamCount> kNames = {"Australia", "England", "India", "New Zealand", "Pakistan",
                                                    "South Africa", "Sri Lanka", "West Indies", "Zimbabwe"};

// Builds a career with a fixed draw, so that the expected text can be worked out by hand. The
// fixture lists are shown for the year given here, while the results tests pass the year after the
// one whose results they show, such as 3 for the results of year 2.
CareerState sampleCareer(int year, int userTeam) {
  CareerState state;
  state.save.user.year = static_cast<Int16>(year);
  state.save.user.userTeam = static_cast<Int16>(userTeam);
  state.save.user.versionText = "2.62";
  for (int t = 0; t < kTeamCount; ++t) {
    state.team(t).teamName = kNames[static_cast<std::size_t>(t)];
    // The ratings run 1, 2, 3, 4 and start over, so team 4 has 1 again.
    state.team(t).teamRating = static_cast<Int16>(1 + t % 4);
  }
  // A row belongs to one kind of tournament. Entry 0 is the trophy's name, with the blanks that
  // frame it on the screen, and entries 1 to 4 are the grounds, which groundOfMatch refers to by
  // number.
  const std::array<std::array<const char*, 5>, kVenueKindCount> venues = {{
      {" CARIBBEAN TROPHY ", "Sabina Park", "Kensington", "Bourda", "Arnos Vale"},
      {" HIGHVELD TROPHY ", "Wanderers", "Newlands", "Kingsmead", "St George's"},
      {" ALBION TROPHY ", "Lord's", "Edgbaston", "Headingley", "Taunton"},
      {" SOUTHERN CROSS ", "MCG", "SCG", "The Gabba", "WACA"},
      {" MONSOON TROPHY ", "Gaddafi", "Arbab Niaz", "Wankhede", "Chepauk"},
  }};
  for (int k = 0; k < kVenueKindCount; ++k) {
    // The bound is inclusive because the trophy's name takes entry 0 and the grounds are numbered
    // from 1.
    for (int g = 0; g <= kGroundCount; ++g) state.save.master.venueNames[static_cast<std::size_t>(k)][static_cast<std::size_t>(g)] = venues[static_cast<std::size_t>(k)][static_cast<std::size_t>(g)];
  }
  // In the order of the venues above: the 55 of England and the 45 of India and Pakistan come back
  // in the fixture lists below.
  state.save.master.oversOfKind = {50, 50, 55, 50, 45, 60};
  // A draw as the new-year draw makes it, with the user (team 3) visiting England.
  state.position().yearDraw = {1, 3, 5, 6, 8, 2, 0, 7, 4,   // year 1
                               2, 4, 6, 8, 1, 7, 0, 3, 5,   // year 2
                               0, 7, 3, 1, 4, 5, 6, 8, 2};  // year 3
  // The ground numbers repeat as 1, 4, 3, 2 and are never 0, which would pick the trophy's name.
  // Matches 28 and 29 are the semi-finals and 30 is the final, so they get grounds 1, 4 and 3: in
  // South Africa that is Wanderers, St George's and Kingsmead.
  for (int m = 0; m < kFixtureCount; ++m) state.position().groundOfMatch[static_cast<std::size_t>(m)] = static_cast<Int16>(1 + (m * 3) % 4);
  for (int m = 0; m < kLeagueFixtureCount; ++m) state.position().fixtureTable[kKindWorldCup][static_cast<std::size_t>(m)] = kWorldCupLeague[static_cast<std::size_t>(m)];
  return state;
}

class CareerScreens : public ::testing::Test {
 protected:
  // Gives an empty page and a new supply of keys. GoogleTest calls it before each test, and a test
  // that shows a second screen calls it again itself.
  void SetUp() override {
    s_ = test::makeScriptedServices("x x x x", 5);
  }
  // The page is written out before anything is compared, so a picture is there to look at when a
  // later check fails.
  ScreenText dump(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(KAV_TEST_BIN_DIR) / "career_screens";
    EXPECT_TRUE(writeDump(dir.string(), name, s_->page()));
    return readScreenText(s_->page());
  }
  // Rows and columns count from 1 as on the screen, the strings from 0. substr cuts at the end of
  // the line, so an expected text that runs past it fails the comparison and does not read beyond
  // the string.
  static std::string at(const ScreenText& text, int row, int column, std::size_t length) {
    return text.lines[static_cast<std::size_t>(row - 1)].substr(static_cast<std::size_t>(column - 1), length);
  }
  // The screen shows the text at the row and column, character for character.
  static void expectText(const ScreenText& text, int row, int column, const std::string& expected) {
    // As many characters are compared as the expected text has. Its trailing blanks therefore
    // count, while whatever stands after them on the row goes unchecked.
    EXPECT_EQ(at(text, row, column, expected.size()), expected) << "row " << row << ", column " << column;
  }
  // A colour is one hexadecimal digit for each cell: 'a' is 10, 'e' is 14 and 'f' is 15.
  static char colourAt(const ScreenText& text, int row, int column) {
    return text.colours[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
  }
  std::unique_ptr<ScreenServices> s_;
};

// Year 1 takes entries 0 to 8 of the draw: 1 and 3 meet in England, 5 v 6 and 8 v 2 are the
// semi-finals in South Africa, and 0, 7 and 4 form the league in Australia.
TEST_F(CareerScreens, FixtureListOfYearOne) {
  CareerState state = sampleCareer(1, 3);
  showThisYearsTournaments(*s_, state);
  ScreenText t = dump("tournaments_year1");
  expectText(t, 2, 30, " FIXTURE LIST: YEAR 1 ");
  expectText(t, 4, 1, "   ALBION TROPHY  -  England    ");
  expectText(t, 6, 18, " 1 ");
  expectText(t, 6, 21, "  England      v.    ");
  expectText(t, 6, 42, "New Zealand     ");
  expectText(t, 6, 58, "(55 Overs) Lord's ");
  // The second match has index 1, so its ground is 1 + 3 % 4 = 4, the last one in England's row.
  expectText(t, 7, 58, "(55 Overs) Taunton");
  EXPECT_EQ(colourAt(t, 6, 19), 'f') << "England's match lines are always in 15";
  EXPECT_EQ(colourAt(t, 6, 69), 'a') << "grounds in 10";
  expectText(t, 8, 19, "3  ");
  expectText(t, 11, 3, " HIGHVELD TROPHY  -  South Africa ");
  expectText(t, 13, 1, "    Semi-Finals:      South Africa v.    Sri Lanka ");
  expectText(t, 13, 58, "(50 Overs) Wanderers");
  expectText(t, 14, 58, "(50 Overs) St George's");
  expectText(t, 14, 23, "Zimbabwe     v.    I");
  EXPECT_EQ(colourAt(t, 13, 23), 'e') << "the user does not play in South Africa in year 1";
  expectText(t, 16, 1, "    Final To Be Played Over 50 Overs At Kingsmead");
  expectText(t, 19, 3, " SOUTHERN CROSS  -  Australia  ");
  expectText(t, 21, 1, "    League With Australia, West Indies And Pakistan ");
  expectText(t, 21, 58, "(50 Overs) ");
  expectText(t, 23, 1, "    Top Two In League Play In The Final At The Gabba Over 50 Overs");
}

// Year 2 takes entries 9 to 17: 2, 4, 6 and 8, 1, 7 are the two groups of India and Pakistan, and
// 0, 3, 5 are the league in Australia.
TEST_F(CareerScreens, FixtureListsOfYearsTwoAndThreeMarkTheUsersTournament) {
  CareerState two = sampleCareer(2, 3);  // team 3 is drawn into Australia (entry 16)
  showThisYearsTournaments(*s_, two);
  ScreenText t = dump("tournaments_year2");
  expectText(t, 4, 3, " MONSOON TROPHY  -  India / Pakistan");
  expectText(t, 6, 5, "Leagues: Group 1: India, Pakistan, Sri Lanka ");
  expectText(t, 6, 58, "(45 Overs) ");
  expectText(t, 7, 14, "Group 2: Zimbabwe, England, West Indies ");
  expectText(t, 7, 58, "(40 Overs)");  // group 2 always shows 40 overs
  expectText(t, 9, 1, "    Semi's:  Winner Group 1   v.  Runner-Up Group 2 ");
  expectText(t, 9, 58, "(45 Overs) Gaddafi");
  expectText(t, 10, 14, "Winner Group 2   v.  Runner-Up Group 1");
  expectText(t, 12, 1, "    Final To Be Played At Wankhede, Over 45 Overs ");
  EXPECT_EQ(colourAt(t, 6, 5), 'e');
  expectText(t, 17, 1, "    League With Australia, New Zealand And South Africa ");
  EXPECT_EQ(colourAt(t, 17, 5), 'f') << "the user's tournament in 15";

  // Without an empty page, text left over from year 2 could satisfy a check meant for year 3.
  SetUp();
  CareerState three = sampleCareer(3, 8);  // team 8 is drawn into South Africa (entry 25)
  // Year 3 takes entries 18 to 26: 0, 7, 3, 1 and 4 form the league in the West Indies, then 5 v 6
  // and 8 v 2 are the semi-finals in South Africa.
  showThisYearsTournaments(*s_, three);
  t = dump("tournaments_year3");
  expectText(t, 4, 3, " CARIBBEAN TROPHY  -  West Indies ");
  expectText(t, 7, 1, "    League between    Australia, West Indies, New Zealand, ");
  expectText(t, 8, 1, "                      England, Pakistan ");
  expectText(t, 8, 58, "(50 Overs) ");
  EXPECT_EQ(colourAt(t, 7, 23), 'e');
  expectText(t, 13, 1, "    Semi-Finals:      South Africa v.    Sri Lanka ");
  expectText(t, 14, 23, "Zimbabwe     v.    India ");
  EXPECT_EQ(colourAt(t, 13, 23), 'f') << "in year 3 the user may play in South Africa";
}

TEST_F(CareerScreens, WorldCupFixturesInYearFour) {
  CareerState state = sampleCareer(4, 3);
  // Has to be set before the fixtures are fitted, because the fitting needs to know which team to
  // leave out; the screen then shows the fitted table.
  state.position().nonQualifier = 8;
  fitWorldCupFixtures(state);
  showThisYearsTournaments(*s_, state);
  ScreenText t = dump("tournaments_year4_world_cup");
  expectText(t, 2, 30, " WORLD CUP FIXTURES ");
  expectText(t, 4, 3, "WEEK");
  expectText(t, 4, 42, "WEEK");
  // Week 1 (the user, team 3, in place of team 0 in the first match of every week).
  expectText(t, 5, 3, "1 New Zealand      v.    England ");
  EXPECT_EQ(colourAt(t, 5, 5), 'f');
  EXPECT_EQ(colourAt(t, 5, 22), 'b');
  expectText(t, 6, 5, "India            v.    Australia ");
  EXPECT_EQ(colourAt(t, 6, 5), 'e') << "the user's old place went to team 0";
  EXPECT_EQ(colourAt(t, 7, 5), 'e');
  // Weeks start five rows apart in two columns: week 2 is on row 10 at the left, week 5 begins
  // again on row 5 at column 42, and weeks 7 and 8 follow on rows 15 and 20.
  expectText(t, 10, 3, "2");
  expectText(t, 5, 42, "5 New Zealand      v.    South Africa ");
  expectText(t, 15, 42, "7 New Zealand      v.    West Indies ");
  expectText(t, 20, 42, "8 SEMI-FINALS: First     v.   Fourth");
  expectText(t, 21, 57, "Second    v.   Third");
  expectText(t, 23, 42, "9 WORLD CUP FINAL");
  // The whole page is searched, since a match of team 8 that was not replaced could stand in any
  // week.
  for (const std::string& line : t.lines) EXPECT_EQ(line.find("Zimbabwe"), std::string::npos) << "team 8 did not qualify";
}

TEST_F(CareerScreens, ResultsOfYearOneAreDecidedAndShown) {
  CareerState state = sampleCareer(2, 3);
  // The screen joins the two lines, so the blank at the end of the first is what separates TROPHY
  // from Against.
  state.position().resultLines = {"New Zealand Win The ALBION TROPHY ", "Against England"};
  // The first team of every match keeps its place: the higher draw entries never win.
  const RandomDraw keep = [] { return 0.999f; };
  showResultsOfYearOne(*s_, state, keep);
  ScreenText t = dump("results_year1");
  EXPECT_TRUE(test::matchesGoldenImage(s_->page(), "career_results_year1"));
  expectText(t, 2, 20, " INTERNATIONAL TOURNAMENT RESULTS : YEAR 1 ");
  expectText(t, 4, 5, " ALBION TROPHY ");
  expectText(t, 6, 10, "New Zealand Win The ALBION TROPHY Against England ");
  // With the first team winning, the draw plays out as 5 over 6, 8 over 2, and then 5 over 8 in
  // the final.
  expectText(t, 10, 10, "Semi-Finals :   South Africa  beat     Sri Lanka ");
  expectText(t, 11, 26, "Zimbabwe      beat     India ");
  EXPECT_EQ(colourAt(t, 11, 26), 'c');
  EXPECT_EQ(colourAt(t, 11, 40), 'b');
  expectText(t, 13, 10, "Final :         South Africa  beat     Zimbabwe  ");
  expectText(t, 15, 20, "South Africa win the HIGHVELD TROPHY   ");
  expectText(t, 17, 5, " SOUTHERN CROSS ");
  expectText(t, 18, 10, "League Table:                    P     W     L     D    Pts");
  // Each pair meets twice and the first team always wins: two wins each, the draw order stays.
  expectText(t, 19, 26, "Australia        4     2     2     0     4  ");
  // Two wins at two points each give 4 points to all three teams. The tie leaves the draw order 0,
  // 7, 4, and its first two, Australia and West Indies, play the final.
  expectText(t, 20, 26, "West Indies      4     2     2     0     4  ");
  expectText(t, 21, 26, "Pakistan         4     2     2     0     4  ");
  // Third place misses the final: its name is in colour 4 and its figures in 2, while the leader's
  // figures are in 10.
  EXPECT_EQ(colourAt(t, 21, 26), '4');
  EXPECT_EQ(colourAt(t, 21, 43), '2');
  EXPECT_EQ(colourAt(t, 19, 43), 'a');
  expectText(t, 23, 10, "Final :         Australia     beat     West Indies");
  expectText(t, 25, 20, "Australia win the SOUTHERN CROSS       ");
}

// For years 2 and 3 the outcome is read from the standings, league rows and fixtures that the
// tournament left behind, so the test plants a finished tournament by hand and no random draw is
// needed.
TEST_F(CareerScreens, ResultsOfYearTwoFromTheTournamentProgram) {
  CareerState state = sampleCareer(3, 4);
  auto& st = state.position().standingsOrder;
  // The first index is the place and the second the table, so the second group has its order in
  // column 6, beside column 4 for the first.
  st[0][4] = 2; st[1][4] = 4; st[2][4] = 6;   // group 1 (the user, team 4, second)
  st[0][6] = 7; st[1][6] = 8; st[2][6] = 1;   // group 2
  st[0][3] = 0; st[1][3] = 5; st[2][3] = 3;   // Australia
  // A row starts with won, lost and drawn. Points follow at two a win and one a draw: Pakistan's
  // one win and one draw make 3, and Australia's three wins and one draw below make 7.
  state.team(2).leagueTable[4] = {2, 0, 0, 0, 0};
  state.team(4).leagueTable[4] = {1, 0, 1, 0, 0};
  state.team(6).leagueTable[4] = {0, 1, 1, 0, 0};
  state.team(0).leagueTable[3] = {3, 0, 1, 0, 0};
  state.team(5).leagueTable[3] = {2, 2, 0, 0, 0};
  auto& ip = state.position().fixtureTable[kKindIndiaPakistan];
  // The winner of a played match stands first, so {2, 8} reads as India beat Zimbabwe. Entry 30,
  // the final, brings together the two winners, 7 and 2.
  ip[28] = {2, 8};
  ip[29] = {7, 4};
  ip[30] = {7, 2};
  // Australia's league leads straight to a final, so entry 30 is enough. {5, 0} lets the second
  // team of the league beat the leader, which shows that the trophy follows the final and not the
  // table.
  state.position().fixtureTable[kKindAustralia][30] = {5, 0};
  drawResultsOfYear(*s_, state, 2, YearOneResults{});
  ScreenText t = dump("results_year2");
  expectText(t, 2, 20, " INTERNATIONAL TOURNAMENT RESULTS : YEAR 2 ");
  expectText(t, 5, 7, " Group 1:       P  W  L  D Pts           Group 2:       P  W  L  D Pts");
  expectText(t, 6, 10, "India        4  2  0  0  4    ");
  expectText(t, 7, 10, "Pakistan     4  1  0  1  3    ");
  // First place goes on to the semi-finals and is in colour 2; third place, out of the tournament,
  // is in 4. The user's second place has 10 and 11 in their stead.
  EXPECT_EQ(colourAt(t, 6, 10), '2');
  EXPECT_EQ(colourAt(t, 7, 10), 'a') << "the user's team bright";
  EXPECT_EQ(colourAt(t, 7, 23), 'b');
  EXPECT_EQ(colourAt(t, 8, 10), '4');
  // No league row was planted for West Indies, yet 4 matches are expected, so the P column here is
  // not the sum of won, lost and drawn.
  expectText(t, 6, 50, "West Indies  4  0  0  0  0    ");
  expectText(t, 10, 10, "Semi-Finals: India beat Zimbabwe  ,  West Indies beat Pakistan      ");
  expectText(t, 12, 10, "Final:       West Indies beat India    ");
  expectText(t, 14, 20, "West Indies Win The MONSOON TROPHY      ");
  expectText(t, 17, 10, "League Table:                    P     W     L     D    Pts");
  expectText(t, 18, 26, "Australia        4     3     0     1     7  ");
  expectText(t, 19, 26, "South Africa     4     2     2     0     4  ");
  expectText(t, 22, 10, "Final :         South Africa    beat    Australia ");
  expectText(t, 24, 20, "South Africa Win The SOUTHERN CROSS     ");
}

TEST_F(CareerScreens, ResultsOfYearThreeFromTheTournamentProgram) {
  CareerState state = sampleCareer(4, 5);
  auto& st = state.position().standingsOrder;
  // The final order of the league, best first. Figures are planted for teams 7 and 0 alone, the
  // two whose rows are compared below.
  const std::array<Int16, 5> westIndies = {7, 0, 3, 1, 4};
  for (std::size_t p = 0; p < 5; ++p) st[p][0] = westIndies[p];
  state.team(7).leagueTable[0] = {3, 0, 1, 0, 0};
  state.team(0).leagueTable[0] = {3, 1, 0, 0, 0};
  auto& sa = state.position().fixtureTable[kKindSouthAfrica];
  sa[28] = {5, 6};  // the user, team 5, in the first semi-final
  // The draw had Zimbabwe before India; {2, 8} turns the pair round because India won. The final
  // {2, 5} then has India beating the user's team.
  sa[29] = {2, 8};
  sa[30] = {2, 5};
  drawResultsOfYear(*s_, state, 3, YearOneResults{});
  ScreenText t = dump("results_year3");
  expectText(t, 5, 5, " CARIBBEAN TROPHY ");
  expectText(t, 7, 10, "Final League Table:                P      W      L      D     Pts");
  expectText(t, 8, 26, "West Indies        4      3      0      1      7   ");
  expectText(t, 9, 26, "Australia          4      3      1      0      6   ");
  // This league has no final: first place takes the trophy and is in colour 2, and second place is
  // already in 4.
  EXPECT_EQ(colourAt(t, 8, 26), '2');
  EXPECT_EQ(colourAt(t, 9, 26), '4');
  expectText(t, 14, 20, "West Indies Win The CARIBBEAN TROPHY    ");
  expectText(t, 18, 10, "Semi-Finals :   South Africa       beat     ");
  expectText(t, 18, 54, "Sri Lanka ");
  EXPECT_EQ(colourAt(t, 18, 26), 'c') << "the user's semi-final bright";
  EXPECT_EQ(colourAt(t, 19, 26), '4');
  expectText(t, 19, 26, "India              beat     Zimbabwe ");
  expectText(t, 21, 10, "Final :         India              beat     South");
  EXPECT_EQ(colourAt(t, 21, 26), 'c');
  expectText(t, 23, 20, "India Win The HIGHVELD TROPHY           ");
}

TEST_F(CareerScreens, MainMenuWithItsBalls) {
  CareerState state = sampleCareer(2, 3);
  drawMainMenu(*s_, state);
  Real phase = 0.0f;
  // The forty phases run from 0 to 39 x 0.13 = 5.07. The balls are part of the golden image, so
  // another count or step would no longer match it.
  for (int i = 0; i < 40; ++i, phase += 0.13f) drawMenuBalls(*s_, phase);
  ScreenText t = dump("main_menu");
  EXPECT_TRUE(test::matchesGoldenImage(s_->page(), "career_main_menu"));
  expectText(t, 5, 25, "K A V A L L O");
  expectText(t, 6, 26, "Version 2.62");
  expectText(t, 8, 15, "MAIN MENU");
  expectText(t, 8, 60, "YEAR 2  ");
  expectText(t, 10, 20, "1. Begin Next Tournament");
  expectText(t, 14, 20, "5. New Zealand's Batting And Bowling Averages     ");
  expectText(t, 15, 20, "6. Career Page");
  expectText(t, 17, 20, "L. Change Level Setting");
  expectText(t, 18, 20, "S. Toggle Sound");
  expectText(t, 20, 20, "Q. Quit - (Position Automatically Saved)");
  EXPECT_EQ(colourAt(t, 10, 20), 'e');
  EXPECT_EQ(colourAt(t, 8, 60), 'b');
  // The first ball: (630, 175) and its mirror (10, 175); at a = pi/2 x = 320 becomes 321.
  EXPECT_EQ(menuBallPlace(0.0f).x, 630);
  EXPECT_EQ(menuBallPlace(0.0f).y, 175);
  EXPECT_EQ(menuBallPlace(1.5707964f).x, 321);
  // A quarter turn takes the ball from row 175 to row 345, which is 170 pixels further down the
  // page.
  EXPECT_EQ(menuBallPlace(1.5707964f).y, 345);
  // Pixels are stored row by row, so a point lies at y times the page width plus x. The mirrored
  // ball is at 640 - 630 = 10 on the same row.
  EXPECT_EQ(s_->page().pixels[175 * kPageWidth + 630], 4);
  EXPECT_EQ(s_->page().pixels[175 * kPageWidth + 10], 4);
}

// The year's results wait on a page of their own: F1 there tells of the year's tournaments, not
// of the results of the matches played without the user in a tournament.
TEST(CareerScreensHelp, TheYearsResultsWaitOnTheirOwnPage) {
  auto s = test::makeScriptedServices("<F1> x");
  // No help screen is expected to have this value, so the check fails if F1 never reaches the
  // handler.
  int shown = -1;
  installHelpKey(*s, false);
  // Replaces the F1 handler and so has to come after installHelpKey, which would otherwise put its
  // own in place. It reads the help screen at the moment of the key, while the results are still
  // waiting on their page.
  s->setKeyTrap(TrapKey::F1, [&] { shown = s->helpScreen(); });
  CareerState state = sampleCareer(3, 5);
  showResultsOfYear(*s, state, YearOneResults{});
  EXPECT_EQ(shown, static_cast<int>(HelpScreen::YearResults));
  EXPECT_EQ(helpPageOf(HelpScreen::YearResults).title, "THE YEAR'S RESULTS");
}

}  // namespace
}  // namespace kav
