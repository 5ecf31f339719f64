// The figures of the match's cards as rules (overs, wickets, top scores, the result line, the
// rates, the best batsmen and bowlers of a result box), and the screens drawn in-process on
// headless services: the scoreboard, the batting and bowling cards, the commentary line, the
// stage label, and the other-results screen with its result boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/screen/page_drawing.h"
#include "match/field_picture.h"
#include "tournament/play_fixture.h"
#include "match/result_lines.h"
#include "tournament/other_results_header.h"
#include "match/rules/card_figures.h"
#include "match/rules/simulated_match.h"
#include "match/scorecards.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_draws.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/rules/squad_condition.h"

namespace kav {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// --- the figures ---

struct OversCase {
  int over, ball, n;
  const char* text;
};

TEST(CardFigures, TheBattingCardCountsTheOverUnderWayAsAPartOver) {
  const OversCase cases[] = {
      {0, 7, 50, "Overs  0"},      // before the first ball
      {0, 0, 50, "Overs  0.1"},    // the first ball bowled
      {12, 2, 50, "Overs  12.3"},  // the third ball of over 13 bowled
      {12, 4, 50, "Overs  12.5"},
      {12, 5, 50, "Overs  13"},    // the over's last ball: the over is complete
      {12, 6, 50, "Overs  13"},    // after the over
      {49, 5, 50, "Overs  50"},
      {50, 6, 50, "Overs  50"},    // the innings ran its length
      {50, -1, 50, "Overs  50"},   // ... and was recorded as such
      {9, 3, 10, "Overs  9.4"},
  };
  for (const OversCase& c : cases)
    EXPECT_EQ(battingCardOvers(c.over, c.ball, c.n), c.text) << c.over << "." << c.ball;
  EXPECT_EQ(bowlingCardPartOver(2), ".3");
  EXPECT_EQ(bowlingCardPartOver(5), std::nullopt);
  EXPECT_EQ(bowlingCardPartOver(7), std::nullopt);
  EXPECT_EQ(bowlingCardPartOver(-1), std::nullopt);
}

TEST(CardFigures, WicketsReadAllOutAtTenAndTopScoresCarryTheirNotOut) {
  EXPECT_EQ(battingCardWickets(0), " for 0");
  EXPECT_EQ(battingCardWickets(7), " for 7");
  EXPECT_EQ(battingCardWickets(10), " a/o");
  EXPECT_EQ(resultBoxWickets(7), " for 7 ");
  EXPECT_EQ(resultBoxWickets(10), " a/o");
  EXPECT_EQ(resultBoxRuns(57, true), " 57no");
  EXPECT_EQ(resultBoxRuns(5, false), "  5");
  EXPECT_EQ(resultBoxRuns(123, true), "123no");
  EXPECT_EQ(resultBoxRuns(1234, false), "%1234");
}

TEST(CardFigures, TheLastCompleteOverSaysRunUnlessTheRunsAreOne) {
  EXPECT_EQ(lastCompleteOverText("Brackley", 1, 7), "Last Complete Over: Brackley   1  wickets   7  runs");
  EXPECT_EQ(lastCompleteOverText("Brackley", 0, 1), "Last Complete Over: Brackley   0  wickets   1  run");
  EXPECT_EQ(lastCompleteOverText("Brackley", 0, 0), "Last Complete Over: Brackley   0  wickets   0  runs");
}

struct ResultCase {
  int scoreA, scoreB, wicketsB;
  const char* line;
};

TEST(CardFigures, TheResultLineNamesTheWinnerAndTheMargin) {
  const ResultCase cases[] = {
      {231, 208, 10, "Kenya (2pts) beat Oman (0pts) by 23 runs"},
      {231, 232, 4, "Oman (2pts) beat Kenya (0pts) by 6 wkts"},
      {231, 232, 9, "Oman (2pts) beat Kenya (0pts) by 1 wkts"},
      {231, 231, 10, "Kenya (1pt) drew with Oman (1pt)"},
      {-12, -20, 0, "Kenya (2pts) beat Oman (0pts) by 8 runs"},  // quick scores can be negative
  };
  for (const ResultCase& c : cases) EXPECT_EQ(resultLineText("Kenya", "Oman", c.scoreA, c.scoreB, c.wicketsB), c.line);
}

struct RateCase {
  const char* what;
  std::optional<Real> rate;
  const char* text;
};

// A rate divides by the overs bowled or the overs left; where that is nothing, the figure is
// blank instead of "inf" or a rate of nothing.
TEST(CardFigures, RatesHaveNoFigureWhereNothingIsBowledOrNothingIsLeft) {
  const RateCase cases[] = {
      {"run rate before the first ball", runRate(0, 0, 0), "       "},
      {"run rate after 12.3 overs", runRate(60, 12, 3), "   4.80"},
      {"run rate after the first ball", runRate(4, 0, 1), "  24.00"},
      {"required, 20 overs left", requiredRate(231, 130, 30, 0, 50), "   5.10"},
      {"required, one ball left", requiredRate(231, 221, 49, 5, 50), "  66.00"},
      {"required, no ball left", requiredRate(231, 221, 50, 0, 50), "       "},
      {"required, past the last over", requiredRate(231, 221, 50, 6, 50), "       "},
      {"required with no overs in the innings", requiredRate(10, 0, 0, 0, 0), "       "},
  };
  for (const RateCase& c : cases) EXPECT_EQ(rateText(c.rate), c.text) << c.what;
  EXPECT_FALSE(runRate(0, 0, 0).has_value());
  EXPECT_FALSE(requiredRate(231, 221, 50, 0, 50).has_value());
}

struct BestsCase {
  const char* what;
  std::array<Int16, kPlaces> runs;
  // overs, maidens, runs, wickets for slots 1, 2, 3, 4, 5, 7
  std::array<std::array<Int16, 4>, 6> bowlers;
  std::array<int, 2> batsmen, bowlersWanted;
};

TEST(CardFigures, AResultBoxPicksTwoBatsmenAndTwoBowlersWithItsTieRules) {
  const BestsCase cases[] = {
      {"the most runs; ties go to the lower place",
       {0, 12, 40, 40, 3, 0, 0, 0, 0, 0, 0, 0},
       {{{10, 0, 40, 2}, {10, 0, 35, 2}, {10, 0, 30, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
       {2, 3},
       {2, 1}},
      {"more wickets beat fewer runs; a full tie goes to the first found",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
       {{{10, 0, 50, 3}, {10, 0, 20, 1}, {10, 0, 50, 3}, {10, 0, 40, 0}, {0, 0, 0, 0}, {1, 0, 9, 3}}},
       {10, 9},
       {7, 1}},
      {"one bowler leaves the second line empty",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 4, 0}}},
       {1, 2},
       {7, 0}},
      {"nobody bowled",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
       {1, 2},
       {0, 0}},
  };
  for (const BestsCase& c : cases) {
    MatchState m;
    m.batsmanRuns[2] = c.runs;
    for (std::size_t i = 0; i < kBowlingSlotOrder.size(); ++i) m.bowlerFigures[7][at(kBowlingSlotOrder[i])] = c.bowlers[i];
    const ResultBoxBests bests = resultBoxBests(m, 2, 7);
    EXPECT_EQ(bests.batsmen, c.batsmen) << c.what;
    EXPECT_EQ(bests.bowlers, c.bowlersWanted) << c.what;
  }
}

using test::seededDraws;
using test::steadyDraws;

// Row r of the screen, one byte a cell: a cell whose pixels happen to form a box-drawing
// character (the boundary crossing a cell) reads as '?', so columns stay columns.
std::string row(ScreenServices& s, int r) {
  const ScreenText text = readScreenText(std::as_const(s).page());
  const std::string& utf8 = text.lines[at(r - 1)];
  std::string cells;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) cells += utf8[i];
    else if ((byte & 0xC0) != 0x80) cells += '?';
  }
  return cells;
}

// The text of row r from column c on, `length` characters.
std::string textAt(ScreenServices& s, int r, int c, std::size_t length) {
  return row(s, r).substr(at(c - 1), length);
}

bool shows(ScreenServices& s, const std::string& text) { return test::screenText(s).find(text) != std::string::npos; }

// England (the user's team) chasing 231 in the first match of the English series: 160 for 4
// after 32 overs and 3 balls, with the batting order's third and fourth places exchanged.
class MatchScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    t = test::makeTournamentState({1, 1, 3});
    t.tournamentKind = kKindEngland;
    t.venueSet = kKindEngland;
    t.currentMatch = 0;
    prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
    buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
    const auto& sides = t.fixtures()[0];
    opponent = sides[0] == t.userTeam ? sides[1] : sides[0];
    user = t.userTeam;
    MatchState& m = t.match;
    InningsState& in = t.innings;
    m.sideA = static_cast<Int16>(opponent);
    m.sideB = static_cast<Int16>(user);
    m.score[at(opponent)] = 231;
    m.wickets[at(opponent)] = 7;

    in.battingSide = static_cast<Int16>(user);
    in.fieldingSide = static_cast<Int16>(opponent);
    in.over = 32;
    in.ball = 3;
    in.fieldSetting = 1;
    m.score[at(user)] = 160;
    m.wickets[at(user)] = 4;
    m.batsmanRuns[at(user)] = {9, 23, 57, 4, 31, 12, 24, 0, 0, 0, 0, 0};
    in.ballsFaced = {0, 30, 71, 9, 40, 15, 22, 0, 0, 0, 0, 0};
    auto& howOut = m.howOut[at(user)];
    auto& bowledBy = m.bowledBy[at(user)];
    const std::string& keeper = t.playerNames[at(opponent)][6];
    howOut[1] = "c. " + keeper;
    bowledBy[1] = "b. " + t.playerNames[at(opponent)][10];
    howOut[2] = "lbw";
    bowledBy[2] = "b. " + t.playerNames[at(opponent)][11];
    bowledBy[3] = "b. " + t.playerNames[at(opponent)][10];  // bowled
    howOut[4] = "run out";
    howOut[5] = "not out";
    howOut[6] = "not out";
    std::swap(t.battingOrder[at(user)][3], t.battingOrder[at(user)][4]);
    in.striker = 5;
    in.nonStriker = 6;
    in.lastManOut = 4;
    in.fallOfWickets = {0, 41, 98, 104, 131, 0, 0, 0, 0, 0, 0};
    auto& figures = m.bowlerFigures[at(opponent)];
    figures[1] = {7, 0, 35, 1};
    figures[2] = {7, 1, 28, 2};
    figures[3] = {6, 0, 31, 0};
    figures[4] = {6, 0, 30, 0};
    figures[5] = {5, 0, 20, 0};
    figures[7] = {1, 0, 7, 0};
    in.bowler = 3;
    in.previousBowler = 2;
    in.lastOverRuns = 6;
    in.lastOverWickets = 1;
    in.overRuns = 3;
    s->setScreenMode(ScreenMode::Graphics);
  }

  // The scoreboard as the strategy screen leaves it: text only, over the match screen and the
  // fielders drawn before it.
  void drawScoreboardText() {
    UserMatch game = t.userMatch();
    markMatchScreenForRepaint(game);
    drawMatchScreen(*s, game);
    drawFielders(*s, t.save.match.fieldPlacings[at(t.innings.fieldSetting)]);
    t.innings.listMode = ListMode::AfterStrategyScreen;
    drawScoreboard(*s, game);
  }

  TournamentState t;
  int opponent = 0;
  int user = 0;
  std::unique_ptr<ScreenServices> s = test::makeScriptedServices("");
  RandomDraw random = test::generatorDraws(7);  // the draws of the commentary line
};

TEST_F(MatchScreens, TheScoreboardShowsTheChase) {
  drawScoreboardText();
  EXPECT_TRUE(test::matchesGoldenImage(s->page(), "match_scoreboard"));
  EXPECT_NE(row(*s, 2).find(t.teamName(opponent) + "   v.  " + t.teamName(user) + "  (50 overs) at "), std::string::npos);
  EXPECT_EQ(textAt(*s, 2, 61, 18), "Target is 232 runs");
  EXPECT_EQ(textAt(*s, 6, 2, 17), "Total - 160 for 4");
  EXPECT_EQ(textAt(*s, 7, 5, 16), "after 32.3 overs");
  EXPECT_EQ(textAt(*s, 14, 2, 19), "Run Rate  -    4.92");
  // 72 runs wanted off 17.5 overs
  EXPECT_EQ(textAt(*s, 15, 2, 19), "Req. Rate -    4.11");
  EXPECT_EQ(textAt(*s, 18, 12, 9), "FOW   131");
  EXPECT_EQ(textAt(*s, 13, 2, 9) + "|" + textAt(*s, 13, 11, t.playerNames[at(opponent)][9].size()),
            "Bowler   |" + t.playerNames[at(opponent)][9]);
}

// Before a delivery the scoreboard repaints the whole match screen with the fielders and ends
// with the bowler's run-up (no key is pressed while he runs in).
TEST_F(MatchScreens, TheScoreboardBeforeADeliveryRepaintsTheScreenAndRunsTheBowlerIn) {
  s = test::makeScriptedServices("<wait 60000> x");
  s->setScreenMode(ScreenMode::Graphics);
  t.innings.listMode = ListMode::None;
  UserMatch game = t.userMatch();
  markMatchScreenForRepaint(game);
  const std::int64_t before = s->nowMicros();
  drawScoreboard(*s, game);
  EXPECT_EQ(t.ballAnimation.matchScreenFlag, 1);
  EXPECT_GT(s->nowMicros() - before, 900'000);  // ten steps of the run-up at 90
  EXPECT_NE(row(*s, 24).find(t.playerNames[at(user)][5] + " takes strike to face " + t.playerNames[at(opponent)][9]),
            std::string::npos);
  EXPECT_EQ(textAt(*s, 6, 2, 17), "Total - 160 for 4");
  EXPECT_EQ(pixelAt(std::as_const(*s).page(), 2, 2), 4);  // the red frame
}

TEST_F(MatchScreens, TheFirstInningsHasNoTargetAndNoRateBeforeItsFirstBall) {
  t.innings.battingSide = static_cast<Int16>(opponent);
  t.innings.fieldingSide = static_cast<Int16>(user);
  t.innings.over = 0;
  t.innings.ball = 0;
  t.innings.lastManOut = 0;
  drawScoreboardText();
  EXPECT_FALSE(shows(*s, "Run Rate"));
  EXPECT_FALSE(shows(*s, "Req. Rate"));
  EXPECT_FALSE(shows(*s, "Target is"));
  EXPECT_FALSE(shows(*s, "FOW"));
  EXPECT_EQ(textAt(*s, 7, 5, 16), "after  0.0 overs");
}

TEST_F(MatchScreens, WithNoBallLeftTheRequiredRateIsBlank) {
  t.innings.over = 50;
  t.innings.ball = 0;
  drawScoreboardText();
  EXPECT_EQ(textAt(*s, 15, 2, 19), "Req. Rate -        ");
  EXPECT_FALSE(shows(*s, "inf"));
  EXPECT_FALSE(shows(*s, "%"));
}

TEST_F(MatchScreens, TheBattingCardShowsWhoBattedInTheBattingOrder) {
  UserMatch game = t.userMatch();
  showBattingCard(*s, game);
  EXPECT_TRUE(test::matchesGoldenImage(s->page(), "match_batting_card"));
  const auto& names = t.playerNames[at(user)];
  // The user's team shows its positions; the third position is the fourth place.
  EXPECT_EQ(textAt(*s, 8, 24, 4 + names[4].size()), " 3. " + names[4]);
  EXPECT_EQ(textAt(*s, 8, 40, 7), "run out");
  EXPECT_EQ(textAt(*s, 9, 24, 4 + names[3].size()), " 4. " + names[3]);
  EXPECT_EQ(textAt(*s, 9, 40, 16), std::string(16, ' '));  // bowled: the first part is empty
  // Runs and balls for the five who have batted and the two at the wicket, nothing below.
  EXPECT_EQ(textAt(*s, 7, 71, 9), " 57  (71)");
  EXPECT_EQ(textAt(*s, 9, 71, 9), "  4   (9)");
  EXPECT_EQ(textAt(*s, 11, 71, 9), " 24  (22)");
  EXPECT_EQ(textAt(*s, 12, 71, 9), std::string(9, ' '));
  EXPECT_EQ(textAt(*s, 18, 25, 11), "Overs  32.4");
  EXPECT_EQ(textAt(*s, 18, 60, 14), "Extras       9");
  EXPECT_EQ(textAt(*s, 20, 60, 20), "Total      160 for 4");
  EXPECT_EQ(textAt(*s, 5, 61, 18), "Target is 232 runs");
}

TEST_F(MatchScreens, TheComputersBattingCardHasNoPositionsAndShowsAllOut) {
  t.innings.battingSide = static_cast<Int16>(opponent);
  t.innings.fieldingSide = static_cast<Int16>(user);
  t.match.wickets[at(opponent)] = 10;
  t.innings.ball = 7;
  t.innings.over = 0;
  UserMatch game = t.userMatch();
  showBattingCard(*s, game);
  const std::string& first = t.playerNames[at(opponent)][t.battingOrder[at(opponent)][1]];
  EXPECT_EQ(textAt(*s, 6, 24, first.size()), first);
  EXPECT_EQ(textAt(*s, 18, 25, 9), "Overs  0 ");
  EXPECT_EQ(textAt(*s, 20, 60, 18), "Total      231 a/o");
  EXPECT_FALSE(shows(*s, "Target is"));
}

TEST_F(MatchScreens, TheBowlingCardShowsThePartOverAndTheLastCompleteOver) {
  UserMatch game = t.userMatch();
  showBowlingCard(*s, game);
  EXPECT_TRUE(test::matchesGoldenImage(s->page(), "match_bowling_card"));
  const auto& names = t.playerNames[at(opponent)];
  EXPECT_EQ(textAt(*s, 8, 24, names[11].size()), names[11]);  // the computer's bowlers have no numbers
  EXPECT_EQ(textAt(*s, 10, 54, 6), "  6.4 ");                  // slot 3 in his seventh over
  EXPECT_EQ(textAt(*s, 19, 24, 20 + names[10].size()), "Last Complete Over: " + names[10]);
  EXPECT_NE(row(*s, 19).find("1  wickets   6  runs"), std::string::npos);
  EXPECT_EQ(textAt(*s, 17, 27, 20), " 41   98  104  131  ");
  EXPECT_EQ(t.innings.previousBowler, 2);  // an over under way changes nothing
}

TEST_F(MatchScreens, TheUsersBowlersAreNumberedAndACompleteOverBecomesTheLast) {
  t.innings.battingSide = static_cast<Int16>(opponent);
  t.innings.fieldingSide = static_cast<Int16>(user);
  t.innings.over = 12;
  t.innings.ball = 5;
  t.innings.bowler = 7;
  t.innings.overRuns = 1;
  t.innings.overWickets = 0;
  settleLastCompleteOver(t.innings);
  UserMatch game = t.userMatch();
  showBowlingCard(*s, game);
  const auto& names = t.playerNames[at(user)];
  EXPECT_EQ(textAt(*s, 8, 24, 2 + names[11].size()), "1." + names[11]);
  EXPECT_EQ(textAt(*s, 13, 24, 2 + names[5].size()), "6." + names[5]);  // slot 7 is typed as 6
  EXPECT_EQ(t.innings.previousBowler, 7);
  EXPECT_NE(row(*s, 19).find("Last Complete Over: " + names[5] + "   0  wickets   1  run"), std::string::npos);
  EXPECT_EQ(row(*s, 19).find("runs"), std::string::npos);
  EXPECT_EQ(row(*s, 13).find('.', 30), std::string::npos);  // no part-over after a complete over
}

TEST_F(MatchScreens, BeforeTheFirstBallTheBowlingCardHasNoLastCompleteOver) {
  t.innings.over = 0;
  t.innings.ball = 7;
  UserMatch game = t.userMatch();
  showBowlingCard(*s, game);
  EXPECT_FALSE(shows(*s, "Last Complete Over"));
  EXPECT_TRUE(shows(*s, "Fall of Wickets"));
}

struct LabelCase {
  bool secondInnings;
  int fixture;
  int replay;
  bool flag;
  const char* label;
};

TEST_F(MatchScreens, TheStageLabelShowsTheTargetOrTheKnockOutRound) {
  const LabelCase cases[] = {
      {true, 30, 1, true, "Target is 232 runs  "},
      {false, 28, 0, true, "Semi-Final          "},
      {false, 29, 1, true, "Semi-Final Replay   "},
      {false, 30, 1, true, "FINAL Replay        "},
      {false, 30, 1, false, "                    "},
      {false, 12, 0, true, "                    "},
  };
  for (const LabelCase& c : cases) {
    s->setScreenMode(ScreenMode::Graphics);
    t.innings.battingSide = static_cast<Int16>(c.secondInnings ? user : opponent);
    t.currentMatch = c.fixture;
    t.replayFlag = c.replay;
    s->locate(3, 1);
    printStageLabel(*s, t.matchContext(), c.flag);
    EXPECT_EQ(textAt(*s, 3, 61, 20), c.label) << c.fixture;
    EXPECT_EQ(s->foreground(), 15);
  }
}

TEST_F(MatchScreens, ADroppedCatchShowsNotOutAndNamesAFielderWhoIsNeitherKeeperNorBowler) {
  t.innings.catcher = 5;
  t.innings.shotAngle = 1.0f;
  t.ballAnimation.flightStep = 20;
  t.innings.strikerAtBall = 5;
  t.ballAnimation.matchScreenFlag = 1;
  UserMatch game = t.userMatch();
  for (int seed = 1; seed <= 40; ++seed) {
    showCommentary(*s, game, test::generatorDraws(seed), CommentaryMode::DroppedCatch);
    const int f = t.innings.catchFielder;
    EXPECT_TRUE(f >= 1 && f <= 11 && f != kWicketKeeperPlace && f != placeOfSlot(t.innings.bowler)) << f;
    EXPECT_NE(row(*s, 24).find(" by " + t.playerNames[at(opponent)][at(f)]), std::string::npos);
    EXPECT_EQ(t.ballAnimation.matchScreenFlag, 0);  // panel picture 4 was drawn
  }
  EXPECT_EQ(t.ballAnimation.flightStep, 15);
  t.innings.catcher = 2;
  showCommentary(*s, game, random, CommentaryMode::DroppedCatch);
  EXPECT_EQ(t.innings.catchFielder, kWicketKeeperPlace);
  t.innings.catcher = 1;
  showCommentary(*s, game, random, CommentaryMode::DroppedCatch);
  EXPECT_EQ(t.innings.catchFielder, placeOfSlot(t.innings.bowler));
}

// A short shot takes two draws (the stroke, then the row of the selection table), a long shot
// one; the line starts with the striker at column 2 and is blanked to column 80.
TEST_F(MatchScreens, TheShotCommentaryTakesItsDrawsInOrder) {
  struct Case {
    int flightStep;
    int draws;
  };
  for (const Case c : {Case{4, 2}, Case{12, 1}}) {
    s->setScreenMode(ScreenMode::Graphics);
    s->locate(24, 1);
    s->printText(std::string(80, '#'));
    t.ballAnimation.flightStep = static_cast<Int16>(c.flightStep);
    t.innings.shotAngle = 2.0f;
    t.innings.strikerAtBall = 6;
    const RandomDraw draws = test::generatorDraws(5);
    UserMatch game = t.userMatch();
    showCommentary(*s, game, draws, CommentaryMode::FieldShot);
    const float next = draws();
    const RandomDraw replay = test::generatorDraws(5);
    for (int i = 0; i < c.draws; ++i) replay();
    EXPECT_EQ(next, replay()) << c.flightStep;
    const std::string& striker = t.playerNames[at(user)][6];
    EXPECT_EQ(textAt(*s, 24, 2, striker.size()), striker);
    EXPECT_EQ(row(*s, 24)[0], '#');
    EXPECT_EQ(row(*s, 24).find('#', 1), std::string::npos);
  }
}

// A box made by hand: 57 not out at the top, two batsmen level behind him, a side bowled out
// and a side with a part-over, and only one bowler of one side.
TEST_F(MatchScreens, AResultBoxShowsTotalsOversAndTheBestFigures) {
  s->setColor(15, 2);
  MatchState& m = t.match;
  m.score[at(user)] = 200;
  m.wickets[at(user)] = 10;
  m.oversDone[at(user)] = 48;
  m.ballsDone[at(user)] = 3;
  m.oversDone[at(opponent)] = 50;
  m.ballsDone[at(opponent)] = 0;
  m.batsmanRuns[at(opponent)] = {0, 57, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0};
  m.howOut[at(opponent)][1] = "not out";
  m.bowlerFigures[at(user)] = {};
  m.bowlerFigures[at(user)][5] = {10, 0, 45, 3};
  showResultBox(*s, t.matchContext(), 12);
  EXPECT_EQ(textAt(*s, 12, 18, 20), "231 for 7 (50 Overs)");
  EXPECT_EQ(textAt(*s, 12, 56, 25), "200 a/o   (48.3 Overs)   ");
  const auto& names = t.playerNames[at(opponent)];
  EXPECT_EQ(textAt(*s, 13, 6, names[1].size()), names[1]);
  EXPECT_EQ(textAt(*s, 13, 17, 5), " 57no");
  EXPECT_EQ(textAt(*s, 14, 6, names[2].size()), names[2]);  // 30 each: the lower place
  EXPECT_EQ(textAt(*s, 14, 17, 5), " 30  ");
  EXPECT_EQ(textAt(*s, 13, 23, t.playerNames[at(user)][7].size()), t.playerNames[at(user)][7]);
  EXPECT_EQ(textAt(*s, 13, 35, 4), "3/45");
  EXPECT_EQ(textAt(*s, 14, 23, 16), std::string(16, ' '));  // only one bowler: blank
  EXPECT_EQ(row(*s, 16).find(t.teamName(opponent) + " (2pts) beat " + t.teamName(user) + " (0pts) by 31 runs"), 5u);
}

// The World Cup's first week as the other-results screen shows it: the header and the three
// other matches of the week, simulated, each in its block.
TEST(OtherResults, TheWeeksThreeOtherMatchesShareOneScreen) {
  TournamentState t = test::makeTournamentState({4, 1, 3});
  t.tournamentKind = kKindWorldCup;
  prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
  auto s = test::makeScriptedServices("");
  t.week = 0;
  t.currentMatch = 1;
  drawOtherResultsHeader(*s, t.run());
  for (int j = 1; j <= 3; ++j) {
    t.currentMatch = j;
    t.match = MatchState{};
    t.match.sideA = t.fixtures()[at(j)][0];
    t.match.sideB = t.fixtures()[at(j)][1];
    ASSERT_NE(t.match.sideA, t.userTeam);
    ASSERT_NE(t.match.sideB, t.userTeam);
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    MatchContext game = t.matchContext();
    simulateMatch(game, seededDraws(static_cast<std::uint32_t>(j)));
    showResultBox(*s, t.matchContext(), 7 * j - 2);
    EXPECT_NE(row(*s, 7 * j - 2).find(t.teamName(t.match.sideA)), std::string::npos);
    EXPECT_TRUE(row(*s, 7 * j + 2).find("beat") != std::string::npos ||
                row(*s, 7 * j + 2).find("drew with") != std::string::npos);
  }
  EXPECT_EQ(textAt(*s, 2, 24, 34), " OTHER WORLD CUP RESULTS:  WEEK 1 ");
  EXPECT_TRUE(test::matchesGoldenImage(s->page(), "match_other_results_week1"));
}

// The same week through the batch driver: the second fixture of the week draws the header, each
// simulated match its box at its row, and the World Cup figures of both sides are kept.
TEST(OtherResults, TheBatchOfAWeeksOtherMatchesFillsTheScreenAndTheTournamentFigures) {
  TournamentState t = test::makeTournamentState({4, 1, 3});
  t.tournamentKind = kKindWorldCup;
  prepareSquads(t.save, t.selection(), t.sides(), steadyDraws());
  auto s = test::makeScriptedServices("", 11);
  s->setScreenMode(ScreenMode::Graphics);
  const RandomDraw random = test::generatorDraws(11);
  t.week = 0;
  t.batchFirst = 1;
  t.batchLast = 3;
  playBatch(*s, t, random);
  EXPECT_EQ(textAt(*s, 2, 24, 34), " OTHER WORLD CUP RESULTS:  WEEK 1 ");
  int innings = 0;
  for (int j = 1; j <= 3; ++j) {
    const std::string result = row(*s, 7 * j + 2);
    EXPECT_TRUE(result.find("beat") != std::string::npos || result.find("drew with") != std::string::npos) << j;
    for (int side = 0; side < 2; ++side) {
      const int team = t.fixtures()[at(j)][at(side)];
      EXPECT_NE(row(*s, 7 * j - 2).find(t.teamName(team)), std::string::npos) << j;
      for (int p = 1; p <= kElevenSize; ++p) innings += static_cast<int>(t.otherTeamFigures[at(team)][at(p)].stats[0]);
    }
  }
  EXPECT_GE(innings, 6 * 2);  // at least both openers of every innings
  EXPECT_GE(t.recordsTable[kTournamentRecords][kKindWorldCup][0].size(), 4u);
  EXPECT_EQ(t.recordsTable[kRecentRecords][kKindWorldCup][0], "");  // no match of the user's team yet
}

TEST(OtherResults, TheKnockOutHeaderNamesTheRound) {
  TournamentState t = test::makeTournamentState({4, 1, 3});
  auto s = test::makeScriptedServices("");
  const struct {
    int fixture, week;
    const char* text;
  } cases[] = {
      {18, 4, " OTHER WORLD CUP RESULTS:  WEEK 5 "},
      {28, 7, "       WORLD CUP SEMI-FINALS"},
      {29, 7, "        WORLD CUP SEMI-FINALS"},
      {30, 8, "         WORLD CUP FINAL"},
  };
  for (const auto& c : cases) {
    t.currentMatch = c.fixture;
    t.week = c.week;
    drawOtherResultsHeader(*s, t.run());
    EXPECT_EQ(textAt(*s, 2, 24, std::string(c.text).size()), c.text) << c.fixture;
    EXPECT_EQ(s->page().background, 2);
  }
}

}  // namespace
}  // namespace kav
