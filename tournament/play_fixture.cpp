// One fixture from the hand-over to the result: played ball by ball when the user's team
// takes part, simulated over by over between two other teams in the World Cup, decided at once
// otherwise; then the condition, the statistics and the result in the tables.
#include "match/match_play.h"
#include "match/rules/simulated_match.h"
#include "match/scorecards.h"
#include "tournament/fixture_record.h"
#include "tournament/other_results_header.h"
#include "tournament/play_fixture.h"
#include "tournament/rules/match_statistics.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

void clearFixtureTables(MatchState& m) {
  m.score.fill(0);
  m.wickets.fill(0);
  for (auto& runs : m.batsmanRuns) runs.fill(0);
  for (auto& team : m.howOut) team.fill(std::string());
  for (auto& team : m.bowledBy) team.fill(std::string());
  for (auto& team : m.bowlerFigures) {
    for (auto& figures : team) figures.fill(0);
  }
  for (auto& totals : m.teamTotals) totals.fill(0);
  m.overTally.fill(OverTally{});
  m.deliveries.fill(DeliveryLog{});
  m.partOverBowler.fill(0);
}

}  // namespace

void playFixture(ScreenServices& s, TournamentState& t, const RandomDraw& random, int summaryRow) {
  MatchState& m = t.match;
  m.winner = m.sideA;
  m.loser = m.sideB;
  m.drawn = 0;
  const bool userPlays = m.sideA == t.userTeam || m.sideB == t.userTeam;

  const TournamentKindInfo& info = tournamentKindInfo(t.tournamentKind);
  if (info.weeks == 0) {
    t.venueSet = t.tournamentKind;
  } else {
    // A league played week by week (the World Cup) keeps the venues its start chose, and shows
    // the other matches of each week, and of its knock-outs, under the other results' header.
    const int perWeek = info.leagueFixtures / info.weeks;
    const bool secondOfWeek = t.currentMatch - perWeek * t.week == 1 && t.week < info.weeks;
    const bool knockOutOfOthers =
        (t.currentMatch == kFirstSemiFinal || t.currentMatch == kFinal || t.replayFlag == 1) && !userPlays;
    if (secondOfWeek || knockOutOfOthers) drawOtherResultsHeader(s, t.run());
  }
  clearFixtureTables(m);

  if (t.year < 4 && !userPlays) {
    beginFixtureRecord(t.record, t.run(), t.save, MatchKind::Quick, s.todayDate());
    decideQuickly(t.match, t.run(), t.save.teams, random);
    MatchContext game = t.matchContext();
    fileFixtureRecord(game, t.playedMatches);
    recordResult(t.run(), t.stage(), t.match, t.save);
    return;
  }
  if (!userPlays) {
    beginFixtureRecord(t.record, t.run(), t.save, MatchKind::Simulated, s.todayDate());
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    MatchContext game = t.matchContext();
    simulateMatch(game, random);
    fileFixtureRecord(game, t.playedMatches);
    showResultBox(s, game, summaryRow);
  } else {
    if (t.showTournamentMenu) t.showTournamentMenu();
    beginFixtureRecord(t.record, t.run(), t.save, MatchKind::BallByBall, s.todayDate());
    buildTeamSheet(t.sides(), t.selection(), t.save, t.userTeam);
    UserMatch game = t.userMatch();
    showHeadToHeadAndToss(s, game, random);
    computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    playUserInnings(s, game, random);
    fileFixtureRecord(game, t.playedMatches);
    updateCondition(t.save.squad, t.sides(), t.match, t.userTeam, random);
    if (t.currentMatch >= kFirstSemiFinal && info.weeks > 0) {
      drawOtherResultsHeader(s, t.run());
      showResultBox(s, game, summaryRow);
    }
  }
  updateStatistics(t.run(), t.sides(), t.match, t.stage(), t.save, t.otherTeamFigures);
  recordResult(t.run(), t.stage(), t.match, t.save);
}

}  // namespace kav
