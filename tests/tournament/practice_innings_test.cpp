// The practice innings played whole, in this process, by scripted players at the keyboard: the
// coach's account of every ball into the field against what the match's running decided, and
// what following the coach is worth against ignoring him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"
#include "launcher/squad_file_name.h"
#include "common/files/data_files.h"
#include "match/rules/delivery_odds.h"
#include "match/rules/running_coach.h"
#include "match/user_match.h"
#include "match/rules/match_state.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/game_directory.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"
#include "tournament/practice_innings.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

enum class Player {
  Follower,  // sets off when the coach's rule says a run is there, as far as he can see it
  OneRun,    // presses R once at every shot, as the newcomer who found no coach did
  Never,     // never runs
};

// What the player sees of a ball into the field and counts from it: the ball's path on the
// screen, stopped at the first fielder it runs at; the fielder nearest to where it stops, the
// steps he has to run and the throw's length from there; and the quickest gather, one step. The
// running steps until the throw reaches the stumps follow as the coach counts them.
int estimatedArrival(const BallAnimation& in, const FieldPlacing& placing) {
  int x = 404;
  int y = 195;
  int end = in.flightSteps;
  const auto cell = [](int pixel) { return static_cast<int>(std::lround(pixel / 15.0)); };
  for (int q = 0; q <= in.flightSteps; ++q) {
    x += in.stepX;
    y -= in.stepY;
    bool stopped = false;
    for (int f = 0; f <= 10 && !stopped; ++f) {
      const int fx = f == 0 ? 28 : cell(placing.positions[static_cast<std::size_t>(f)].x);
      const int fy = f == 0 ? 10 : cell(placing.positions[static_cast<std::size_t>(f)].y);
      stopped = fx == cell(x) && fy == cell(y);
    }
    if (stopped) {
      end = q;
      break;
    }
  }
  int flightRunningSteps = 0;
  for (int q = 0; q <= end; ++q) flightRunningSteps += q % 3 == 0 && q > 4 ? 1 : 0;
  double nearest = 600;
  for (int v = 0; v <= 10; ++v) {
    const ScreenPoint& at = placing.positions[static_cast<std::size_t>(v)];
    nearest = std::min(nearest, std::hypot(at.x - x, (v == 0 ? 145 : at.y) - y));
  }
  const int chase = static_cast<int>(std::lround(std::round(nearest) / 5));
  const int throwEnd = y > 170 ? 0 : 65;
  const int throwSteps = static_cast<int>(std::lround(std::hypot(x - 407, throwEnd + y - 202) / 5));
  if (throwSteps == 0) return 1000;  // no throw reaches the stumps
  const int throwRunningSteps = throwSteps >= 2 ? (throwSteps - 2) / 4 + 1 : 0;
  return flightRunningSteps + 1 + 2 + chase + 1 + 2 + throwRunningSteps;
}

// The player's keys at the crease.
class PlayerBackend : public HeadlessBackend {
 public:
  Player player = Player::Follower;
  NetsCoach* coach = nullptr;
  const MatchData* data = nullptr;
  int pressedAtStep = -1;
  int pressed = 0;  // R pressed on this ball
  int ballSeen = -1;
  int flightStepAtBall = -1;
  bool inTheAir = false;  // this ball's shot has left the bat

  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (coach == nullptr || coach->innings == nullptr) return;
    const InningsState& in = *coach->innings;
    const BallAnimation& shown = *coach->animation;
    const BallRunning& ball = coach->ball;
    const int thisBall = in.over * 6 + in.ball;
    if (thisBall != ballSeen) {
      ballSeen = thisBall;
      pressedAtStep = -1;
      pressed = 0;
      flightStepAtBall = shown.flightStep;
      inTheAir = false;
    }
    inTheAir = inTheAir || shown.flightStep != flightStepAtBall;
    // Only a ball into the field once it is under way, at the crease; one R at a time, each
    // pressed once the one before has been read.
    if (!inTheAir || shown.flightSteps > 14 || in.replayPass != FlightPass::First) return;
    if (shown.batsmanY != 195 || pressedAtStep == ball.step || pressed != ball.keys) return;
    bool press = false;
    if (player == Player::Never) {
      return;
    } else if (player == Player::OneRun) {
      press = pressed == 0;
    } else if (shown.throwStep < 0 && in.runsThisBall < kMostRunsOfABall) {
      // The key is read at this step or the next: he counts from the next.
      const int setOffAt = ball.step + 1;
      press = estimatedArrival(shown, data->fieldPlacings[static_cast<std::size_t>(in.fieldSetting)]) - setOffAt >=
              kStepsOfARun - 1;
    }
    if (!press) return;
    KeyEvent r;
    r.code = KeyCode::Char;
    r.ch = 'R';
    keys.push_back(r);
    pressedAtStep = ball.step;
    ++pressed;
  }
};

// Every wait of the innings answered by its own text; with none of them on the screen (a ball
// in play) nothing is typed, so that the batsmen read no key but the player's.
const std::string kAnswers = test::practiceAnswers("Press 'C' to continue...", 100000000) + "C\n";

struct Innings {
  std::vector<BallRunning> balls;
  int runs = 0;
  int overs = 0;
  int exitCode = -1;
};

Innings playInnings(const fs::path& dir, Player player, int overs, std::int64_t seed) {
  Innings result;
  test::inDirectory(dir, [&] {
    Teams teams{};
    ASSERT_TRUE(loadTeamList(teams).ok());
    NetsRequest request;
    request.overs = overs;
    for (std::size_t i = 0; i < teams.size(); ++i) request.squadFiles[i] = squadFileName(teams[i].teamName).value_or("");
    auto backend = std::make_unique<PlayerBackend>();
    PlayerBackend* keys = backend.get();
    HarnessSettings settings;
    settings.scriptText = kAnswers;
    settings.seed = seed;
    ScreenServices s(std::move(backend), settings);
    NetsCoach coach;
    MatchData data;
    ASSERT_TRUE(loadMatchData(data, teams).ok());
    keys->data = &data;
    keys->coach = &coach;
    keys->player = player;
    coach.ballDone = [&](const BallRunning& ball) { result.balls.push_back(ball); };
    result.exitCode = test::runScreen([&] { runPracticeInnings(s, request, coach); });
    // The summary's second line: "TEAM  RUNS for WICKETS off BALLS balls".
    const std::string line = test::screenLine(s, 6);
    const std::size_t at = line.find_first_of("0123456789");
    if (at != std::string::npos) result.runs = std::stoi(line.substr(at));
    result.overs = overs;
  });
  return result;
}

TEST(PracticeInnings, TheCoachsAccountOfEveryBallIsWhatTheMatchsRunningDecided) {
  const fs::path dir = test::makeGameDirectory("practice-coach");
  int balls = 0, arrivals = 0, runOuts = 0, closeCalls = 0, safe = 0;
  for (std::int64_t seed = 1; seed <= 200; ++seed) {
    const Innings innings = playInnings(dir, seed % 2 == 0 ? Player::Follower : Player::OneRun, 5, seed);
    ASSERT_EQ(innings.exitCode, kExitNormal) << "seed " << seed;
    for (const BallRunning& ball : innings.balls) {
      ++balls;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", ball into the field " + std::to_string(balls));
      const std::span<const int> keys(ball.keySteps.data(), static_cast<std::size_t>(ball.keys));
      // The coach plays the ball's steps again: the batsman stood where the match had him.
      EXPECT_EQ(groundWhenThrowArrives(ball, keys), ball.arrival < 0 ? -1 : ball.groundAtArrival);
      const int there = runsThere(ball);
      EXPECT_GE(there, 0);
      EXPECT_LE(there, kMostRunsOfABall);
      if (ball.arrival < 0 || ball.throwMissed) continue;
      ++arrivals;
      // Where the verdict takes no draw, the coach's is the match's.
      if (ball.groundAtArrival != 2 && ball.groundAtArrival != 3) {
        EXPECT_EQ(ball.runOut, !safeWhateverTheDraw(ball.groundAtArrival)) << ball.groundAtArrival << " steps in";
      } else {
        ++closeCalls;
        EXPECT_TRUE(ball.closeCall);
      }
      runOuts += ball.runOut ? 1 : 0;
      // A batsman the coach calls safe was never run out, and made no more runs than were
      // there unless he set off as the throw came in (a run the throw can no longer stop).
      if (safeWhateverTheDraw(ball.groundAtArrival)) {
        ++safe;
        EXPECT_FALSE(ball.runOut);
      }
    }
  }
  std::cout << balls << " balls into the field, " << arrivals << " throws that hit, " << runOuts << " run-outs, "
            << closeCalls << " close calls, " << safe << " safe\n";
  // The innings gave every kind of ball.
  EXPECT_GT(balls, 1500);
  EXPECT_GT(runOuts, 20);
  EXPECT_GT(closeCalls, 50);
  EXPECT_GT(safe, 800);
}

// Whole innings of 50 overs: a player who follows the coach's rule scores as the careful runner
// of the match's model does (116 to 126 runs a side; 80 % of that is about 100), one who
// presses R once at every shot far less, one who never runs least.
TEST(PracticeInnings, FollowingTheCoachScoresAsACarefulRunnerAndIgnoringHimFarLess) {
  const fs::path dir = test::makeGameDirectory("practice-runs");
  constexpr int kInnings = 12;
  struct Figures {
    Player player;
    const char* name;
    double runs = 0;
    int runOuts = 0;
  } figures[] = {{Player::Follower, "follows the coach"}, {Player::OneRun, "presses R once a shot"},
                 {Player::Never, "never runs"}};
  for (Figures& f : figures) {
    for (std::int64_t seed = 1; seed <= kInnings; ++seed) {
      const Innings innings = playInnings(dir, f.player, 50, 1000 + seed);
      ASSERT_EQ(innings.exitCode, kExitNormal) << f.name << ", seed " << seed;
      f.runs += innings.runs;
      for (const BallRunning& ball : innings.balls) {
        f.runOuts += ball.runOut ? 1 : 0;
      }
    }
    f.runs /= kInnings;
    std::cout << "A player who " << f.name << ": " << f.runs << " runs an innings, " << f.runOuts << " run-outs in "
              << kInnings << " innings\n";
  }
  EXPECT_GE(figures[0].runs, 100.0) << "80 % of the careful runner's 116 to 126";
  EXPECT_LT(figures[1].runs, 0.75 * figures[0].runs);
  EXPECT_LT(figures[2].runs, figures[0].runs);
}

}  // namespace
}  // namespace kav
