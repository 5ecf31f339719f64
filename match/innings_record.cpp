/*
 * Gathers what the record needs of both sides of the current innings from the match context and
 * passes it, with the match and innings state, to recordInnings; takeInInnings stores the result,
 * marked closed, in the game's record.
 */
#include "match/innings_record.h"

#include "match/match_names.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

RecordSide recordSideOf(const MatchContext& game, int team) {
  RecordSide side;
  // An index that is no team returns a default RecordSide before it can reach the tables below.
  if (!isTeamIndex(team)) return side;
  const auto ti = at(team);
  side.teamName = game.teamName(team);
  side.user = team == game.userTeam();
  for (int place = 0; place < kPlaces; ++place) {
    side.placeNames[at(place)] = placeName(game, team, place);
    side.fitness[at(place)] = game.sides().placeAttributes[ti][at(place)].fitness;
    side.bowlingAbility[at(place)] = game.sides().placeAttributes[ti][at(place)].bowling;
  }
  side.battingOrder = game.sides().battingOrder[ti];
  return side;
}

InningsRecord inningsRecordOf(const MatchContext& game, bool closed) {
  const InningsState& in = game.innings();
  return recordInnings(game.match(), in, recordSideOf(game, in.battingSide), recordSideOf(game, in.fieldingSide),
                       game.oversPerInnings(), MatchKind::BallByBall, closed);
}

void takeInInnings(MatchContext& game, int inningsIndex) {
  if (inningsIndex < 0 || inningsIndex > 1) return;
  // What is stored is whatever game.innings() holds now; the index only picks the place. Call this
  // before the next innings replaces that state. A second call with the same index overwrites the
  // first.
  game.record().innings[at(inningsIndex)] = inningsRecordOf(game, true);
}

}  // namespace kav
