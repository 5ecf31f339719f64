#pragma once
// The record of the fixture being played, as the tournament files it: begun with the fixture's
// place in the career (year, tournament, stage, fixture, ground, sides), each innings taken in
// when it closes, the result added at the end, then kept with the run's matches.
#include "match/rules/match_record.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// What the record needs of a side of the fixture: names, batting order, fitness and ability.
RecordSide recordSideOf(const TournamentState& t, int team);

// The user's innings being played as its cards show it (`closed` once its length is booked).
InningsRecord inningsRecordOf(const TournamentState& t, bool closed);

// "League", "Group 2", "Series", "Semi-Final", "Final", with " Replay" for a replayed fixture.
std::string stageText(const TournamentState& t);

// Starts t.record for fixture currentMatch between match.sideA and match.sideB.
void beginFixtureRecord(TournamentState& t, MatchKind kind);
// Takes in the innings just closed (0 the first, 1 the second).
void takeInInnings(TournamentState& t, int inningsIndex);
// The sides in batting order, the result, then the record kept with the run's matches.
void fileFixtureRecord(TournamentState& t);

}  // namespace kav
