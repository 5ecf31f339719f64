/*
 * Lets a test play the user's match without a person at the keyboard. standingAnswers writes the
 * key script's reply to each prompt, prepareUserMatch brings the state and the screen's traps to
 * the first fixture, and OneRunBackend adds the R key that the script cannot time, by watching the
 * innings and the ball's flight at each poll for keys.
 */
#include "tests/support/match_fixture.h"

#include "common/rules/random_draw.h"
#include "tests/support/saved_career.h"
#include "tournament/grounds_map.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/team_selection.h"

namespace kav::test {

std::string standingAnswers(const AnswerPolicy& p) {
  std::string runs;
  for (char c : p.running) runs += std::string(" ") + c;
  std::string batsmen = "\"" + p.firstOpener + "\" <Enter>";
  // Each position is typed as its own number, so the batsmen go in by squad order after the
  // opener.
  for (int position = 2; position <= kElevenSize; ++position) batsmen += " \"" + std::to_string(position) + "\" <Enter>";
  const std::string open = p.until.empty() ? "<answer>\n" : "<answer until \"" + p.until + "\">\n";
  // The order of the entries decides: the empty text matches any screen and so must stay last, and
  // the messages of a ball stand before "Press 'R' To Run", so that a screen showing both gets x
  // and not F9.
  return open +
         "  <on \"bat/field first\"> " + p.toss + "\n" +
         "  <on \"Enter Bowler Number\"> " + p.bowlers + "\n" +
         "  <on \"Enter New Batsman\"> " + batsmen + "\n" +
         "  <on \"CHANGE YOUR FIELD\"> <Space>\n" +
         "  <on \"CHANGE RISK FACTOR\"> C\n" +
         "  <on \"Continue Game\"> C\n" +
         "  <on \"End Of Innings\"> B\n" +
         "  <on \"Press 'C'\"> C\n" +
         "  <on \"Catch It!\">" + runs + "\n" +
         (p.quietBeforeTheShot ? std::string("  <on \"OUT!\"> x\n") +
                                     "  <on \"Not Out\"> x\n" +
                                     "  <on \"Runs\"> x\n" +
                                     "  <on \" 1 Run\"> x\n" +
                                     "  <on \"Extra\"> x\n" +
                                     "  <on \"Press 'R' To Run\"> <F9>\n"
                               : std::string()) +
         "  <on \"\"> x\n" +
         "</answer>\n";
}

RandomDraw prepareUserMatch(TournamentState& t, ScreenServices& s) {
  buildConstantTables(t.riskLevelNames, t.recordLabels);
  // The run's generator, seeded as the program body seeds it.
  const RandomDraw random = generatorDraws(s.startingSeed());
  // The squads draw first; the returned generator carries on from there, so moving this call would
  // change the match that a given seed plays.
  prepareSquads(t.save, t.selection(), t.sides(), random);
  setupStage(t.run(), t.save.position, kKindEngland);
  t.tournamentKind = kKindEngland;
  t.currentMatch = 0;
  t.match.sideA = t.fixtures()[0][0];
  t.match.sideB = t.fixtures()[0][1];
  // The hook and the traps hold references, so both t and s must outlive their use.
  t.showTournamentMenu = [&s] { drawMenuFrame(s); };
  s.setKeyTrap(TrapKey::Up, [&s, &t] { moveHighlight(s, t, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &t] { moveHighlight(s, t, +1); });
  return random;
}

void OneRunBackend::pumpEvents(std::vector<KeyEvent>& keys, bool& close) {
  // The script's keys go in first, so an R added below comes after them. Without a state this is a
  // plain headless backend.
  HeadlessBackend::pumpEvents(keys, close);
  if (state == nullptr) return;
  const InningsState& in = state->innings;
  const BallAnimation& ball = state->ballAnimation;
  // Every ball adds one to the balls faced of the innings.
  int ballId = in.over * 6 + in.ball;
  // Over 2, ball 3 with 15 balls faced gives 15015, and the next ball 16016; a changed number
  // means a new ball.
  for (int p = 1; p <= kElevenSize; ++p) ballId += 1000 * in.ballsFaced[static_cast<std::size_t>(p)];
  if (ballId != ballId_) {
    ballId_ = ballId;
    pressed_ = false;
    // Starts from the step left by the previous ball, so that the leftover is not taken for
    // movement.
    lastFlightStep_ = ball.flightStep;
  }
  // The first flight of a shot into the field moves flightStep on step by step (a boundary sets
  // it once); the first pass only then.
  const bool shotInTheAir = in.replayPass == FlightPass::First && ball.flightStep != lastFlightStep_;
  lastFlightStep_ = ball.flightStep;
  if (pressed_ || !shotInTheAir || in.battingSide != state->userTeam || ball.flightSteps < minFlightSteps) return;
  // Returns with pressed_ still false, so a later poll can press: in a flight of 12 steps the move
  // to 8 is passed over and the move to 12 presses R.
  if (fullFlightsOnly && ball.flightStep != ball.flightSteps) return;
  KeyEvent r;
  r.code = KeyCode::Char;
  r.ch = 'R';
  keys.push_back(r);
  pressed_ = true;
  ++runsPressed;
}

}  // namespace kav::test
