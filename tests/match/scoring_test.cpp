// The booking of the match: a ball's runs, extras, the bowler's figures and the over; a
// dismissal's card entries, wicket and fall; a new batsman's place; the end of an innings.
#include <gtest/gtest.h>

#include <string>

#include "match/rules/scoring.h"
#include "tests/support/scripted_draws.h"

namespace kav {
namespace {

using test::ScriptedDraws;

constexpr int kBat = 3;
constexpr int kField = 5;

struct Fixture {
  MatchState m;
  InningsState in;
  Fixture() {
    m.sideA = kBat;
    m.sideB = kField;
    startInnings(m, in, kBat);
    in.striker = 4;
    in.nonStriker = 7;
    in.bowler = 2;
    startOver(in);
    in.ball = 0;
    startBall(in);
  }
};

struct BallCase {
  const char* name;
  int runs;
  int extras;
  int event;
  int ball;
  int shotX, shotY;  // the last flight's step
  float draw;        // the byes draw
  int batsmanRuns, teamExtras, bowlerRuns, score, overs, maidens, fours, overWickets;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const BallCase& c, std::ostream* out) { *out << c.name; }

class BookBall : public ::testing::TestWithParam<BallCase> {};

TEST_P(BookBall, BooksRunsExtrasAndTheBowlersOver) {
  const BallCase& c = GetParam();
  Fixture f;
  f.in.ball = static_cast<Int16>(c.ball);
  f.in.runsThisBall = static_cast<Int16>(c.runs);
  f.in.extrasThisBall = static_cast<Int16>(c.extras);
  f.in.ballEvent = static_cast<Int16>(c.event);
  ScriptedDraws draws({c.draw});
  bookBall(f.m, f.in, c.shotX, c.shotY, draws.draw());
  EXPECT_EQ(draws.taken(), 1u);  // the byes draw is taken on every ball

  EXPECT_EQ(f.m.batsmanRuns[kBat][4], c.batsmanRuns);
  EXPECT_EQ(f.m.batsmanRuns[kBat][0], c.teamExtras);
  EXPECT_EQ(f.m.bowlerFigures[kField][2][kFigureRuns], c.bowlerRuns);
  EXPECT_EQ(f.m.score[kBat], c.score);
  EXPECT_EQ(f.m.bowlerFigures[kField][2][kFigureOvers], c.overs);
  EXPECT_EQ(f.m.bowlerFigures[kField][2][kFigureMaidens], c.maidens);
  EXPECT_EQ(f.in.fours[4], c.fours);
  EXPECT_EQ(f.in.overWickets, c.overWickets);
  EXPECT_EQ(f.in.overRuns, c.score);
  EXPECT_EQ(f.m.overTally[kBat].runs[0], c.score);
  EXPECT_EQ(f.m.overTally[kBat].wickets[0], c.overWickets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BookBall,
    ::testing::Values(
        BallCase{"FourOffTheSixthBall", 4, 0, kNothingSpecial, 5, 3, 4, 0.1f, 4, 0, 4, 4, 1, 0, 1, 0},
        BallCase{"FineEdgeRunsAreByesAndKeepTheMaiden", 2, 0, kNothingSpecial, 5, 0, -3, 0.1f, 0, 2, 0, 2, 1, 1, 0, 0},
        BallCase{"FineEdgeRunsStayTheBatsmansOnAHighDraw", 2, 0, kNothingSpecial, 5, 0, -3, 0.5f, 2, 0, 2, 2, 1, 0, 0, 0},
        BallCase{"ExtrasOnAMidOverBallAreNoOvers", 0, 1, kNothingSpecial, 2, 3, 4, 0.1f, 0, 1, 0, 1, 0, 0, 0, 0},
        // A run out's completed runs are the dismissal's to credit; the bowler has them, and a
        // four run before it is no boundary.
        BallCase{"RunOutLeavesTheBatsmansRunsToTheDismissal", 4, 0, kRunOut, 1, 3, 4, 0.1f, 0, 0, 4, 4, 0, 0, 0, 1},
        BallCase{"CaughtIsAWicketOfTheOver", 0, 0, kBatsmanOut, 5, 3, 4, 0.1f, 0, 0, 0, 0, 1, 1, 0, 1}),
    [](const ::testing::TestParamInfo<BallCase>& param) { return std::string(param.param.name); });

TEST(BookBall, EndsTheInningsWhenTheTargetIsPassedOrTenAreDown) {
  Fixture chase;
  startInnings(chase.m, chase.in, kField);
  chase.m.score[kBat] = 100;
  chase.m.score[kField] = 99;
  chase.in.runsThisBall = 1;
  bookBall(chase.m, chase.in, 3, 4, [] { return 0.9f; });
  EXPECT_EQ(chase.in.inningsOver, 0);  // a tie is not past
  chase.in.runsThisBall = 1;
  bookBall(chase.m, chase.in, 3, 4, [] { return 0.9f; });
  EXPECT_EQ(chase.in.inningsOver, 1);

  Fixture allOut;
  allOut.m.wickets[kBat] = 10;
  bookBall(allOut.m, allOut.in, 3, 4, [] { return 0.9f; });
  EXPECT_EQ(allOut.in.inningsOver, 1);
}

TEST(BookDismissal, CaughtAndBowledIsMarkedWithItsBlanksAndTheFallIncludesTheBall) {
  Fixture f;
  f.m.score[kBat] = 57;
  f.in.runsThisBall = 2;  // the runs of the ball are booked after the dismissal
  std::array<std::string, kPlaces> names{};
  names[placeOfSlot(2)] = "Tomas Verrin";
  ScriptedDraws draws({0.1f});  // place 2, neither the keeper nor the bowler
  const HowOut how = caughtBy(names, 2, 1, draws.draw());
  EXPECT_EQ(draws.taken(), 1u);  // the catcher is drawn even when the bowler holds it
  bookDismissal(f.m, f.in, how, false, 3, 4, [] { return 0.9f; });
  EXPECT_EQ(f.m.howOut[kBat][4], std::string(12, ' ') + "c &");
  EXPECT_EQ(f.m.bowledBy[kBat][4], "b. Tomas Verrin");
  EXPECT_EQ(f.in.catchFielder, placeOfSlot(2));
  EXPECT_EQ(f.m.wickets[kBat], 1);
  EXPECT_EQ(f.in.fallOfWickets[1], 59);
  EXPECT_EQ(f.m.bowlerFigures[kField][2][kFigureWickets], 1);
}

TEST(BookDismissal, RunOutCreditsTheCompletedRunsOrByesAndNoBowler) {
  for (const float draw : {0.9f, 0.1f}) {
    Fixture f;
    f.in.runsThisBall = 1;
    bookDismissal(f.m, f.in, runOut(), true, 0, -3, [draw] { return draw; });
    const bool byes = draw < 0.4f;
    EXPECT_EQ(f.m.howOut[kBat][4], "run out");
    EXPECT_EQ(f.m.bowledBy[kBat][4], "");
    EXPECT_EQ(f.m.batsmanRuns[kBat][4], byes ? 0 : 1) << draw;
    EXPECT_EQ(f.in.extrasThisBall, byes ? 1 : 0) << draw;
    EXPECT_EQ(f.m.bowlerFigures[kField][2][kFigureWickets], 0);
  }
}

TEST(NewBatsman, TakesTheManOutsEndAndMovesUpTheOrder) {
  Fixture f;
  std::array<Int16, kPlaces> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  f.m.howOut[kBat][1] = "c. Somebody";
  f.m.wickets[kBat] = 1;
  f.in.striker = 1;
  f.in.nonStriker = 2;
  EXPECT_FALSE(mayComeIn(f.m, kBat, 1));
  EXPECT_FALSE(mayComeIn(f.m, kBat, 0));
  ASSERT_TRUE(mayComeIn(f.m, kBat, 9));
  bookNewBatsman(f.m, f.in, order, 9, 1);
  EXPECT_EQ(f.in.striker, 9);
  EXPECT_EQ(f.in.nonStriker, 2);
  EXPECT_EQ(f.m.howOut[kBat][9], "not out");
  EXPECT_EQ(order, (std::array<Int16, kPlaces>{0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 11}));
  EXPECT_FALSE(mayComeIn(f.m, kBat, 9));
}

TEST(CloseInnings, RecordsTheOversAndBallsItLasted) {
  Fixture full;
  full.in.over = 50;
  full.in.ball = 6;
  closeInnings(full.m, full.in);
  EXPECT_EQ(full.in.ball, -1);
  EXPECT_EQ(full.m.oversDone[kBat], 50);
  EXPECT_EQ(full.m.ballsDone[kBat], 0);

  Fixture allOut;
  allOut.in.over = 31;
  allOut.in.ball = 2;
  allOut.in.inningsOver = 1;
  closeInnings(allOut.m, allOut.in);
  EXPECT_EQ(allOut.m.oversDone[kBat], 31);
  EXPECT_EQ(allOut.m.ballsDone[kBat], 3);
}

}  // namespace
}  // namespace kav
