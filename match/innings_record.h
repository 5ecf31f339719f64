#pragma once
// The innings of the user's match as its record holds it: what the record needs of a side
// (names, batting order, fitness and ability), the innings being played as its cards show it,
// and the innings taken into the fixture's record when it closes.
#include "match/rules/match_context.h"
#include "match/rules/match_record.h"

namespace kav {

// What the record needs of a side of the fixture: names, batting order, fitness and ability.
RecordSide recordSideOf(const MatchContext& game, int team);

// The user's innings being played as its cards show it (`closed` once its length is booked).
InningsRecord inningsRecordOf(const MatchContext& game, bool closed);

// Takes in the innings just closed (0 the first, 1 the second).
void takeInInnings(MatchContext& game, int inningsIndex);

}  // namespace kav
