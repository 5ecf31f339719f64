#include "match/innings_record.h"

#include "match/match_names.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

RecordSide recordSideOf(const MatchContext& t, int team) {
  RecordSide side;
  if (!isTeamIndex(team)) return side;
  const auto ti = at(team);
  side.teamName = t.teamName(team);
  side.user = team == t.userTeam;
  for (int place = 0; place < kPlaces; ++place) {
    side.placeNames[at(place)] = placeName(t, team, place);
    side.fitness[at(place)] = t.sides.placeAttributes[ti][at(place)].fitness;
    side.bowlingAbility[at(place)] = t.sides.placeAttributes[ti][at(place)].bowling;
  }
  side.battingOrder = t.sides.battingOrder[ti];
  return side;
}

InningsRecord inningsRecordOf(const MatchContext& t, bool closed) {
  const InningsState& in = t.innings;
  return recordInnings(t.match, in, recordSideOf(t, in.battingSide), recordSideOf(t, in.fieldingSide),
                       t.oversPerInnings(), MatchKind::BallByBall, closed);
}

void takeInInnings(const MatchContext& t, int inningsIndex) {
  if (inningsIndex < 0 || inningsIndex > 1) return;
  t.record.innings[at(inningsIndex)] = inningsRecordOf(t, true);
}

}  // namespace kav
