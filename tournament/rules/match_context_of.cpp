// The narrow context the tournament hands its match: the sides, the fixture and the list of the
// run's state, and the fixture's overs, sound, user's side and label as they stand.
#include "tournament/rules/tournament_state.h"

namespace kav {

namespace {

const std::string& none() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::string& fixtureGroundName(const TournamentRun& run, const SaveSetContents& save) {
  if (run.venueSet < 0 || run.venueSet >= kKindCount || run.currentMatch < 0 || run.currentMatch >= kFixtureCount) {
    return none();
  }
  const int ground = save.position.groundOfMatch[run.currentMatch];
  if (ground < 1 || ground > kGroundCount) return none();
  return save.master.venueNames[run.venueSet][ground];
}

FixtureLabel fixtureLabelOf(const TournamentRun& run, const SaveSetContents& save, bool outsideCareer) {
  FixtureLabel label;
  label.semiFinal = run.currentMatch == kFirstSemiFinal || run.currentMatch == kSecondSemiFinal;
  label.final = run.currentMatch == kFinal;
  label.replay = run.replayFlag != 0;
  label.worldCup = run.year == 4;
  label.outsideCareer = outsideCareer;
  label.ground = fixtureGroundName(run, save);
  return label;
}

MatchContext TournamentState::matchContext() {
  FixtureInPlay& fixture = *this;
  TeamSheets& sides = *this;
  HighlightList& list = *this;
  return MatchContext(fixture, sides, list,
                      MatchSetting{save.teams, save.match, riskLevelNames, fixtureLabelOf(run(), save, outsideCareer),
                                   oversPerInnings(), soundOn(), userTeam});
}

}  // namespace kav
