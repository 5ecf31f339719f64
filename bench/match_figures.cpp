// 200 seeded user matches with the default answers (bat on winning the toss, the bowlers in
// turn, the batsmen in order, one run tried on every shot into the field): the figures of the
// first and second innings, wickets, the share of sides bowled out, run-outs and ties.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/screen/screen_services.h"
#include "tournament/play_fixture.h"
#include "tests/support/match_fixture.h"
#include "tests/support/tournament_fixture.h"

namespace {

struct Figures {
  std::vector<double> runs;
  std::vector<double> wickets;
  std::vector<double> balls;
  int allOut = 0;
  int runOuts = 0;
  int caught = 0;
  int bowledOrLbw = 0;
  void add(const kav::MatchState& match, int team) {
    const auto ti = static_cast<std::size_t>(team);
    runs.push_back(match.score[ti]);
    wickets.push_back(match.wickets[ti]);
    balls.push_back(6 * match.oversDone[ti] + match.ballsDone[ti]);
    if (match.wickets[ti] == 10) ++allOut;
    for (std::size_t p = 1; p < match.howOut[ti].size(); ++p) {
      const std::string& how = match.howOut[ti][p];
      if (how == "run out") ++runOuts;
      else if (how.find("c") != std::string::npos && how != "not out") ++caught;
      else if (how.empty() ? !match.bowledBy[ti][p].empty() : how == "lbw") ++bowledOrLbw;
    }
  }
};

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double spread(const std::vector<double>& v) {
  const double m = mean(v);
  double sum = 0;
  for (double x : v) sum += (x - m) * (x - m);
  return v.size() < 2 ? 0 : std::sqrt(sum / static_cast<double>(v.size() - 1));
}

void print(const char* what, const Figures& f) {
  double low = 1e9, high = -1e9;
  for (double x : f.runs) {
    low = std::min(low, x);
    high = std::max(high, x);
  }
  const double innings = static_cast<double>(f.runs.size() > 0 ? f.runs.size() : 1);
  std::printf("%-22s %3zu inns | runs mean %6.1f  sd %5.1f  min %4.0f  max %4.0f | balls %5.1f | wickets %4.1f"
              " (b/lbw %3.1f c %3.1f ro %3.1f) | all out %5.1f %%\n",
              what, f.runs.size(), mean(f.runs), spread(f.runs), low, high, mean(f.balls), mean(f.wickets),
              f.bowledOrLbw / innings, f.caught / innings, f.runOuts / innings, 100.0 * f.allOut / innings);
}

int shortestFlightRun(const std::string& running, int shortest) {
  return running == "long" ? 9 : (running == "none" ? 99 : shortest);
}

}  // namespace

// The user's running: "every" shot into the field, only "long" ones (9 steps of flight or
// more), only those no fielder stopped ("full": the ball reached the end of its flight), or
// "none". A third argument sets the shortest flight run on in the modes "every" and "full".
int main(int argc, char** argv) {
  const int matches = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::string running = argc > 2 ? argv[2] : "every";
  const int shortest = argc > 3 ? std::atoi(argv[3]) : 0;  // "every" and "full": the shortest flight run on
  Figures first, second, userBatting, computerBatting, userFirst, computerFirst;
  int ties = 0, userWins = 0, userBattedFirst = 0;
  for (int seed = 1; seed <= matches; ++seed) {
    kav::TournamentState t = kav::test::makeTournamentState({1, 1, 3});
    kav::HarnessSettings settings;
    kav::test::AnswerPolicy policy;
    policy.running = "x";  // the backend runs the one run
    policy.quietBeforeTheShot = true;
    settings.scriptText = kav::test::standingAnswers(policy);
    auto backend = std::make_unique<kav::test::OneRunBackend>();
    backend->state = &t;
    backend->minFlightSteps = shortestFlightRun(running, shortest);
    backend->fullFlightsOnly = running == "full";
    settings.seed = seed;
    kav::ScreenServices s(std::move(backend), settings);
    s.setScreenMode(kav::ScreenMode::Graphics);
    const kav::RandomDraw random = kav::test::prepareUserMatch(t, s);
    s.setKeyTrap(kav::TrapKey::F9, [] {});  // the answers' "nothing typed"
    s.enableKeyTrap(kav::TrapKey::F9, true);
    try {
      kav::playFixture(s, t, random, 12);
    } catch (const kav::ProgramExit& e) {
      std::printf("seed %d ended with %d\n", seed, e.code);
      continue;
    }
    first.add(t.match, t.match.sideA);
    second.add(t.match, t.match.sideB);
    const int user = t.userTeam;
    const int other = t.match.sideA == user ? t.match.sideB : t.match.sideA;
    userBatting.add(t.match, user);
    computerBatting.add(t.match, other);
    if (t.match.sideA == user) ++userBattedFirst;
    (t.match.sideA == user ? userFirst : computerFirst).add(t.match, t.match.sideA);
    if (t.match.drawn != 0) ++ties;
    if (t.match.drawn == 0 && t.match.winner == user) ++userWins;
  }
  const int played = static_cast<int>(first.runs.size());
  std::printf("%d matches of 50 overs, England (level 3) against India, seeds 1..%d, one run on %s shot into the field"
              " (flights of %d steps or more)\n",
              played, matches, running == "every" ? "every"
              : running == "long" ? "every long"
              : running == "full" ? "every unstopped"
                                  : "no",
              shortestFlightRun(running, shortest));
  print("first innings", first);
  print("second innings", second);
  print("user's team batting", userBatting);
  print("computer batting", computerBatting);
  print("user's team first", userFirst);
  print("computer first", computerFirst);
  std::printf("ties %d (%.1f %%), user's team won %d, batted first %d\n", ties, 100.0 * ties / played, userWins,
              userBattedFirst);
  return 0;
}
