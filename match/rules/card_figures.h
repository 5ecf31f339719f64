#pragma once
// The figures of the match's cards, scoreboard and result box as texts and values, without a
// screen: the overs of an innings, "a/o" or "for 7", a top score with its "no", the result
// line, the best batsmen and bowlers of a result box, the last complete over, and the run rates
// (which have no figure while nothing has been bowled or no ball is left).
#include <array>
#include <optional>
#include <string>

#include "match/rules/match_state.h"

namespace kav {

// A number written with its leading blank (or "-") and no trailing blank: " 7", "-3".
std::string numberText(int value);

// The batting card's overs: "Overs " followed by the complete overs with their leading blank
// and, while an over is under way, its balls as ".#": "Overs  12.3", "Overs  13", "Overs  0".
// `ball` is the ball of the over last bowled (0..5), 6 after an over, 7 before the first ball
// and -1 after an innings that ran its full length.
std::string battingCardOvers(int over, int ball, int oversPerInnings);

// The part-over shown after a bowler's overs on the bowling card (".3"), or nothing once the
// over is complete or before the first ball.
std::optional<std::string> bowlingCardPartOver(int ball);

// The batting card's wickets after its total: " a/o" when ten are down, otherwise " for 7".
std::string battingCardWickets(int wickets);
// The result box's wickets after a score: " a/o" when ten are down, otherwise " for 7 ".
std::string resultBoxWickets(int wickets);

// A score of the result box: the runs through "###" and "no" behind them when the batsman was
// not out (" 57no").
std::string resultBoxRuns(int runs, bool notOut);

// The bowling card's last line: "Last Complete Over: <name>   1  wickets   7  runs".
std::string lastCompleteOverText(const std::string& bowlerName, int wickets, int runs);

// The result of a finished match, A the side that batted first:
//   "A (2pts) beat B (0pts) by 23 runs", "B (2pts) beat A (0pts) by 4 wkts",
//   "A (1pt) drew with B (1pt)". A match outside the career (a friendly) gives no points:
//   "A beat B by 23 runs", "A drew with B".
std::string resultLineText(const std::string& nameA, const std::string& nameB, int scoreA, int scoreB,
                           int wicketsB, bool withPoints = true);

// The scoreboard's "after###.# overs" value: the complete overs and, as a tenth, the balls
// already bowled in the over (twelve overs and three balls read 12.3).
Real scoreboardOvers(int over, int ball);

// Runs per over so far, or nothing before the first ball (`over` + `ball` is 0) and whenever
// no part of an over has been bowled.
std::optional<Real> runRate(int score, int over, int ball);

// Runs per over still needed by the side batting second, or nothing when no ball is left.
std::optional<Real> requiredRate(int scoreA, int scoreB, int over, int ball, int oversPerInnings);

// The rate the batting side's aggression reads at the next ball, settled as each delivery is shown
// on the scoreboard: for the side batting second the runs per over it needs, 0 when no ball is
// left; the side batting first keeps the 0 of the start of its innings.
void settleRequiredRate(const MatchState& m, InningsState& in, int oversPerInnings);

// The last complete over the bowling card names, settled each time the card is about to be
// shown: with no over under way (ball 5 or 6 after an over, 7 before the first ball) the current
// bowler's over becomes the last complete one, with its runs and wickets; an over under way, or
// an innings that ran its full length, changes nothing.
void settleLastCompleteOver(InningsState& in);

// A rate through "####.##", or seven blanks when there is no figure.
std::string rateText(std::optional<Real> rate);

// The two lines of a result box for one batting side: its two highest scorers (places 1..11,
// ties to the lower place, the second excluding the first) and the fielding side's two best
// bowlers (bowling slots with at least one over, most wickets, then fewest runs, the first found
// winning a full tie). 0 stands for "nobody" (a bowling line with no bowler shows blank).
struct ResultBoxBests {
  std::array<int, 2> batsmen{};  // places 1..11
  std::array<int, 2> bowlers{};  // bowling slots 1..5, 7; 0 for none
};
ResultBoxBests resultBoxBests(const MatchState& m, int battingTeam, int fieldingTeam);

}  // namespace kav
