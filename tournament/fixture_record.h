#pragma once
// The record of the fixture being played, as the tournament files it: begun with the fixture's
// place in the career (year, tournament, stage, fixture, ground, sides), each innings taken in
// by the match when it closes (match/innings_record.h), the result added at the end, then kept
// with the run's matches.
#include <string>
#include <vector>

#include "match/rules/match_context.h"
#include "match/rules/match_record.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// "League", "Group 2", "Series", "Semi-Final", "Final", with " Replay" for a replayed fixture.
std::string stageText(const TournamentRun& run);

// Starts the record of fixture currentMatch between match.sideA and match.sideB afresh.
// `date` is the day of the player's clock ("mm-dd-yyyy"), kept as "yyyy-mm-dd".
void beginFixtureRecord(MatchRecord& record, const TournamentRun& run, const SaveSetContents& save, MatchKind kind,
                        const std::string& date = {});
// The record of the fixture the match's context plays: the sides in batting order, the result,
// then the record kept with the run's matches (`playedMatches`).
void fileFixtureRecord(MatchContext& game, std::vector<MatchRecord>& playedMatches);

}  // namespace kav
