// The user's match played whole, in-process and headless, with a key script whose standing
// answers reply to every prompt as it comes: batting first and fielding first, running with R
// into run-outs and close calls, and the screens a player sees on the way (head-to-head after
// the toss, a delivery, the field placings, the strategy, a close run-out's decision), with the
// cards' figures checked against each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "common/files/numbers.h"
#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "match/bowling_decisions.h"
#include "match/fielding.h"
#include "tournament/play_fixture.h"
#include "match/match_play.h"
#include "match/rules/delivery_odds.h"
#include "tests/support/golden.h"
#include "tests/support/match_fixture.h"
#include "tests/support/page_text.h"
#include "tests/support/saved_career.h"
#include "tests/support/scripted_services.h"
#include "tests/support/small_match.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {
namespace {

using test::makeTournamentState;

// The headless backend with an eye on the match: it keeps the page of every close run-out
// decision (panel picture 6, shown while the throw arrives with the batsman 1..5 steps in his
// ground) as it stands at the end of the picture's second frame.
class WatchingBackend : public HeadlessBackend {
 public:
  struct CloseCall {
    int stepsInGround = 0;
    Page page;
  };
  const ScreenServices* services = nullptr;
  const TournamentState* state = nullptr;
  std::vector<CloseCall> closeCalls;
  std::vector<int> userBowlers;  // the bowler of each over the user's team bowled
  int lowestComputerAggression = 99;  // in the first innings, while the computer bats
  int lowestUserAggression = 99;      // in the second innings

  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services == nullptr || state == nullptr) return;
    const InningsState& in = state->innings;
    const BallAnimation& ball = state->ballAnimation;
    if (in.fieldingSide == state->userTeam && in.ball >= 0 && in.ball <= 5 && in.over == static_cast<int>(userBowlers.size())) {
      userBowlers.push_back(in.bowler);
    }
    if (in.ball >= 0 && in.ball <= 5 && in.aggression > 0) {
      int& lowest = in.battingSide == state->userTeam ? lowestUserAggression : lowestComputerAggression;
      lowest = std::min<int>(lowest, in.aggression);
    }
    const bool arriving = in.battingSide == state->userTeam && ball.throwSteps > 0 &&
                          ball.throwStep == ball.throwSteps - 1 && ball.stepsInGround >= 1 && ball.stepsInGround <= 5;
    if (arriving) {
      if (!watching_) {
        watching_ = true;
        since_ = nowMicros();
        steps_ = ball.stepsInGround;
      }
      last_ = std::make_unique<Page>(services->page());
      return;
    }
    // The picture's two frames take at least 700 ms; a throw that missed never shows it.
    if (watching_ && last_ && nowMicros() - since_ >= 700'000) closeCalls.push_back({steps_, *last_});
    watching_ = false;
    last_.reset();
  }

 private:
  bool watching_ = false;
  std::int64_t since_ = 0;
  int steps_ = 0;
  std::unique_ptr<Page> last_;
};

// One fixture of the England series with the user's team (England) in it, the tournament menu
// left out (its hook draws only the menu's frame, which the head-to-head screen covers), on the
// watching backend.
struct MatchRun {
  TournamentState t;
  WatchingBackend* backend = nullptr;
  std::unique_ptr<ScreenServices> s;
  int exitCode = -1;  // -1: the fixture came to its end
  RandomDraw random;  // the run's draws where the squads left them

  MatchRun(const std::string& script, double seed) : t(makeTournamentState({1, 1, 3})) {
    auto owned = std::make_unique<WatchingBackend>();
    backend = owned.get();
    HarnessSettings settings;
    settings.scriptText = script;
    settings.seed = static_cast<std::int64_t>(seed);
    s = std::make_unique<ScreenServices>(std::move(owned), settings);
    s->setScreenMode(ScreenMode::Graphics);
    backend->services = s.get();
    backend->state = &t;
    random = test::prepareUserMatch(t, *s);
  }

  void play() { exitCode = test::runScreen([this] { playFixture(*s, t, random, 12); }); }
  int user() const { return t.userTeam; }
  int other() const { return t.match.sideA == t.userTeam ? t.match.sideB : t.match.sideA; }
};

// The cards of one side's innings agree with each other: the total is the batsmen's runs and
// the extras, the wickets are the dismissals, the bowlers' runs and the extras make the total,
// their wickets and the run-outs the wickets, their overs the innings' length.
void expectCardsAddUp(const TournamentState& t, int team) {
  SCOPED_TRACE("team " + t.teamName(team));
  const MatchState& m = t.match;
  const auto bat = static_cast<std::size_t>(team);
  const auto fld = static_cast<std::size_t>(team == m.sideA ? m.sideB : m.sideA);
  int batsmen = 0;
  int dismissals = 0;
  int runOuts = 0;
  int notOut = 0;
  for (int p = 1; p <= kElevenSize; ++p) {
    const auto pi = static_cast<std::size_t>(p);
    batsmen += m.batsmanRuns[bat][pi];
    if (m.howOut[bat][pi] == "run out") ++runOuts;
    if (!m.bowledBy[bat][pi].empty() || m.howOut[bat][pi] == "run out") ++dismissals;
    if (m.howOut[bat][pi] == "not out") ++notOut;
  }
  const int extras = m.batsmanRuns[bat][0];
  EXPECT_EQ(m.score[bat], batsmen + extras);
  EXPECT_EQ(m.wickets[bat], dismissals);
  EXPECT_EQ(notOut, m.wickets[bat] == 10 ? 1 : 2);
  int bowlerRuns = 0;
  int bowlerWickets = 0;
  int overs = 0;
  for (int slot : kBowlingSlotOrder) {
    const auto& f = m.bowlerFigures[fld][static_cast<std::size_t>(slot)];
    bowlerRuns += f[kFigureRuns];
    bowlerWickets += f[kFigureWickets];
    overs += f[kFigureOvers];
    EXPECT_LE(f[kFigureMaidens], f[kFigureOvers]);
  }
  EXPECT_EQ(bowlerRuns + extras, m.score[bat]);
  EXPECT_EQ(bowlerWickets + runOuts, m.wickets[bat]);
  EXPECT_EQ(overs, m.oversDone[bat]);
  EXPECT_GE(m.ballsDone[bat], 0);
  EXPECT_LE(m.ballsDone[bat], 5);
  EXPECT_LE(m.oversDone[bat], 50);
  // Only an innings that ran all its overs stops short of ten wickets and of the target.
  if (m.oversDone[bat] < 50) {
    EXPECT_TRUE(m.wickets[bat] == 10 || (team == m.sideB && m.score[bat] > m.score[static_cast<std::size_t>(m.sideA)]));
  }
}

int runOutsOf(const TournamentState& t, int team) {
  int n = 0;
  for (const auto& how : t.match.howOut[static_cast<std::size_t>(team)]) n += how == "run out" ? 1 : 0;
  return n;
}

// Seeds chosen so that the toss goes the user's way (checked in each test).
constexpr double kUserWinsToss = 3;

TEST(UserMatch, BattingFirstToTheResult) {
  test::AnswerPolicy p;
  p.toss = 'b';
  p.firstOpener = "2.6";  // picks position 3
  MatchRun run(test::standingAnswers(p), kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  const TournamentState& t = run.t;
  EXPECT_EQ(t.match.sideA, t.userTeam);
  expectCardsAddUp(t, t.match.sideA);
  expectCardsAddUp(t, t.match.sideB);
  // "2.6" sent in the player of position 3 first, "2" the player of position 1 after him.
  // The order lists those who batted as they came in, then the rest in team-sheet order.
  const auto ti = static_cast<std::size_t>(t.userTeam);
  const auto& order = t.battingOrder[ti];
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 1);
  const int batted = std::min(t.match.wickets[ti] + 2, 11);
  for (int pos = 1; pos <= kElevenSize; ++pos) {
    const auto player = static_cast<std::size_t>(order[static_cast<std::size_t>(pos)]);
    const bool hasBatted = !t.match.howOut[ti][player].empty() || !t.match.bowledBy[ti][player].empty();
    EXPECT_EQ(hasBatted, pos <= batted) << "position " << pos;
    if (pos > batted + 1) {
      EXPECT_GT(order[static_cast<std::size_t>(pos)], order[static_cast<std::size_t>(pos - 1)]);
    }
  }
  // The result is in the tables and on the screen.
  EXPECT_EQ(t.matchResult[0] != kNotPlayed, true);
  EXPECT_NE(test::screenText(*run.s).find("Press 'C' to continue..."), std::string::npos);
}

TEST(UserMatch, FieldingFirstToTheResult) {
  test::AnswerPolicy p;
  p.toss = 'f';
  // The second 1 is refused (he bowled the over before) and the card asks again: 6 brings on
  // the bowler of slot 7, the player at place 5.
  p.bowlers = "1 1 6 2 3 4 5";
  MatchRun run(test::standingAnswers(p), kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  const TournamentState& t = run.t;
  EXPECT_EQ(t.match.sideB, t.userTeam);  // the computer's team bats first
  expectCardsAddUp(t, t.match.sideA);
  expectCardsAddUp(t, t.match.sideB);
  // While the computer bats it never runs itself out, and the user's bowlers kept to ten overs.
  EXPECT_EQ(runOutsOf(t, t.match.sideA), 0);
  for (int slot : kBowlingSlotOrder) {
    EXPECT_LE(t.match.bowlerFigures[static_cast<std::size_t>(t.userTeam)][static_cast<std::size_t>(slot)][kFigureOvers], 10);
  }
  const auto& bowlers = run.backend->userBowlers;
  ASSERT_GE(bowlers.size(), 2u);
  EXPECT_EQ(bowlers[0], 1);
  EXPECT_EQ(bowlers[1], 7);
  for (std::size_t i = 1; i < bowlers.size(); ++i) EXPECT_NE(bowlers[i], bowlers[i - 1]) << "over " << i;
  EXPECT_EQ(static_cast<Int16>(bowlers.size()), t.match.oversDone[static_cast<std::size_t>(t.match.sideA)] +
                                                   (t.match.ballsDone[static_cast<std::size_t>(t.match.sideA)] > 0 ? 1 : 0));
}

TEST(UserMatch, GreedyRunningEndsInRunOuts) {
  // Four runs asked for on every shot into the field.
  test::AnswerPolicy p;
  p.toss = 'b';
  p.running = "RRRR";
  MatchRun run(test::standingAnswers(p), kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  const TournamentState& t = run.t;
  EXPECT_GT(runOutsOf(t, t.userTeam), 0);
  expectCardsAddUp(t, t.userTeam);
  expectCardsAddUp(t, run.other());
}

TEST(UserMatch, CautiousRunningRunsNoOneOut) {
  // No R at all: the batsmen never leave their ground, so no throw can run them out.
  test::AnswerPolicy p;
  p.toss = 'b';
  p.running = "x";
  MatchRun run(test::standingAnswers(p), kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  EXPECT_EQ(runOutsOf(run.t, run.t.userTeam), 0);
  expectCardsAddUp(run.t, run.t.userTeam);
}

TEST(UserMatch, CloseRunOutShowsTheDecisionPicture) {
  // Two runs a shot: the second often finishes as the throw comes in.
  test::AnswerPolicy p;
  p.toss = 'b';
  p.running = "RR";
  MatchRun run(test::standingAnswers(p), kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  ASSERT_FALSE(run.backend->closeCalls.empty());
  for (const auto& call : run.backend->closeCalls) {
    EXPECT_GE(call.stepsInGround, 1);
    EXPECT_LE(call.stepsInGround, 5);
  }
  expectCardsAddUp(run.t, run.t.userTeam);
  EXPECT_TRUE(test::matchesGoldenImage(run.backend->closeCalls.front().page, "match_close_run_out"));
}

TEST(UserMatch, WorldCupKnockOutEndsOnTheOtherResultsScreen) {
  // The user's semi-final of the World Cup: after the match its result box is drawn on the
  // other-results screen at the semi-final's row, with the result line under it.
  TournamentState t = makeTournamentState({4, 1, 3});
  auto s = test::makeScriptedServices(test::standingAnswers(), kUserWinsToss);
  s->setScreenMode(ScreenMode::Graphics);
  const RandomDraw random = test::prepareUserMatch(t, *s);
  setupStage(t.run(), t.save.position, kKindWorldCup);
  t.tournamentKind = kKindWorldCup;
  t.week = 7;
  t.currentMatch = kFirstSemiFinal;
  t.fixtures()[kFirstSemiFinal] = {static_cast<Int16>(t.userTeam), 3};
  t.match.sideA = static_cast<Int16>(t.userTeam);
  t.match.sideB = 3;
  playFixture(*s, t, random, 7);
  expectCardsAddUp(t, t.match.sideA);
  expectCardsAddUp(t, t.match.sideB);
  const std::string text = test::screenText(*s);
  EXPECT_NE(text.find("Overs)"), std::string::npos) << text;
  EXPECT_NE(text.find(t.teamName(t.userTeam)), std::string::npos);
  EXPECT_NE(t.matchResult[kFirstSemiFinal], kNotPlayed);
}

TEST(UserMatch, RandomKeysAtEveryLookStillBringTheMatchToItsResult) {
  // The harness's monkey typing at every look: digits, letters, Space, Enter and the arrows
  // land in every prompt, screen and running step; each match still ends with cards that add up.
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MatchRun run("<answer> <on \"\"> <monkey " + std::to_string(seed) + " 100000000> </answer>", seed);
    run.play();
    ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
    expectCardsAddUp(run.t, run.t.match.sideA);
    expectCardsAddUp(run.t, run.t.match.sideB);
    EXPECT_NE(run.t.matchResult[0], kNotPlayed);
  }
}

// --- the screens on the way ---

// Plays until the script runs out and returns the page shown at that look.
const Page& pageWhenScriptEnds(MatchRun& run) {
  run.play();
  EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut) << test::screenText(*run.s);
  return run.s->page();
}

TEST(UserMatchScreens, HeadToHeadAfterTheToss) {
  MatchRun run("<when \"wins toss\">", kUserWinsToss);
  const Page& page = pageWhenScriptEnds(run);
  const std::string text = test::screenText(*run.s);
  EXPECT_NE(text.find("H E A D - T O - H E A D"), std::string::npos);
  EXPECT_NE(text.find("Do you wish to bat/field first (b/f)?"), std::string::npos);
  EXPECT_TRUE(test::matchesGoldenImage(page, "match_head_to_head"));
}

TEST(UserMatchScreens, TheBowlerRunningIn) {
  test::AnswerPolicy p;
  // The answers until the first delivery is shown, then two keys: four looks into the run-up.
  std::string script = test::standingAnswers(p);
  script.replace(script.find("<answer>"), 8, "<answer until \"takes strike to face\">");
  MatchRun run(script + " x x", kUserWinsToss);
  const Page& page = pageWhenScriptEnds(run);
  const std::string text = test::screenText(*run.s);
  EXPECT_NE(text.find("takes strike to face"), std::string::npos);
  EXPECT_NE(text.find("Press 'S' For Strategy"), std::string::npos);
  EXPECT_TRUE(test::matchesGoldenImage(page, "match_delivery"));
}

TEST(UserMatchScreens, FieldPlacingsMovedDownTwice) {
  MatchRun run("<when \"bat/field\"> f <when \"Enter Bowler Number\"> F <when \"CHANGE YOUR FIELD\"> <Down> <Down>",
               kUserWinsToss);
  const Page& page = pageWhenScriptEnds(run);
  EXPECT_EQ(run.t.innings.fieldSetting, 2);
  EXPECT_EQ(run.t.innings.listMode, ListMode::AfterFieldScreen);
  const std::string text = test::screenText(*run.s);
  EXPECT_NE(text.find("CHANGE YOUR FIELD PLACINGS"), std::string::npos);
  EXPECT_NE(text.find(run.t.save.match.fieldPlacings[2].description), std::string::npos);
  EXPECT_TRUE(test::matchesGoldenImage(page, "match_field_placing"));
}

TEST(UserMatchScreens, FieldPlacingsWrapAndOnlySpaceLeaves) {
  // Up from the first placing goes to the last; Enter does not leave the screen, the space does.
  MatchRun run("<when \"bat/field\"> f <when \"Enter Bowler Number\"> F <when \"CHANGE YOUR FIELD\"> <Up> <Enter>"
               " <Space> <when \"Enter Bowler Number\">",
               kUserWinsToss);
  run.play();
  EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut);
  EXPECT_EQ(run.t.innings.fieldSetting, 4);
  EXPECT_NE(test::screenText(*run.s).find("Enter Bowler Number"), std::string::npos);
}

TEST(UserMatchScreens, StrategyRaisedOneLevel) {
  MatchRun run("<when \"bat/field\"> f <when \"Enter Bowler Number\"> S <when \"CHANGE RISK FACTOR\"> <Up>",
               kUserWinsToss);
  const Page& page = pageWhenScriptEnds(run);
  EXPECT_EQ(run.t.innings.riskLevel, 4);
  EXPECT_EQ(run.t.innings.listMode, ListMode::AfterStrategyScreen);
  EXPECT_TRUE(test::matchesGoldenImage(page, "match_strategy"));
}

TEST(UserMatchScreens, StrategyWhileFieldingSteersTheComputersBatsmenForTheInnings) {
  // "Maximum" chosen at the first bowler prompt (Up once from "Auto"): the computer's batsmen
  // never play below aggression 4 all innings, though the first overs alone give 1; the next
  // innings starts at "Auto" again, and the user's batsmen open at 1.
  test::AnswerPolicy p;
  p.toss = 'f';
  MatchRun run("<when \"bat/field\"> f <when \"Enter Bowler Number\"> S <when \"CHANGE RISK FACTOR\">"
               " <Up> C\n" + test::standingAnswers(p),
               kUserWinsToss);
  run.play();
  ASSERT_EQ(run.exitCode, -1) << test::screenText(*run.s);
  EXPECT_EQ(run.backend->lowestComputerAggression, riskAdjustedAggression(1, 4));
  EXPECT_EQ(run.backend->lowestUserAggression, 1);
  EXPECT_EQ(run.t.innings.riskLevel, kRiskAuto);
  expectCardsAddUp(run.t, run.t.match.sideA);
}

TEST(UserMatchScreens, StrategyDuringTheRunUpLeavesTheFieldAsItIs) {
  // S while the bowler runs in: the strategy screen, then the delivery goes on with the
  // scoreboard's text only (the list mode after the strategy screen), up to "Press 'R' To Run".
  MatchRun run("<when \"bat/field\"> b <when \"Enter New Batsman\"> \"1\" <Enter> <when \"Enter New Batsman\"> \"2\" <Enter>"
               " <answer until \"takes strike to face\"> <on \"\"> x </answer> S <when \"CHANGE RISK FACTOR\"> <Down> C"
               " <when \"Press 'R' To Run\">",
               kUserWinsToss);
  run.play();
  EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut);
  EXPECT_EQ(run.t.innings.listMode, ListMode::AfterStrategyScreen);
  EXPECT_EQ(run.t.innings.riskLevel, 0);  // Down from "Auto" wraps to "Minimal"
  const std::string text = test::screenText(*run.s);
  EXPECT_NE(text.find("Press 'R' To Run"), std::string::npos);
  EXPECT_NE(text.find("Total -"), std::string::npos);
}

TEST(UserMatchScreens, NewBatsmanAsksAgainUntilAPlayerStillToBat) {
  // 0, 12, a letter, nothing, then 2.6 for the first opener (position 3); the bowling card and
  // the strategy screen on the way; then position 1, now the man at the wicket, is refused for
  // the second opener, and 2 taken.
  MatchRun run("<when \"bat/field\"> b <when \"Enter New Batsman\"> \"0\" <Enter> \"12\" <Enter> Q <Enter> <Enter>"
               " B <Enter> <when \"Fall of Wickets\"> x <when \"Enter New Batsman\"> S <Enter> <when \"CHANGE RISK FACTOR\"> C"
               " <when \"Enter New Batsman\"> \"2.6\" <Enter> <when \"Enter New Batsman\"> \"1\" <Enter> \"2\" <Enter>"
               " <when \"takes strike to face\">",
               kUserWinsToss);
  run.play();
  EXPECT_EQ(run.exitCode, kav::kExitScriptRanOut);
  const auto& in = run.t.innings;
  const auto user = static_cast<std::size_t>(run.t.userTeam);
  EXPECT_EQ(in.striker, 3);     // the first choice takes strike
  EXPECT_EQ(in.nonStriker, 1);  // position 2 held player 1 after the first shift
  EXPECT_EQ(run.t.battingOrder[user][1], 3);
  EXPECT_EQ(run.t.battingOrder[user][2], 1);
  EXPECT_EQ(run.t.battingOrder[user][3], 2);
  EXPECT_EQ(run.t.match.howOut[user][3], "not out");
  EXPECT_EQ(run.t.match.howOut[user][1], "not out");
  EXPECT_EQ(run.t.match.howOut[user][2], "");
}

// --- the dispatcher ---

struct DispatchCase {
  const char* what;
  int inningsOver, inningsClosed, over, ball;
  bool asks;
};
std::ostream& operator<<(std::ostream& os, const DispatchCase& c) { return os << c.what; }
class Dispatcher : public ::testing::TestWithParam<DispatchCase> {};

// The script's one key answers nothing a choice needs, so a choice asked for ends the run with 3
// at its next look at the keyboard.
TEST_P(Dispatcher, AsksOnlyWhileTheInningsGoesOn) {
  const auto& c = GetParam();
  for (bool userBatting : {true, false}) {
    test::SmallMatch match = test::matchOnGameData();
    auto s = test::makeScriptedServices("x", 1);
    s->setScreenMode(ScreenMode::Graphics);
    match.userTeam = 1;
    match.overs = 50;
    MatchState& m = match.fixture.match;
    InningsState& in = match.fixture.innings;
    m.sideA = static_cast<Int16>(match.userTeam);
    m.sideB = 3;
    in.battingSide = userBatting ? m.sideA : m.sideB;
    in.fieldingSide = userBatting ? m.sideB : m.sideA;
    in.inningsOver = static_cast<Int16>(c.inningsOver);
    in.inningsClosed = static_cast<Int16>(c.inningsClosed);
    in.over = static_cast<Int16>(c.over);
    in.ball = static_cast<Int16>(c.ball);
    in.ballEvent = kBatsmanOut;
    in.striker = 4;
    in.dismissed = 4;
    m.wickets[static_cast<std::size_t>(in.battingSide)] = 3;
    const int code = test::runScreen([&] {
      UserMatch game = match.userMatch();
      chooseBowlerOrBatsman(*s, game);
    });
    EXPECT_EQ(code, c.asks ? kav::kExitScriptRanOut : test::kScreenReturned) << (userBatting ? "user batting" : "user fielding");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Dispatcher,
                         ::testing::Values(DispatchCase{"a wicket mid-innings", 0, 0, 20, 3, true},
                                           DispatchCase{"the tenth wicket or the target", 1, 0, 20, 3, false},
                                           DispatchCase{"the last ball of the innings", 0, 0, 49, 5, false},
                                           DispatchCase{"after the last over", 0, 0, 49, 6, false},
                                           DispatchCase{"the fifth ball of the last over", 0, 0, 49, 4, true},
                                           DispatchCase{"the last ball of an earlier over", 0, 0, 48, 5, true},
                                           DispatchCase{"between the innings", 1, 1, 49, 6, true}));

// --- the batch ---

// A knock-out between two other teams outside the World Cup, decided at once: two sides rated
// 0 always make 300 each, so the match is drawn and played again with the same sides.
struct QuickBatch {
  TournamentState t = makeTournamentState({3, 1, 3});
  std::unique_ptr<ScreenServices> s;
  RandomDraw random = test::generatorDraws(5);
  explicit QuickBatch(const std::string& script) : s(test::makeScriptedServices(script, 5)) {
    s->setScreenMode(ScreenMode::Graphics);
    t.tournamentKind = kKindSouthAfrica;
    t.week = 0;
  }
  void fixture(int match, int a, int b) {
    t.fixtures()[static_cast<std::size_t>(match)] = {static_cast<Int16>(a), static_cast<Int16>(b)};
  }
};

TEST(Batch, DrawnSemiFinalIsReplayedAtOnceAfterAKey) {
  // Ten drawn replays, each waiting for a key; the eleventh is settled (by the coin of the quick
  // decision) and waits for nothing. The script's ten keys are all used, and no more.
  QuickBatch b("x x x x x x x x x x");
  b.t.save.teams[0].teamRating = 0;
  b.t.save.teams[2].teamRating = 0;
  b.fixture(kFirstSemiFinal, 0, 2);
  b.t.batchFirst = kFirstSemiFinal;
  b.t.batchLast = kFirstSemiFinal;
  playBatch(*b.s, b.t, b.random);
  EXPECT_EQ(b.t.currentMatch, kFirstSemiFinal);
  EXPECT_EQ(b.t.match.drawn, 0);
  EXPECT_EQ(b.t.replayFlag, 0);
  EXPECT_EQ(b.t.menuMode, MenuMode::BeforeMatch);
  EXPECT_EQ(b.t.userQualifies, 1);
  EXPECT_THROW(b.s->waitKey(), ProgramExit);  // nothing left of the script
}

// The running of a long shot, step by step: the batsman who set off at his crease as the ball
// came to rest 45 pixels from the nearest fielder (position 3 of the first setting) is home
// long before the throw arrives. After his first step come two steps while the nearest fielder
// is found, 9 of the chase, the gathering (g + 2, g = round(3r + 0.5) from the first draw) and
// a step every fourth of the throw's 26 (a throw of 20 steps and 5 more): 21 + g steps in all.
// The run is complete after 12 of them, in the far crease from the ninth, so he has been in his
// ground for 13 + g steps at the end and the throw at the 19th step found him safe.
TEST(UserRunning, ALongShotRunsOneRunHomeBeforeTheThrow) {
  test::SmallMatch match = test::matchOnGameData();
  match.userTeam = 1;
  auto s = std::make_unique<ScreenServices>(std::make_unique<HeadlessBackend>(), HarnessSettings{});
  s->setScreenMode(ScreenMode::Graphics);
  constexpr double kSeed = 11;
  const RandomDraw random = test::generatorDraws(kSeed);
  const RandomDraw twin = test::generatorDraws(kSeed);
  const int g = toInt16(3.0f * twin() + 0.5f);

  InningsState& in = match.fixture.innings;
  BallAnimation& ball = match.ball;
  in.battingSide = static_cast<Int16>(match.userTeam);
  in.fieldingSide = 0;
  match.fixture.match.teamTotals[static_cast<std::size_t>(in.fieldingSide)][kTotalFitness] = 170;
  in.fieldSetting = 0;
  ASSERT_EQ(match.data.fieldPlacings[0].positions[3].x, 474);
  ASSERT_EQ(match.data.fieldPlacings[0].positions[3].y, 192);
  ball.ballX = 504;
  ball.ballY = 225;
  ball.stepX = 10;  // not fine behind the wicket
  ball.stepY = 3;
  in.striker = 1;
  in.nonStriker = 2;
  in.strikerAtBall = 1;
  in.dismissed = 1;
  ball.throwStep = -2;
  ball.throwSteps = 0;
  // R was read at the crease on the last step of the flight: one step taken.
  ball.batsmanY = 190;
  ball.runKey = "R";
  ball.stepsInGround = 0;

  UserMatch game = match.userMatch();
  fieldAndRun(*s, game, random);
  EXPECT_EQ(ball.throwSteps, 20);
  EXPECT_EQ(ball.throwEnd, 0);
  EXPECT_NE(in.ballEvent, kRunOut);
  EXPECT_EQ(in.runsThisBall, 1);
  EXPECT_EQ(ball.batsmanY, 195);
  EXPECT_EQ(in.striker, 2);  // they crossed
  EXPECT_EQ(ball.stepsInGround, 13 + g);
}

TEST(Batch, DrawnLeagueMatchIsNotReplayed) {
  // No key is asked for: with an empty script a look at the keyboard would end the run.
  QuickBatch b("");
  b.t.save.teams[0].teamRating = 0;
  b.t.save.teams[2].teamRating = 0;
  b.fixture(3, 0, 2);
  b.fixture(4, 2, 3);
  b.t.batchFirst = 3;
  b.t.batchLast = 4;
  playBatch(*b.s, b.t, b.random);
  EXPECT_EQ(b.t.currentMatch, 4);
  EXPECT_EQ(b.t.matchResult[3], kMatchDrawn);
  EXPECT_NE(b.t.matchResult[4], kNotPlayed);
  EXPECT_EQ(b.t.replayFlag, 0);
}

}  // namespace
}  // namespace kav
