// The calibration table's figures from finished simulated matches, and a run of it repeated
// from the same seed.
#include <gtest/gtest.h>

#include <string>

#include "common/rules/random_generator.h"
#include "tests/support/tournament_data.h"
#include "tournament/rules/calibration_table.h"

namespace kav {
namespace {

// A match of known figures: side 0 (rating 2) all 50 overs at one run an over; side 1 (rating 5)
// two runs an over, all out in its thirteenth over after three balls of it.
MatchState knownMatch() {
  MatchState m;
  m.sideA = 0;
  m.sideB = 1;
  m.score[0] = 50;
  m.wickets[0] = 4;
  m.oversDone[0] = 50;
  for (int over = 0; over < 50; ++over) tallyOver(m.overTally[0], over, 1, 0);
  m.score[1] = 26;
  m.wickets[1] = 10;
  m.oversDone[1] = 12;
  m.ballsDone[1] = 3;
  for (int over = 0; over < 13; ++over) tallyOver(m.overTally[1], over, 2, 0);
  return m;
}

TEST(CalibrationTable, TalliesTheTotalsTheRatesByPhaseAndTheBetterRatedSide) {
  Teams teams{};
  teams[0].teamRating = 2;
  teams[1].teamRating = 5;
  CalibrationTally tally;
  tallyCalibrationMatch(tally, knownMatch(), teams);
  MatchState tie = knownMatch();
  tie.score[1] = 50;
  tallyCalibrationMatch(tally, tie, teams);
  MatchState upset = knownMatch();
  upset.score[1] = 51;
  tallyCalibrationMatch(tally, upset, teams);

  EXPECT_EQ(tally.matches, 3);
  EXPECT_EQ(tally.firstInningsRuns, 150);
  EXPECT_EQ(tally.firstInningsWickets, 12);
  // Overs 1-10: 10 + 20 runs in 120 balls each match; 11-40: side 0's 30 runs in 180 balls and
  // side 1's 6 runs in its overs 11, 12 and the three balls of the 13th (15 balls); 41-50: 10
  // runs in 60 balls.
  EXPECT_EQ(tally.phaseRuns, (std::array<long long, 3>{90, 108, 30}));
  EXPECT_EQ(tally.phaseBalls, (std::array<long long, 3>{360, 585, 180}));
  EXPECT_EQ(tally.ties, 1);
  EXPECT_EQ(tally.ratedApart, 2);
  EXPECT_EQ(tally.betterRatedWon, 1);
  EXPECT_EQ(calibrationTableText(tally, 50, "4"),
            "KAVALLO calibration: 3 simulated World Cup matches of 50 overs a side, seed 4\n"
            "  first-innings total (mean)            50.0\n"
            "  first-innings wickets (mean)          4.00\n"
            "  run rate, overs 1-10                  1.50\n"
            "  run rate, overs 11-40                 1.11\n"
            "  run rate, overs 41-50                 1.00\n"
            "  ties                                  33.3 %\n"
            "  won by the better-rated side          50.0 %  (of 2 decided matches)\n");
}

TEST(CalibrationTable, TheSameSeedPlaysTheSameMatches) {
  const auto run = [](double seed) {
    TournamentState t = test::tournamentStateFromData({4, 1, 3});
    beginCalibration(t.run());
    RandomGenerator generator;
    generator.seed(seed);
    const RandomDraw random = drawsOf(generator);
    CalibrationTally tally;
    MatchContext game = t.matchContext();
    for (int match = 0; match < 200; ++match) playCalibrationMatch(t.save, t.selection(), t.run(), game, random, tally);
    return calibrationTableText(tally, t.oversPerInnings(), "");
  };
  const std::string first = run(11);
  EXPECT_EQ(run(11), first);
  EXPECT_NE(run(12), first);
}

}  // namespace
}  // namespace kav
