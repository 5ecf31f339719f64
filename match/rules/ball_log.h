#pragma once
// Every ball of an innings played ball by ball, as it was booked: who faced it, who was at the
// other end, who bowled it, the runs off the bat, the byes and the wicket, if any. The scorebook
// writes it out ball by ball (the match's data file and deliveries.csv).
#include <array>
#include <string>

#include "common/files/numbers.h"

namespace kav {

// The most balls an innings keeps: fifty overs of six, the longest innings of the game (every
// ball of the game is a fair one, so an over is always six).
inline constexpr int kMostBallsKept = 300;

// How a batsman was out, as a scorer writes it. The user's match knows the first five; a
// simulated match decides only that a wicket fell (`Unknown`).
enum class WicketKind : Int16 { None = 0, Bowled, Caught, CaughtAndBowled, Lbw, RunOut, Unknown };

// The scorer's words for a kind: "bowled", "caught", "caught and bowled", "lbw", "run out",
// "unknown"; "not out" for None.
const char* wicketKindName(WicketKind kind);

// The kind of a dismissal from the card's two parts (the first "lbw", "c. NAME", "c &",
// "run out", "OUT", "not out" or empty; the second "b. NAME" or empty). A batsman who has not
// been in gives None, as a not out one does.
WicketKind wicketKindOf(const std::string& howOut, const std::string& bowledBy);

struct BallRecord {
  Int16 over = 0;        // counted from 0
  Int16 ball = 0;        // 1..6 within the over
  Int16 striker = 0;     // places 1..11 of the batting side
  Int16 nonStriker = 0;
  Int16 bowler = 0;      // the bowling slot 1..5, 7
  Int16 batRuns = 0;     // runs off the bat
  Int16 byes = 0;        // the only extras of the game
  WicketKind wicket = WicketKind::None;
  Int16 playerOut = 0;   // place of the batsman out, 0 when no wicket fell
  Int16 fielder = 0;     // place of the catcher (the bowler himself when caught and bowled), or 0
};

struct DeliveryLog {
  std::array<BallRecord, kMostBallsKept> balls{};
  Int16 count = 0;
};

// Adds one ball at the end of the log; a ball past the last the log keeps is not added.
void logBall(DeliveryLog& log, const BallRecord& ball);

struct MatchState;
struct InningsState;

// The ball just booked into the batting side's log (its innings' log: the first or the
// second), read from the innings as the booking leaves it: the batsman who faced it, the one at
// the other end, the bowler, the runs off the bat and the byes, and the batsman out with how and
// by whom, when a wicket fell.
void recordBall(MatchState& m, const InningsState& in);

}  // namespace kav
