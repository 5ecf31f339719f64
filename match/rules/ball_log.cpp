/*
 * Keeps the ball-by-ball log of a match. recordBall builds a BallRecord from the innings state,
 * asks wicketKindOf to read the kind of dismissal out of the card's texts, and hands the ball to
 * logBall, which appends it to the log of the batting side. On a wicket those card texts must
 * therefore be written before recordBall is called.
 */
#include "match/rules/ball_log.h"

#include "common/files/trimmed.h"
#include "match/rules/match_state.h"

namespace kav {

namespace {

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace

const char* wicketKindName(WicketKind kind) {
  switch (kind) {
    case WicketKind::None: return "not out";
    case WicketKind::Bowled: return "bowled";
    case WicketKind::Caught: return "caught";
    case WicketKind::CaughtAndBowled: return "caught and bowled";
    case WicketKind::Lbw: return "lbw";
    case WicketKind::RunOut: return "run out";
    case WicketKind::Unknown: return "unknown";
  }
  // Reached only by a value outside the enumeration, since each named kind returns above.
  return "unknown";
}

WicketKind wicketKindOf(const std::string& howOut, const std::string& bowledBy) {
  const std::string first = trimmed(howOut);
  const bool byBowler = startsWith(trimmed(bowledBy), "b. ");
  if (first == "not out") return WicketKind::None;
  if (first == "lbw") return WicketKind::Lbw;
  if (first == "run out") return WicketKind::RunOut;
  if (first == "c &") return WicketKind::CaughtAndBowled;
  if (startsWith(first, "c. ")) return WicketKind::Caught;
  if (first == "OUT") return WicketKind::Unknown;
  // Bowled has no how-out text of its own: it is a blank there with "b. " at the start of the
  // bowler's text. Blank without that means not out, and any other wording is unknown.
  if (first.empty() && byBowler) return WicketKind::Bowled;
  return first.empty() ? WicketKind::None : WicketKind::Unknown;
}

void logBall(DeliveryLog& log, const BallRecord& ball) {
  // A full log drops the ball and leaves the count alone, so the earlier balls stay; a negative
  // count is refused before it becomes an index.
  if (log.count < 0 || log.count >= kMostBallsKept) return;
  log.balls[static_cast<std::size_t>(log.count)] = ball;
  log.count = static_cast<Int16>(log.count + 1);
}

void recordBall(MatchState& m, const InningsState& in) {
  const int bat = in.battingSide;
  if (bat < 0 || bat >= kTeamCount) return;
  BallRecord ball;
  ball.over = in.over;
  // The log numbers balls from 1, so in.ball of 0 is logged as 1.
  ball.ball = static_cast<Int16>(in.ball + 1);
  ball.striker = in.strikerAtBall;
  // The batsmen may have crossed while they ran: the one at the other end is whichever of the
  // two did not face the ball.
  ball.nonStriker = in.striker == in.strikerAtBall ? in.nonStriker : in.striker;
  ball.bowler = in.bowler;
  ball.batRuns = in.runsThisBall;
  ball.byes = in.extrasThisBall;
  if (in.ballEvent == kBatsmanOut || in.ballEvent == kRunOut) {
    const auto b = static_cast<std::size_t>(bat);
    // A value outside 1 to kElevenSize, such as an opener's place holder -1, becomes 0; the wicket
    // is then logged as Unknown without reading the card's tables.
    const int out = in.dismissed >= 1 && in.dismissed <= kElevenSize ? in.dismissed : 0;
    ball.playerOut = static_cast<Int16>(out);
    ball.wicket = out > 0 ? wicketKindOf(m.howOut[b][static_cast<std::size_t>(out)], m.bowledBy[b][static_cast<std::size_t>(out)])
                          : WicketKind::Unknown;
    // Other dismissals, run outs included, keep the record's default fielder.
    if (ball.wicket == WicketKind::Caught || ball.wicket == WicketKind::CaughtAndBowled) ball.fielder = in.catchFielder;
  }
  // Side B's innings goes to log 1 and the other side's to log 0.
  logBall(m.deliveries[bat == m.sideB ? 1 : 0], ball);
}

}  // namespace kav
