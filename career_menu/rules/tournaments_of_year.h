#pragma once
// The year's tournaments: who plays where (the draw), the World Cup fixtures fitted to the
// qualifiers, the grounds, the quick results of the year-1 tournaments the user does not play
// and the trophy bookkeeping. The screens that describe them are this_years_tournaments.h,
// world_cup_fixture_screen.h and results_of_year.h.
#include <array>
#include <functional>

#include "career_menu/rules/career_state.h"
#include "common/rules/buffer_shuffle.h"
#include "common/rules/random_draw.h"
#include "common/rules/rating_decision.h"
#include "common/rules/tournament_kinds.h"
#include "common/rules/tournament_wins.h"

namespace kav {

// The entries of YearDraw before a draw fills the place-holders (9).
constexpr std::array<Int16, kYearDrawSize> kYearDrawStart = {1, 9, 5, 6, 8, 9, 0, 3, 9, 2, 4, 6, 9, 9,
                                                              9, 0, 3, 9, 0, 7, 9, 9, 9, 5, 6, 8, 9};

// The World Cup league: 28 matches (side 0, side 1), seven weeks of four.
constexpr int kWorldCupWeeks = 7;
constexpr int kMatchesPerWeek = 4;
constexpr std::array<std::array<Int16, 2>, kLeagueFixtureCount> kWorldCupLeague = {{
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 3}, {1, 2},
    {4, 7}, {5, 6}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 5}, {1, 4}, {2, 7}, {3, 6},
    {0, 6}, {1, 7}, {2, 4}, {3, 5}, {0, 7}, {1, 6}, {2, 5}, {3, 4},
}};

// The new year's draw: YearDraw from its starting values with the year's place-holders drawn, the
// World Cup league with its weeks shuffled, and the user's team moved into the England series.
void makeNewYearDraw(CareerState& state, const RandomDraw& random);

// Fits the World Cup league to the eight qualifiers: the non-qualifier's places go to team 8, and
// the user's team takes the places of the team on side 0 of match 0, which plays the first match
// of every week. Running it on fitted fixtures changes nothing.
void fitWorldCupFixtures(CareerState& state);

// A ground 1..4 for each of the matches 0..30.
void chooseGrounds(CareerState& state, const RandomDraw& random);

// The year-1 tournaments the user does not play (those the career menu holds in year 1: South
// Africa, Australia), in their order, each match decided by ratings, with their bookkeeping:
// FixtureTable, InternationalTable, a league's LeagueTable and standings (its StandingsOrder
// column), and the champions crowned. A knock-out keeps its semi-finals in matches 0 and 1 and
// plays its final between their side-0 entries; a league meets each pair twice, home and away,
// and its first two play the final in the standings themselves.
struct MatchOutcome {
  Int16 winner = 0;
  Int16 loser = 0;
};
struct QuickResults {
  std::array<MatchOutcome, kLeagueFixtureCount> league{};
  int leagueMatches = 0;
  std::array<Int16, kTeamCount> order{};  // the league standings, first to last of its teams
  std::array<MatchOutcome, 2> semiFinals{};
  MatchOutcome final{};
};
struct YearOneResults {
  std::array<QuickResults, kKindCount> ofKind{};  // by kind; only the kinds decided at once
};
YearOneResults simulateYearOne(CareerState& state, const RandomDraw& random);

}  // namespace kav
