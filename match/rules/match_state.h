#pragma once
// The state of one fixture (`MatchState`) and of the innings being played (`InningsState`),
// held in the tournament program's state for the whole run. Every per-team table has a row for
// each of the nine teams, so both sides of a fixture are held at once and nothing is copied
// between innings. Within a team the players are numbered 1..11 by their place on the team
// sheet; entry 0 of a per-player table is the team's own (the extras of `batsmanRuns`).
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "match/rules/ball_log.h"
#include "match/rules/over_tally.h"

namespace kav {

constexpr int kPlaces = kElevenSize + 1;  // places 1..11; entry 0 the team
constexpr int kBowlingSlots = 8;          // slots 1..5 and 7 bowl; 0 and 6 never do
constexpr int kWicketKeeperPlace = 6;
// The bowling slots in the order of the bowling card and of the computer's rotation.
constexpr std::array<int, 6> kBowlingSlotOrder = {1, 2, 3, 4, 5, 7};

// The batting place of the player in bowling slot k.
constexpr int placeOfSlot(int slot) { return 12 - slot; }

// The four counters of a bowler's figures.
enum BowlerFigure : int { kFigureOvers = 0, kFigureMaidens = 1, kFigureRuns = 2, kFigureWickets = 3 };

// The head-to-head sums of the toss screen.
enum TeamTotal : int { kTotalFitness = 0, kTotalBatting = 1, kTotalBowling = 2, kTotalForm = 3 };

// Outcome class of a delivery.
enum BallEvent : int {
  kNothingSpecial = 0,
  kBatsmanOut = 1,      // bowled, lbw or caught
  kCatchDropped = 2,
  kRunOut = 3,
  kRunOutSurvived = 4,  // a close run-out call that went the batsman's way
};

// The list screen the ball follows (`listMode`): after the strategy screen the scoreboard repaints
// its text only and the run-up goes on over the field as it stands.
enum class ListMode : Int16 { None = 0, AfterFieldScreen = 2, AfterStrategyScreen = 3 };

// The flight of a shot into the field (`replayPass`): the first, which decides the ball (out of
// sight while the computer bats), or the replay that shows a chance the computer's batsman gave,
// along the same path.
enum class FlightPass : Int16 { First = 0, Replay = 1 };

struct MatchState {
  Int16 sideA = 0;  // after the toss sideA bats first
  Int16 sideB = 0;
  Int16 winner = 0;  // both -1 for a drawn match
  Int16 loser = 0;
  Int16 drawn = 0;
  std::array<Int16, kTeamCount> score{};
  std::array<Int16, kTeamCount> wickets{};
  std::array<Int16, kTeamCount> oversDone{};  // not cleared at the start of a fixture
  std::array<Int16, kTeamCount> ballsDone{};  // not cleared at the start of a fixture
  std::array<std::array<Int16, kPlaces>, kTeamCount> batsmanRuns{};  // element 0: the extras
  // First part of the dismissal: empty (never batted, or bowled), "not out", "lbw", "run out",
  // "c. " + catcher, twelve blanks + "c &" (caught and bowled), "OUT" (simulated matches).
  std::array<std::array<std::string, kPlaces>, kTeamCount> howOut{};
  // Second part: "b. " + bowler, or empty.
  std::array<std::array<std::string, kPlaces>, kTeamCount> bowledBy{};
  // [team][slot][BowlerFigure]
  std::array<std::array<std::array<Int16, 4>, kBowlingSlots>, kTeamCount> bowlerFigures{};
  // [team][TeamTotal], each held within 1..220 by the toss screen.
  std::array<std::array<Int16, 4>, kTeamCount> teamTotals{};
  // The runs and wickets of each over of each side's innings (the charts and the scorebook).
  std::array<OverTally, kTeamCount> overTally{};
  // Every ball of each innings of a match played ball by ball: [0] the first innings, [1] the
  // second.
  std::array<DeliveryLog, 2> deliveries{};
  // The bowling slot of the bowler of each side's last over when it was left unfinished (the
  // simulated match's, whose part-over is decided after it), 0 otherwise.
  std::array<Int16, kTeamCount> partOverBowler{};
};

struct InningsState {
  Int16 battingSide = 0;
  Int16 fieldingSide = 0;
  Int16 over = 0;          // counted from 0
  Int16 ball = 7;          // 0..5; 7 before the first ball; 6 after an over; -1 after a full innings
  Int16 striker = 0;       // the user's openers are -1 and -2 until chosen
  Int16 nonStriker = 0;
  Int16 bowler = 0;        // bowling slot 1..5 or 7; -1 before the first over when the user fields
  Int16 previousBowler = 0;
  Int16 riskLevel = 5;     // 0..5, 5 "Auto"
  Int16 fieldSetting = 0;  // 0..4
  Int16 ballEvent = 0;     // BallEvent
  Int16 inningsOver = 0;
  Int16 inningsClosed = 0;
  Int16 lastManOut = 0;
  Int16 overRuns = 0;
  Int16 overWickets = 0;
  Int16 overBatRuns = 0;
  Int16 lastOverRuns = 0;
  Int16 lastOverWickets = 0;
  Real requiredRate = 0;
  std::array<Int16, kPlaces> ballsFaced{};
  std::array<Int16, kPlaces> fours{};
  std::array<Int16, kPlaces> sixes{};
  std::array<Int16, 11> fallOfWickets{};  // elements 1..10

  // The delivery.
  Int16 aggression = 0;      // 1..10
  Int16 battingQuality = 0;  // 1..10, high is safe
  Int16 runsThisBall = 0;
  Int16 extrasThisBall = 0;
  Int16 strikerAtBall = 0;
  Int16 dismissed = 0;
  Real shotAngle = 0;        // radians in [0, 6.28)
  Int16 catcher = 0;         // 0 nobody, else fielding position + 1 (1 bowler, 2 keeper)
  Int16 catchFielder = 0;    // the player credited with a catch or shown dropping one
  Int16 pendingCatch = 0;
  FlightPass replayPass = FlightPass::First;  // First when the program starts; kept between balls
  ListMode listMode = ListMode::None;
};

}  // namespace kav
