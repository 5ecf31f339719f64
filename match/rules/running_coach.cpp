/*
 * Records one ball of running and replays it in steps to judge what was on offer. noteBallBowled
 * wipes the record, so it comes before the other notes, which stamp the key, the chase and the
 * throw with the ball's current step. The replays send that record through stepRunners, either
 * with given keys to find the batsman's ground at the throw, or with both choices at each step to
 * find the most runs. coachLines turns the result into advice, tallyBall adds it to the innings,
 * and oneThingToDo picks its advice from those sums.
 */
#include "match/rules/running_coach.h"

#include <algorithm>
#include <vector>

#include "match/rules/delivery_odds.h"

namespace kav {

namespace {

constexpr int kAtStrikersCrease = 195;
constexpr int kAtFarCrease = 140;
constexpr int kInsideFarCrease = 156;
constexpr int kGroundCap = 32767;  // the match counts the steps in a 16-bit number

bool keyReadableAt(const BallRunning& ball, int step) { return step <= ball.lastReadable; }

// A run under way when the ball is over is finished, as the match finishes it.
void finishRun(Runners& r) {
  if (r.running && r.runs < kMostRunsOfABall) ++r.runs;
  r.running = false;
}

std::string plural(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string fit(std::string line) {
  if (line.size() > kCoachLineWidth) line.resize(kCoachLineWidth);
  return line;
}

}  // namespace

void noteBallBowled(BallRunning& ball, int groundAtStart) {
  ball = BallRunning{};
  ball.groundAtStart = groundAtStart;
}

void noteRunKey(BallRunning& ball) {
  // Only the first eight keys fit; later ones are dropped and `keys` stays at 8, which keeps the
  // span built from it inside the array.
  if (ball.keys < static_cast<int>(ball.keySteps.size())) ball.keySteps[static_cast<std::size_t>(ball.keys++)] = ball.step;
}

void noteChase(BallRunning& ball, int nearestDistance, int chaseSteps) {
  ball.nearestDistance = nearestDistance;
  ball.chaseSteps = chaseSteps;
  ball.chaseKnownAt = ball.step;
}

void noteThrowArrives(BallRunning& ball, int groundAtArrival, bool missed, bool runOut) {
  ball.arrival = ball.step;
  ball.groundAtArrival = groundAtArrival;
  ball.throwMissed = missed;
  ball.runOut = runOut;
  // Set even when he was given out, so coachLines looks at `runOut` first.
  ball.closeCall = !missed && (groundAtArrival == 2 || groundAtArrival == 3);
}

// Setting off at step 1 moves y from 195 to 190; step 8 reaches 155, steps 9 to 12 count ground 1
// to 4, and step 12 books the run at 140 and puts y back to 195. The ground is judged on y before
// the move, so the step that leaves the crease still counts and the next one resets it to 0.
void stepRunners(Runners& r, bool keyReadable, bool keyIsR) {
  if (r.y < kInsideFarCrease || r.y == kAtStrikersCrease) {
    r.ground = std::min(r.ground + 1, kGroundCap);
  } else {
    r.ground = 0;
  }
  // Away from the crease the key is ignored, so a run once begun goes on to the far end.
  if (r.y == kAtStrikersCrease && keyReadable) r.running = keyIsR;
  if (!r.running) return;
  if (r.y == kAtFarCrease) {
    if (r.runs < kMostRunsOfABall) ++r.runs;
    r.y = kAtStrikersCrease;
    r.running = false;
  } else {
    r.y -= 5;
  }
}

namespace {

Runners runnersAtArrival(const BallRunning& ball, std::span<const int> keySteps) {
  Runners r;
  r.ground = std::min(ball.groundAtStart, kGroundCap);
  for (int step = 1; step <= ball.arrival; ++step) {
    const bool pressed = std::find(keySteps.begin(), keySteps.end(), step) != keySteps.end();
    stepRunners(r, keyReadableAt(ball, step), pressed);
  }
  return r;
}

}  // namespace

int groundWhenThrowArrives(const BallRunning& ball, std::span<const int> keySteps) {
  if (ball.arrival < 0) return -1;
  return runnersAtArrival(ball, keySteps).ground;
}

int stepsShortWhenThrowArrives(const BallRunning& ball) {
  if (ball.arrival < 0) return 0;
  const Runners r = runnersAtArrival(ball, std::span(ball.keySteps.data(), static_cast<std::size_t>(ball.keys)));
  if (r.ground > 0) return 0;
  // At y 170 this gives 14 / 5 + 1 = 3, the moves to 165, 160 and 155.
  return (r.y - kInsideFarCrease) / 5 + 1;
}

// Asks with a draw of 0, which covers all draws only while 0 is the draw harshest on the batsman.
bool safeWhateverTheDraw(int groundAtArrival) { return !runOutOnArrival(groundAtArrival, 0.0f); }

int runsThere(const BallRunning& ball) {
  // Every way of pressing R at the crease, step by step, the batsmen's positions merged: the
  // most runs of those still standing when the ball is over.
  const int end = ball.arrival >= 0 ? ball.arrival : ball.lastReadable;
  std::vector<Runners> states{Runners{kAtStrikersCrease, std::min(ball.groundAtStart, kGroundCap), false, 0}};
  for (int step = 1; step <= end; ++step) {
    std::vector<Runners> next;
    for (const Runners& before : states) {
      for (bool press : {false, true}) {
        Runners r = before;
        stepRunners(r, keyReadableAt(ball, step), press);
        // Without merging, the states would double at each step. Grounds of 6 and more count as
        // one, since four steps in are already enough to be safe.
        const bool seen = std::any_of(next.begin(), next.end(), [&](const Runners& o) {
          return o.y == r.y && o.running == r.running && o.runs == r.runs && std::min(o.ground, 6) == std::min(r.ground, 6);
        });
        if (!seen) next.push_back(r);
      }
    }
    states = std::move(next);
  }
  // With a throw the runs there are those completed before it comes in, the batsman safe in
  // his ground whatever the umpire's draw; without one, the run under way is finished too.
  int best = 0;
  for (Runners r : states) {
    if (ball.arrival >= 0 && (r.running || !safeWhateverTheDraw(r.ground))) continue;
    if (ball.arrival < 0) finishRun(r);
    best = std::max(best, r.runs);
  }
  return best;
}

std::array<std::string, 3> coachLines(const BallRunning& ball) {
  const int there = runsThere(ball);
  std::array<std::string, 3> lines;
  std::string first = "Coach: ";
  first += there == 0 ? std::string("no run was there.") : plural(there, "run") + (there == 1 ? " was" : " were") + " there.";
  if (ball.arrival >= 0) first += " Throw in after " + plural(ball.arrival, "step") + ".";
  else first += " No throw reached the stumps.";
  lines[0] = fit(first);
  lines[1] = fit("A run takes 12. Fielder " + std::to_string(ball.nearestDistance) + " away: " +
                 plural(ball.chaseSteps, "step") + "; throw " + std::to_string(ball.throwSteps) + ".");

  std::string you;
  if (ball.keys == 0) {
    you = there > 0 ? "You did not run: next time set off at the shot." : "Right to stay: a run here is a run-out.";
  } else if (ball.runOut) {
    // Zero here means he was in his ground and the draw went against him.
    const int shortBy = stepsShortWhenThrowArrives(ball);
    you = shortBy > 0 ? "Run out, " + plural(shortBy, "step") + " short of your ground."
                      : "Run out on the umpire's call, in by " + plural(ball.groundAtArrival, "step") + ".";
    you += " Go 11 steps before the throw.";
  } else if (ball.throwMissed && ball.runs > there) {
    you = "The throw missed the stumps: " + plural(ball.runs - there, "run") + " of luck.";
  } else if (ball.closeCall) {
    you = "In by only " + plural(ball.groundAtArrival, "step") + ": a close call. Go sooner or not at all.";
  } else {
    you = "You ran " + std::to_string(ball.runs);
    if (ball.groundAtArrival >= 0) you += ", in your ground by " + plural(ball.groundAtArrival, "step");
    you += ".";
    if (ball.runs < there) you += " " + std::to_string(there - ball.runs) + " more there.";
  }
  lines[2] = fit(you);
  return lines;
}

void tallyBall(NetsTally& tally, const BallRunning& ball) {
  if (!ball.intoField) return;
  const int there = runsThere(ball);
  ++tally.ballsIntoField;
  tally.runsThere += there;
  // A run out's completed runs are left out here, while what was there still counts in
  // `runsThere`, so the share taken falls.
  if (!ball.runOut) tally.runsByRunning += ball.runs;
  if (ball.runOut) ++tally.runOuts;
  if (ball.closeCall) ++tally.closeCalls;
  if (there > 0 && ball.keys == 0) ++tally.runsLeft;
}

std::array<std::string, 2> oneThingToDo(const NetsTally& tally) {
  if (tally.runOuts > 0) {
    return {"Run only when the throw is 11 or more steps away", "when you set off: nearer than 8 is a run-out."};
  }
  if (tally.closeCalls > 0) {
    return {"8 to 10 steps before the throw is a close call:", "set off at the shot, or stay."};
  }
  // Tests for under three quarters of the runs there, in whole numbers: 2 of 4 gives 8 < 12 and
  // the advice to run more, 3 of 4 gives 12 < 12 and praise. With no runs there it is 0 < 0,
  // praise as well.
  if (tally.runsByRunning * 4 < tally.runsThere * 3) {
    return {"Run more: " + plural(tally.runsThere, "run") + (tally.runsThere == 1 ? " was" : " were") +
                " there, you ran " + std::to_string(tally.runsByRunning) + ".",
            "Set off at the shot when the fielder is far."};
  }
  return {"Keep it up: you took the runs that were there", "and gave no run-out away."};
}

}  // namespace kav
