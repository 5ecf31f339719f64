/*
 * Measures the match simulation by playing it again and again between drawn sides, adding each
 * result to one running tally and turning the totals into means, rates and shares. A caller sets
 * the run up with beginCalibration, plays match after match with the same tally through
 * playCalibrationMatch, and prints with calibrationTableText. The tally also paces the run: its
 * match count decides when the squads are prepared anew, so it has to start from zero for each
 * table.
 */
#include "tournament/rules/calibration_table.h"

#include <cstdio>

#include "match/rules/simulated_match.h"
#include "tournament/rules/squad_condition.h"

namespace kav {

namespace {

constexpr int kMatchesPerWorldCup = 31;

// The phase of an over (from 0): 0 for overs 1-10, 1 for 11-40, 2 for 41-50 and beyond.
std::size_t phaseOf(int over) { return over < 10 ? 0 : (over < 40 ? 1 : 2); }

void tallyInnings(CalibrationTally& tally, const MatchState& m, int team) {
  const auto ti = static_cast<std::size_t>(team);
  const OverTally& overs = m.overTally[ti];
  for (int over = 0; over < overs.overs && over < kMaxOvers; ++over) {
    // The over an innings ended in counts the balls of it that were bowled.
    const bool partOver = over == m.oversDone[ti] && m.ballsDone[ti] > 0;
    const std::size_t phase = phaseOf(over);
    tally.phaseRuns[phase] += overs.runs[static_cast<std::size_t>(over)];
    // An innings that stopped after 43 overs and 2 balls adds 2 balls for the over at index 43 and
    // 6 for each over before it; a full 6 there would pull the last phase's run rate down.
    tally.phaseBalls[phase] += partOver ? m.ballsDone[ti] : 6;
  }
}

std::string line(const char* label, const char* format, double value) {
  char number[64];
  std::snprintf(number, sizeof number, format, value);
  char text[160];
  std::snprintf(text, sizeof text, "  %-34s %s\n", label, number);
  return text;
}

double ratio(long long part, long long whole, double scale) {
  return whole == 0 ? 0.0 : scale * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

void beginCalibration(TournamentRun& run) {
  run.year = 4;
  run.tournamentKind = kKindWorldCup;
  run.userTeam = -1;  // no side is the user's: no level's bonus
}

void playCalibrationMatch(SaveSetContents& save, TeamSelectionList& selection, const TournamentRun& run,
                          MatchContext& game, const RandomDraw& random, CalibrationTally& tally) {
  // The count is read before this match is added to it, so matches 0, 31 and 62 prepare the
  // squads, and the very first match already has them.
  if (tally.matches % kMatchesPerWorldCup == 0) prepareSquads(save, selection, game.sides(), random);
  const int a = static_cast<int>(random() * static_cast<float>(kTeamCount)) % kTeamCount;
  // The second side is drawn from one place fewer and moved up past the first: with a = 4, a draw
  // of 4 becomes 5 and a draw of 3 stays 3. The remainder keeps the index in range should the
  // product reach the full count.
  int b = static_cast<int>(random() * static_cast<float>(kTeamCount - 1)) % (kTeamCount - 1);
  if (b >= a) ++b;
  MatchState& m = game.match();
  m = MatchState{};
  m.sideA = static_cast<Int16>(a);
  m.sideB = static_cast<Int16>(b);
  computeMatchRatings(game.sides(), m, run.userTeam, run.level);
  simulateMatch(game, random);
  tallyCalibrationMatch(tally, m, save.teams);
}

void tallyCalibrationMatch(CalibrationTally& tally, const MatchState& m, const Teams& teams) {
  const auto first = static_cast<std::size_t>(m.sideA);
  const auto second = static_cast<std::size_t>(m.sideB);
  ++tally.matches;
  tally.firstInningsRuns += m.score[first];
  tally.firstInningsWickets += m.wickets[first];
  tallyInnings(tally, m, m.sideA);
  tallyInnings(tally, m, m.sideB);
  if (m.score[first] == m.score[second]) {
    ++tally.ties;
    return;
  }
  const int ratingA = teams[first].teamRating;
  const int ratingB = teams[second].teamRating;
  if (ratingA == ratingB) return;
  ++tally.ratedApart;
  const bool firstWon = m.score[first] > m.score[second];
  // With ratings 3 and 5 a win by the first side compares true with true and counts; a win by the
  // second compares false with true and does not.
  tally.betterRatedWon += firstWon == (ratingA < ratingB) ? 1 : 0;
}

std::string calibrationTableText(const CalibrationTally& t, int oversPerInnings, const std::string& seedText) {
  std::string out = "KAVALLO calibration: " + std::to_string(t.matches) + " simulated World Cup matches of " +
                    std::to_string(oversPerInnings) + " overs a side, seed " + seedText + "\n";
  out += line("first-innings total (mean)", "%7.1f", ratio(t.firstInningsRuns, t.matches, 1));
  out += line("first-innings wickets (mean)", "%7.2f", ratio(t.firstInningsWickets, t.matches, 1));
  // The scale of 6 turns runs a ball into runs an over: 250 runs off 300 balls give 5.00.
  out += line("run rate, overs 1-10", "%7.2f", ratio(t.phaseRuns[0], t.phaseBalls[0], 6));
  out += line("run rate, overs 11-40", "%7.2f", ratio(t.phaseRuns[1], t.phaseBalls[1], 6));
  out += line("run rate, overs 41-50", "%7.2f", ratio(t.phaseRuns[2], t.phaseBalls[2], 6));
  out += line("ties", "%7.1f %%", ratio(t.ties, t.matches, 100));
  char better[96];
  std::snprintf(better, sizeof better, "%7.1f %%  (of %d decided matches)", ratio(t.betterRatedWon, t.ratedApart, 100),
                t.ratedApart);
  char text[200];
  std::snprintf(text, sizeof text, "  %-34s %s\n", "won by the better-rated side", better);
  out += text;
  return out;
}

}  // namespace kav
