#pragma once
// The user's match for the tests and the benchmarks: standing answers of a key script that
// reply to every prompt of a whole match as it comes, and a run's state made ready for the
// first fixture of the England series with the user's team (England) in it.
#include <string>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav::test {

struct AnswerPolicy {
  char toss = 'b';                      // the answer to "bat/field first (b/f)?"
  std::string running = "R";            // the keys typed in turn while "Catch It!" shows
  std::string firstOpener = "1";        // the number typed for the first opener
  std::string bowlers = "1 2 3 4 5 6";  // the keys typed in turn at the bowler prompt
  // Types nothing the batsmen could read before the shot: where "Press 'R' To Run" is the only
  // prompt (the keys are discarded just after it is shown, and the last empty look would
  // otherwise leave an "x" waiting for the first look at the crease) the answer is F9, which
  // the caller must take with an enabled trap that does nothing. The waits of a ball with the
  // text still shown are answered by their own messages.
  bool quietBeforeTheShot = false;
  // The text whose showing ends the block, so that the script goes on with its own tokens
  // (empty: the block never ends).
  std::string until;
};

// An <answer> block for a whole match. Tried in this order at every look at an empty keyboard:
// the toss, the bowler, the new batsman (positions 2..11 after the first opener), the field and
// strategy screens left as they are, the computer's new batsman, the end of an innings, every
// "Press 'C'", the running keys while a shot is in the field, and "x" for any other wait.
std::string standingAnswers(const AnswerPolicy& policy = {});

// After makeTournamentState: the constant tables, the squads' condition drawn from a generator
// seeded with the services' starting seed, the England series set up with fixture 0 as the match
// (sideA, sideB), the tournament menu's hook drawing only the menu's frame, and the arrow traps
// moving the highlight of whichever list is shown. Returns the generator's draws where the
// squads left them, for the match, as the program body hands its draws on.
RandomDraw prepareUserMatch(TournamentState& t, ScreenServices& s);

// A batsman who runs exactly one run on every shot into the field: a headless backend that
// presses R once while the ball of a shot into the field is in the air, so that the key is
// waiting when the batsmen next look up at their crease. The key script then types only keys
// that do not run (its running keys "x").
class OneRunBackend : public HeadlessBackend {
 public:
  const TournamentState* state = nullptr;
  int minFlightSteps = 0;  // runs only on shots that fly at least this many steps
  bool fullFlightsOnly = false;  // runs only when the ball reaches the last step of its flight,
                                 // that is when no fielder stopped it on the way
  int runsPressed = 0;
  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override;

 private:
  int ballId_ = -1;
  int lastFlightStep_ = -1;
  bool pressed_ = false;
};

}  // namespace kav::test
