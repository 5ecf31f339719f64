#pragma once
// One batch of fixtures and one fixture from the hand-over to the result, as the tournament plays
// them: the batch driver with its replays of drawn knock-out matches, and the fixture driver
// that decides how a fixture is played, hands the user's match its context, and files the
// result, the statistics and the record.
#include "common/rules/random_draw.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

// Plays fixtures batchFirst..batchLast of the current kind with the program's draws; leaves
// currentMatch at batchLast. The run is kept (t.keepRun) after each of the user's matches and at
// the end of the batch. Carrying on a kept run (t.resuming), it goes on after the last fixture
// kept, or with the replay of a drawn knock-out match. Returns whether it played a fixture.
bool playBatch(ScreenServices& s, TournamentState& t, const RandomDraw& random);

// One fixture between match.sideA and match.sideB, with the program's draws; summaryRow is the
// row of its result box on the other-results screen.
void playFixture(ScreenServices& s, TournamentState& t, const RandomDraw& random, int summaryRow);

}  // namespace kav
