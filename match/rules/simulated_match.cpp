// A World Cup match between two other teams, one over at a time: an over brings at most one
// wicket (always the striker's) and all its runs go to the striker.
#include "match/rules/simulated_match.h"

#include <cmath>
#include <utility>

#include "common/files/numbers.h"
#include "match/rules/scoring.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The bowler after `slot` in the rotation 1, 2, 3, 4, 5, 7, 1 ...
Int16 nextBowler(int slot) {
  ++slot;
  if (slot == 6) slot = 7;
  if (slot == 8) slot = 1;
  return static_cast<Int16>(slot);
}

void playInnings(MatchContext& game, const RandomDraw& random, int battingSide, int fieldingSide) {
  MatchState& m = game.match();
  InningsState& in = game.innings();
  const int n = game.oversPerInnings();
  const auto bat = at(battingSide);
  const auto field = at(fieldingSide);
  const auto& batRating = game.sides().batRating[bat];
  const auto& bowlRating = game.sides().bowlRating[field];

  in.battingSide = static_cast<Int16>(battingSide);
  in.fieldingSide = static_cast<Int16>(fieldingSide);
  in.inningsOver = 0;
  openBatting(m, in);
  in.bowler = 1;

  const Int16& wickets = m.wickets[bat];
  const Int16& scoreA = m.score[at(m.sideA)];
  const Int16& scoreB = m.score[at(m.sideB)];

  int over = 0;
  for (; over < n; ++over) {
    in.over = static_cast<Int16>(over);
    in.overRuns = 0;
    in.ballEvent = kNothingSpecial;
    const Real strikerRating = batRating[at(in.striker)];
    const Real bowlerRating = bowlRating[at(in.bowler)];

    // A wicket: never in the first over, more likely as the innings goes on, against a weaker
    // batsman and a stronger bowler. All three draws are taken every over.
    const Real r1 = random();
    const Real r2 = random();
    const Real r3 = random();
    if (static_cast<Real>(over) > static_cast<Real>(n) * r1 && Real{10} * r2 + 2 > strikerRating &&
        Real{10} * r3 < bowlerRating) {
      in.ballEvent = kBatsmanOut;
      bookSimulatedWicket(m, battingSide, fieldingSide, in.bowler, in.striker);
    }

    if (wickets < kAllOut) {
      const Real r4 = random();
      const Real r5 = random();
      const Real r6 = random();
      in.overRuns = toInt16(Real{10} * r4 * static_cast<Real>(over) / static_cast<Real>(n) +
                            (strikerRating * r5 - bowlerRating * r6) + 1);
    }
    const bool maiden = in.overRuns < 1;
    if (maiden) in.overRuns = 0;
    // An over that would take the second side past the first side's total brings it just past
    // (by 1 to 4). The test is made in the first innings as well, where the second side has
    // no score yet: there it holds an over to the total so far plus 1 to 4.
    if (scoreB + in.overRuns > scoreA) {
      const Real r7 = random();
      in.overRuns = toInt16(static_cast<Real>(scoreA - scoreB) + Real{3} * r7 + 1);
    }

    RunsBooked booked;
    booked.bat = battingSide;
    booked.fld = fieldingSide;
    booked.slot = in.bowler;
    booked.batsman = in.striker;
    booked.runs = in.overRuns;
    booked.over = over;
    booked.wickets = in.ballEvent == kBatsmanOut ? 1 : 0;
    bookRuns(m, booked);

    if (in.ballEvent == kBatsmanOut && wickets < kAllOut) sendInNextBatsman(m, in);
    if (inningsIsOver(m, battingSide)) {
      // The innings ends in this over; how much of it was bowled is decided below, and the
      // bowler is credited with it there.
      if (maiden) bookMaiden(m, fieldingSide, in.bowler);
      in.inningsOver = 1;
      break;
    }
    bookBowlersOver(m, fieldingSide, in.bowler, maiden);
    std::swap(in.striker, in.nonStriker);
    in.bowler = nextBowler(in.bowler);
  }

  in.over = static_cast<Int16>(over);
  m.partOverBowler[bat] = 0;
  if (over < n) {
    // The innings ended in over `over` (from 0), after `over` complete ones: one draw decides
    // how many of its balls were bowled, 1 to 6. Six completes the over; fewer leave the
    // bowler a part-over. So the length written on the cards, the bowlers' overs, the overs
    // tallied for the charts and the wicket that may have ended the innings all fall in the
    // same over.
    const int ballsOfLastOver = floorInt16(Real{6} * random() - 1) + 2;
    if (ballsOfLastOver >= 6) {
      bookBowlersOver(m, fieldingSide, in.bowler, false);
      m.ballsDone[bat] = 0;
      m.oversDone[bat] = static_cast<Int16>(over + 1);
    } else {
      m.partOverBowler[bat] = in.bowler;
      m.ballsDone[bat] = static_cast<Int16>(ballsOfLastOver);
      m.oversDone[bat] = static_cast<Int16>(over);
    }
  } else {
    m.ballsDone[bat] = 0;
    m.oversDone[bat] = static_cast<Int16>(n);
  }
}

}  // namespace

void simulateMatch(MatchContext& game, const RandomDraw& random) {
  MatchState& m = game.match();
  if (random() < Real{0.5}) std::swap(m.sideA, m.sideB);
  playInnings(game, random, m.sideA, m.sideB);
  playInnings(game, random, m.sideB, m.sideA);
}

}  // namespace kav
