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

const std::string& fixtureGroundName(const TournamentState& t) {
  if (t.venueSet < 0 || t.venueSet >= kKindCount || t.currentMatch < 0 || t.currentMatch >= kFixtureCount) return none();
  const int ground = t.save.position.groundOfMatch[t.currentMatch];
  if (ground < 1 || ground > kGroundCount) return none();
  return t.save.master.venueNames[t.venueSet][ground];
}

FixtureLabel fixtureLabelOf(const TournamentState& t) {
  FixtureLabel label;
  label.semiFinal = t.currentMatch == kFirstSemiFinal || t.currentMatch == kSecondSemiFinal;
  label.final = t.currentMatch == kFinal;
  label.replay = t.replayFlag != 0;
  label.worldCup = t.year == 4;
  label.outsideCareer = t.outsideCareer;
  label.ground = fixtureGroundName(t);
  return label;
}

MatchContext TournamentState::matchContext() {
  FixtureInPlay& fixture = *this;
  TeamSheets& sides = *this;
  HighlightList& list = *this;
  return MatchContext(fixture, sides, list,
                      MatchSetting{save.teams, save.match, riskLevelNames, fixtureLabelOf(*this), oversPerInnings(),
                                   soundOn(), userTeam});
}

}  // namespace kav
