#pragma once
// The scoring of a match: a ball booked, a dismissal, a new batsman, an over and an innings
// closed. The user's match books every ball through these after its screens have decided and
// shown it; the simulated match books each of its overs through the same calls, so both keep
// the batsmen's runs, the extras, the bowlers' figures, the score, the wickets and the over
// tally in one way.
#include <array>
#include <string>

#include "common/files/numbers.h"
#include "common/rules/random_draw.h"
#include "match/rules/match_state.h"

namespace kav {

constexpr int kAllOut = 10;

// --- the runs ---

// Runs off the bat and extras booked to the batting side `bat` against bowling slot `slot` of
// the fielding side `fld`: the runs to the batsman at `batsman` (a place 1..11; any other value
// credits nobody, as for a run out, whose completed runs the dismissal books), the extras to
// the team, the runs off the bat (never the extras) to the bowler, both to the score and to
// over `over` of the side's tally with `wickets`.
struct RunsBooked {
  int bat = 0;
  int fld = 0;
  int slot = 0;
  int batsman = 0;
  int runs = 0;
  int extras = 0;
  int over = 0;
  int wickets = 0;
};
void bookRuns(MatchState& m, const RunsBooked& ball);

// An over finished by bowling slot `slot` of side `fld`: one more over and, when no run came
// off the bat in it, a maiden (byes keep a maiden).
void bookBowlersOver(MatchState& m, int fld, int slot, bool maiden);
// A maiden of slot `slot` of side `fld` in an over the innings ended in, whose over is credited
// once its length is known.
void bookMaiden(MatchState& m, int fld, int slot);

// Whether the innings of `bat` is over: ten wickets down, or the side batting second past the
// first side's total.
bool inningsIsOver(const MatchState& m, int bat);

// --- a ball of the user's match ---

// The start of a ball: nothing decided yet, the striker at the ball is the man on strike, and he
// has faced one more ball.
void startBall(InningsState& in);

// The ball booked once its screens have decided it: runs off a fine edge behind the wicket may
// be byes (one draw, always taken; the last flight's direction `shotX`, `shotY` counts, even
// that of an earlier ball), then the runs and extras (a run out's runs are the dismissal's),
// the over's runs and wickets, the end of the innings, the bowler's over and maiden on the
// sixth ball, and the striker's four or six; the ball goes into the innings' ball-by-ball log.
void bookBall(MatchState& m, InningsState& in, int shotX, int shotY, const RandomDraw& random);

// The computer's batsmen change ends by the runs of the ball (the user's run).
void crossByRuns(InningsState& in);

// --- a dismissal ---

// How a batsman is out: the first part of the card ("lbw", "c. " + catcher, the caught and
// bowled mark, "run out", or empty for bowled) and the second ("b. " + bowler, or empty), and
// the place of the fielder credited with a catch (0 for none).
struct HowOut {
  std::string first;
  std::string second;
  int catchFielder = 0;
};

// Bowled or lbw once the striker is beaten: lbw on one draw of 0.3 or less.
HowOut bowledOrLbw(const std::string& bowlerName, const RandomDraw& random);

// Caught: the catcher drawn from the fielding side (one draw, always taken), unless the keeper
// (catcher 2) or the bowler himself (catcher 1, caught and bowled) held it.
HowOut caughtBy(const std::array<std::string, kPlaces>& fieldingNames, int bowlerSlot, int catcher,
                const RandomDraw& random);

// Run out.
HowOut runOut();

// The dismissal of `in.dismissed` booked: how out, one more wicket and its fall (the score with
// the runs of this ball), and for a run out the runs completed before it (byes when the ball
// went fine behind the wicket: one draw, always taken), otherwise the bowler's wicket.
void bookDismissal(MatchState& m, InningsState& in, const HowOut& how, bool runOut, int shotX, int shotY,
                   const RandomDraw& random);

// The simulated match's wicket: the striker "OUT" and the bowler's wicket.
void bookSimulatedWicket(MatchState& m, int bat, int fld, int slot, int striker);

// --- the batsmen ---

// The openers of a side whose batsmen come in team-sheet order: places 1 and 2, not out.
void openBatting(MatchState& m, InningsState& in);

// The user's openers, still to be chosen: place holders -1 (the striker's) and -2.
void awaitOpeners(InningsState& in);
// The first opener chosen, the other end's place holder is the next to be filled.
void crossAfterOpener(InningsState& in);

// Whether the player at `place` of side `bat` may still come in: he has not batted.
bool mayComeIn(const MatchState& m, int bat, int place);

// The user's new batsman: the player at batting position `position` takes the place of
// `replaced` (the man out, or the opener's place holder -1 or -2), is not out, and moves up the
// order to the next place to bat.
void bookNewBatsman(MatchState& m, InningsState& in, std::array<Int16, kPlaces>& order, int position,
                    int replaced);

// The next man of the team sheet comes in on strike after a wicket (the computer's man out is
// always the striker).
void sendInNextBatsman(MatchState& m, InningsState& in);

// --- the over and the innings ---

// The start of an innings of `battingSide`: the other side fields, the field and the risk level
// as at the start, the innings' counts cleared, no ball bowled yet.
void startInnings(const MatchState& m, InningsState& in, int battingSide);

// The start of an over: no runs and wickets in it yet.
void startOver(InningsState& in);

// The end of a completed over: the batsmen change ends and the over becomes the last one.
void closeOver(InningsState& in);

// The end of the innings of the user's match, once its cards were shown: an innings that ran
// its full length has no ball under way, and the overs and balls it lasted are recorded.
void closeInnings(MatchState& m, InningsState& in);

}  // namespace kav
