// The booking of balls, dismissals, batsmen, overs and innings, shared by the user's match and
// the simulated match.
#include "match/rules/scoring.h"

#include <utility>

#include "match/rules/ball_decisions.h"
#include "match/rules/ball_log.h"
#include "match/rules/batting_order.h"
#include "match/rules/delivery_odds.h"
#include "match/rules/innings_length.h"
#include "match/rules/match_context.h"

namespace kav {

namespace {

// Also the mark bookDismissal compares with to pad the entry by 12 spaces, so caughtBy must hand
// it on unchanged.
const std::string kCaughtAndBowled = "c &";
constexpr int kKeeperCatch = 2;
constexpr int kBowlerCatch = 1;

std::size_t at(int index) { return static_cast<std::size_t>(index); }
void addTo(Int16& field, int amount) { field = static_cast<Int16>(field + amount); }
bool isPlace(int place) { return place >= 1 && place <= kElevenSize; }
// A slot outside the table falls back to row 0 instead of indexing past the array.
int slotOrNone(int slot) { return slot >= 0 && slot < kBowlingSlots ? slot : 0; }

const std::string& nameAt(const std::array<std::string, kPlaces>& names, int place) {
  static const std::string none;
  return place >= 0 && place < kPlaces ? names[at(place)] : none;
}

}  // namespace

void bookRuns(MatchState& m, const RunsBooked& ball) {
  const auto bat = at(ball.bat);
  if (isPlace(ball.batsman)) addTo(m.batsmanRuns[bat][at(ball.batsman)], ball.runs);
  const int total = ball.runs + ball.extras;
  addTo(m.bowlerFigures[at(ball.fld)][at(slotOrNone(ball.slot))][kFigureRuns], ball.runs);
  addTo(m.score[bat], total);
  // Place 0 holds the side's extras, so `batsman` 0 above must credit nobody.
  addTo(m.batsmanRuns[bat][0], ball.extras);
  tallyOver(m.overTally[bat], ball.over, total, ball.wickets);
}

void bookBowlersOver(MatchState& m, int fld, int slot, bool maiden) {
  auto& figures = m.bowlerFigures[at(fld)][at(slotOrNone(slot))];
  addTo(figures[kFigureOvers], 1);
  if (maiden) addTo(figures[kFigureMaidens], 1);
}

void bookMaiden(MatchState& m, int fld, int slot) {
  addTo(m.bowlerFigures[at(fld)][at(slotOrNone(slot))][kFigureMaidens], 1);
}

bool inningsIsOver(const MatchState& m, int bat) {
  // The score test ignores `bat`, so it relies on side B not being ahead while side A bats. Level
  // scores do not end the innings.
  return m.score[at(m.sideB)] > m.score[at(m.sideA)] || m.wickets[at(bat)] >= kAllOut;
}

void startBall(InningsState& in) {
  in.extrasThisBall = 0;
  in.runsThisBall = 0;
  in.ballEvent = kNothingSpecial;
  in.strikerAtBall = in.striker;
  in.dismissed = in.striker;
  if (isPlace(in.strikerAtBall)) addTo(in.ballsFaced[at(in.strikerAtBall)], 1);
}

// For a wicket, bookDismissal has to come first: it reads the score without this ball, and the
// wicket it adds is what lets the tenth end the innings here. The byes are split off before
// anything is booked, so 2 runs turned into byes give the score 2, the striker and the bowler 0,
// and leave a maiden possible.
void bookBall(MatchState& m, InningsState& in, int shotX, int shotY, const RandomDraw& random) {
  if (byesOffTheEdge(shotX, shotY, in.ballEvent, random)) {
    in.extrasThisBall = in.runsThisBall;
    in.runsThisBall = 0;
  }
  const bool wicket = in.ballEvent == kBatsmanOut || in.ballEvent == kRunOut;
  RunsBooked ball;
  ball.bat = in.battingSide;
  ball.fld = in.fieldingSide;
  ball.slot = in.bowler;
  // A run out's runs go to the striker in bookDismissal; naming him here too would credit them
  // twice.
  ball.batsman = in.ballEvent == kRunOut ? 0 : in.strikerAtBall;
  ball.runs = in.runsThisBall;
  ball.extras = in.extrasThisBall;
  ball.over = in.over;
  ball.wickets = wicket ? 1 : 0;
  bookRuns(m, ball);
  addTo(in.overRuns, ball.runs + ball.extras);
  addTo(in.overBatRuns, ball.runs);
  recordBall(m, in);

  if (inningsIsOver(m, in.battingSide)) in.inningsOver = 1;
  // Balls count from 0, so 5 is the sixth. An innings ending on an earlier ball books no over
  // here.
  if (in.ball == 5) bookBowlersOver(m, in.fieldingSide, in.bowler, in.overBatRuns == 0);

  if (wicket) {
    addTo(in.overWickets, 1);
  } else {
    const auto striker = at(in.strikerAtBall >= 0 && in.strikerAtBall <= kElevenSize ? in.strikerAtBall : 0);
    // Byes have already been moved out of `runsThisBall`, so four byes are no four.
    if (in.runsThisBall == 4) addTo(in.fours[striker], 1);
    if (in.runsThisBall == 6) addTo(in.sixes[striker], 1);
  }
}

void crossByRuns(InningsState& in) {
  // Extras count too, since bookBall may have moved the runs there: 1 bye still changes the ends.
  if ((in.runsThisBall + in.extrasThisBall) % 2 == 1) std::swap(in.striker, in.nonStriker);
}

HowOut bowledOrLbw(const std::string& bowlerName, const RandomDraw& random) {
  HowOut how;
  how.second = "b. " + bowlerName;
  if (lbwNotBowled(random)) how.first = "lbw";
  return how;
}

HowOut caughtBy(const std::array<std::string, kPlaces>& fieldingNames, int bowlerSlot, int catcher,
                const RandomDraw& random) {
  HowOut how;
  const int bowlerPlace = placeOfSlot(bowlerSlot);
  const bool bowls = bowlerSlot >= 1 && bowlerSlot < kBowlingSlots && bowlerSlot != kWicketKeeperPlace;
  how.second = "b. " + (bowls ? nameAt(fieldingNames, bowlerPlace) : std::string());
  // Drawn before the catcher is looked at, so the sequence of draws is the same whoever held the
  // ball.
  int f = drawCatcherPlace(random, bowlerPlace);
  if (catcher == kKeeperCatch) f = kWicketKeeperPlace;
  if (catcher == kBowlerCatch) {
    how.first = kCaughtAndBowled;
    how.catchFielder = bowlerPlace;
  } else {
    how.first = "c. " + nameAt(fieldingNames, f);
    how.catchFielder = f;
  }
  return how;
}

HowOut runOut() {
  HowOut how;
  how.first = "run out";
  return how;
}

void bookDismissal(MatchState& m, InningsState& in, const HowOut& how, bool runOut, int shotX, int shotY,
                   const RandomDraw& random) {
  const auto bat = at(in.battingSide);
  if (how.catchFielder != 0) in.catchFielder = static_cast<Int16>(how.catchFielder);
  if (isPlace(in.dismissed)) {
    const auto out = at(in.dismissed);
    m.howOut[bat][out] = how.first == kCaughtAndBowled ? std::string(12, ' ') + kCaughtAndBowled : how.first;
    m.bowledBy[bat][out] = how.second;
  }
  addTo(m.wickets[bat], 1);
  if (m.wickets[bat] >= 1 && m.wickets[bat] <= kAllOut) {
    // The score does not hold this ball yet: 120 with 2 runs completed at the third wicket stores
    // 122 in entry 3. It is taken before the runs can turn into byes, which would drop them from
    // the sum.
    in.fallOfWickets[at(m.wickets[bat])] = static_cast<Int16>(m.score[bat] + in.runsThisBall);
  }

  if (runOut) {
    // The runs completed before the run out still count, unless they went fine behind the
    // wicket and are byes.
    if (runOutRunsAreByes(shotX, shotY, random)) {
      in.extrasThisBall = in.runsThisBall;
      in.runsThisBall = 0;
    }
    if (isPlace(in.strikerAtBall)) addTo(m.batsmanRuns[bat][at(in.strikerAtBall)], in.runsThisBall);
  } else if (in.bowler >= 1 && in.bowler < kBowlingSlots) {
    addTo(m.bowlerFigures[at(in.fieldingSide)][at(in.bowler)][kFigureWickets], 1);
  }
}

void bookSimulatedWicket(MatchState& m, int bat, int fld, int slot, int striker) {
  addTo(m.wickets[at(bat)], 1);
  addTo(m.bowlerFigures[at(fld)][at(slotOrNone(slot))][kFigureWickets], 1);
  if (isPlace(striker)) m.howOut[at(bat)][at(striker)] = "OUT";
}

void openBatting(MatchState& m, InningsState& in) {
  in.striker = 1;
  in.nonStriker = 2;
  auto& howOut = m.howOut[at(in.battingSide)];
  howOut[1] = "not out";
  howOut[2] = "not out";
}

void awaitOpeners(InningsState& in) {
  in.striker = -1;
  in.nonStriker = -2;
}

void crossAfterOpener(InningsState& in) { std::swap(in.striker, in.nonStriker); }

bool mayComeIn(const MatchState& m, int bat, int place) {
  if (!isPlace(place)) return false;
  // "not out" is an entry too, so a man at the crease is refused.
  return m.howOut[at(bat)][at(place)].empty() && m.bowledBy[at(bat)][at(place)].empty();
}

void bookNewBatsman(MatchState& m, InningsState& in, std::array<Int16, kPlaces>& order, int position,
                    int replaced) {
  const auto bat = at(in.battingSide);
  // Read before the order is shifted, which may put another player at this position.
  const Int16 player = order[at(position)];
  if (in.striker == replaced) in.striker = player;
  else in.nonStriker = player;
  m.howOut[bat][at(player)] = "not out";

  // He moves up to the next place to bat: after the wickets fallen and the man still in, or
  // first or second for the openers.
  const int wickets = m.wickets[bat];
  // With 3 wickets down this is 4: 3 men out and 1 still batting. With none down, the first opener
  // has 0 before him and the second 1. The wicket must be booked by now.
  const int alreadyIn = wickets > 0 ? wickets + 1 : (replaced == -2 ? 1 : 0);
  shiftBattingOrder(order, position, alreadyIn);
  in.ballEvent = kNothingSpecial;
}

void sendInNextBatsman(MatchState& m, InningsState& in) {
  const auto bat = at(in.battingSide);
  // Counts on the wicket being booked already: after the first, 1 + 2 sends in place 3. After the
  // tenth the result is 12, which is no place, and no entry is written.
  in.striker = static_cast<Int16>(m.wickets[bat] + 2);
  if (isPlace(in.striker)) m.howOut[bat][at(in.striker)] = "not out";
}

// Leaves `overBatRuns` alone, so startOver must run before the first ball or the maiden test sees
// the old sum.
void startInnings(const MatchState& m, InningsState& in, int battingSide) {
  in.battingSide = static_cast<Int16>(battingSide);
  in.fieldingSide = battingSide == m.sideA ? m.sideB : m.sideA;
  in.fieldSetting = 0;
  in.requiredRate = 0;
  in.over = 0;
  in.riskLevel = kRiskAuto;
  in.inningsClosed = 0;
  in.lastManOut = 0;
  in.inningsOver = 0;
  in.overWickets = 0;
  in.overRuns = 0;
  in.ballsFaced.fill(0);
  in.fours.fill(0);
  in.sixes.fill(0);
  in.fallOfWickets.fill(0);
  in.ball = 7;
}

void startOver(InningsState& in) {
  in.overRuns = 0;
  in.overBatRuns = 0;
  in.overWickets = 0;
}

void closeOver(InningsState& in) {
  // This comes on top of crossByRuns: a single off the last ball swaps twice and keeps the scorer
  // on strike. The copies below need the over's counts, so startOver comes after.
  std::swap(in.striker, in.nonStriker);
  in.lastOverWickets = in.overWickets;
  in.lastOverRuns = in.overRuns;
}

void closeInnings(MatchState& m, InningsState& in) {
  // Set before inningsLength reads it; otherwise the last ball would still look under way.
  if (in.inningsOver == 0) in.ball = -1;
  const InningsLength length = inningsLength(in.over, in.ball, in.inningsOver);
  const auto bat = at(in.battingSide);
  m.oversDone[bat] = static_cast<Int16>(length.oversDone);
  m.ballsDone[bat] = static_cast<Int16>(length.ballsDone);
}

}  // namespace kav
