#pragma once
// The coach of the practice innings: what a ball into the field offered the batsmen and what
// they made of it, in running steps. The match records the ball as it is played (the steps the
// batsmen take, the steps at which an R was read at the crease, the nearest fielder, the throw,
// the steps the batsman had been in his ground when the throw came in); the coach plays the
// same steps again with the match's own step rule and the match's own run-out verdict to say
// how many runs were there, and by how much a batsman made or missed his ground.
//
// The rule in one sentence: a run is there when the batsmen set off at least eleven running
// steps before the throw reaches the stumps (a run takes twelve, and a batsman in his ground
// for four steps or more is never given out); setting off eight to ten steps before it is a
// close call, and later than that (but before it arrives) a run-out.
#include <array>
#include <functional>
#include <span>
#include <string>

namespace kav {

struct InningsState;
struct BallAnimation;

inline constexpr int kStepsOfARun = 12;
inline constexpr int kMostRunsOfABall = 4;

// One ball of the user's batting, as the match plays it.
struct BallRunning {
  bool intoField = false;    // the ball went into the field and was not caught
  int step = 0;              // running steps taken so far on this ball
  int groundAtStart = 0;     // the batsman's steps in his ground when the ball was bowled
  std::array<int, 8> keySteps{};  // the steps at which an R was read at the crease
  int keys = 0;
  int lastReadable = 0;      // the last step at which a key at the crease was still read
  int nearestDistance = 0;   // pixels from the ball to the nearest fielder
  int chaseSteps = 0;
  int chaseKnownAt = -1;     // the step after which the nearest fielder set off
  int gatherSteps = 0;
  int throwSteps = 0;
  int arrival = -1;          // steps taken when the throw reached the stumps; -1 it never did
  int groundAtArrival = -1;  // the batsman's steps in his ground then
  bool throwMissed = false;
  bool runOut = false;
  bool closeCall = false;    // 2 or 3 steps in: given in or out on the umpire's draw
  int runs = 0;              // runs run on the ball (before byes)
};

// The practice innings' tally for the summary.
struct NetsTally {
  int ballsIntoField = 0;
  int runsByRunning = 0;
  int runsThere = 0;
  int runOuts = 0;
  int closeCalls = 0;
  int runsLeft = 0;     // balls with a run there on which the batsmen did not set off
};

// The coach's part of the match context: the ball being played and the innings so far.
struct NetsCoach {
  BallRunning ball;
  NetsTally tally;
  const InningsState* innings = nullptr;      // the innings being played, for whoever watches it
  const BallAnimation* animation = nullptr;   // and the ball as the match screen shows it
  std::function<void(const BallRunning&)> ballDone;  // told of every ball into the field (may be empty)
};

// What the match notes as the ball is played.
void noteBallBowled(BallRunning& ball, int groundAtStart);
void noteRunKey(BallRunning& ball);  // an R read at the crease on the step just taken
void noteChase(BallRunning& ball, int nearestDistance, int chaseSteps);
void noteThrowArrives(BallRunning& ball, int groundAtArrival, bool missed, bool runOut);

// The batsmen as the running steps move them: the match's step rule (the ground counted first,
// then a key read at the crease while it is still read, then five pixels a step with the run
// counted at the far crease, at most four on a ball).
struct Runners {
  int y = 195;
  int ground = 0;
  bool running = false;
  int runs = 0;
};
void stepRunners(Runners& r, bool keyReadable, bool keyIsR);

// The batsman's steps in his ground when the throw reaches the stumps, had an R been read at
// each of `keySteps` (and nothing else); the ball's own arrival, or -1 when it never arrives.
int groundWhenThrowArrives(const BallRunning& ball, std::span<const int> keySteps);

// How many running steps the batsman still had to go to his ground when the throw came in and
// ran him out (0 when he was in it).
int stepsShortWhenThrowArrives(const BallRunning& ball);

// Whether a batsman that many steps in his ground is not out whatever the umpire's draw: the
// match's own verdict on a throw that hits.
bool safeWhateverTheDraw(int groundAtArrival);

// The most runs the ball offered: the best the batsmen could have run, every R read at the
// crease while it is read, each run completed before the throw comes in and the batsman then
// safe whatever the umpire's draw (without a throw, the run under way finished too).
int runsThere(const BallRunning& ball);

// What the coach says after the ball, three lines of at most 56 characters.
inline constexpr std::size_t kCoachLineWidth = 56;
std::array<std::string, 3> coachLines(const BallRunning& ball);

// The ball added to the innings' tally.
void tallyBall(NetsTally& tally, const BallRunning& ball);

// The one thing to do differently, from the innings' tally: two lines of at most 56 characters.
std::array<std::string, 2> oneThingToDo(const NetsTally& tally);

}  // namespace kav
