// The practice innings' coach on the match screen: after every ball into the field, three lines
// over the field below the pitch (rows 20 to 22, where only the bowler's prompts of an innings
// in the field ever stand, and the practice never fields), then a key to go on. They are printed
// on the screen's background as it stands (the blue of the scoreboard): a background colour
// is the whole screen's, so another one would change every text of the scoreboard.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/fielding.h"
#include "match/rules/running_coach.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kCoachFirstRow = 20;
constexpr int kCoachColumn = 24;

}  // namespace

void showCoach(ScreenServices& s, UserMatch& game) {
  BallRunning& ball = game.coach()->ball;
  ball.runs = game.innings().runsThisBall;
  tallyBall(game.coach()->tally, ball);
  if (game.coach()->ballDone) game.coach()->ballDone(ball);
  const auto lines = coachLines(ball);
  s.setColor(kYellow, kBlue);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    line.resize(kCoachLineWidth, ' ');
    printAt(s, kCoachFirstRow + static_cast<int>(i), kCoachColumn, line);
  }
  waitForKey(s, KeyWait::AnyKey, HelpScreen::Coach);
}

void showPracticeSummary(ScreenServices& s, UserMatch& game) {
  const NetsTally& tally = game.coach()->tally;
  const InningsState& in = game.innings();
  const auto bat = static_cast<std::size_t>(in.battingSide);
  int balls = 0;
  for (int p = 1; p <= kElevenSize; ++p) balls += in.ballsFaced[static_cast<std::size_t>(p)];
  const int score = game.match().score[bat];
  const int wickets = game.match().wickets[bat];

  drawMatchScreen(s, game);
  s.setColor(kWhite, kBlue);
  printAt(s, 4, kCoachColumn, "THE PRACTICE INNINGS: WHAT THE COACH SAW");
  printAt(s, 6, kCoachColumn,
          game.teamName(in.battingSide) + "  " + std::to_string(score) + (wickets == 10 ? " all out" : " for " + std::to_string(wickets)) +
              " off " + std::to_string(balls) + (balls == 1 ? " ball" : " balls"));
  s.setColor(kYellow, kBlue);
  const auto row = [&](int r, const std::string& label, int value) {
    std::string line = label;
    line.resize(30, ' ');
    printAt(s, r, kCoachColumn, line + std::to_string(value));
  };
  row(8, "Runs by running", tally.runsByRunning);
  row(9, "Runs in boundaries and extras", score - tally.runsByRunning);
  row(10, "Balls into the field", tally.ballsIntoField);
  row(11, "Runs that were there", tally.runsThere);
  row(12, "Run-outs", tally.runOuts);
  row(13, "Close calls", tally.closeCalls);
  s.setColor(kWhite, kBlue);
  printAt(s, 15, kCoachColumn, "The one thing to do differently:");
  const auto advice = oneThingToDo(tally);
  for (std::size_t i = 0; i < advice.size(); ++i) printAt(s, 16 + static_cast<int>(i), kCoachColumn, advice[i]);
  printAt(s, 22, 55, kYellow, "Press 'C' to continue...");
  readKeyOf(s, HelpScreen::PressC);
}

}  // namespace kav
