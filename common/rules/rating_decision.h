#pragma once
// A match decided at once from the two teams' ratings, with no play.
#include "common/files/game_records.h"
#include "common/rules/random_draw.h"

namespace kav {

// Decides a match between the teams held in two places at once (lower ratings are stronger):
// afterwards the first place holds the winner and the second the loser. One draw.
void decideByRatings(const Teams& teams, Int16& first, Int16& second, const RandomDraw& random);

}  // namespace kav
