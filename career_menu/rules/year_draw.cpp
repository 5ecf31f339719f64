// The new year's draw: which teams play which tournament in each of years 1 to 3, and the order
// of the World Cup's weeks.
#include <cmath>
#include <utility>

#include "career_menu/rules/tournaments_of_year.h"

namespace kav {

namespace {

// Ten exchanges of two whole weeks (all four matches, both sides) of the World Cup league.
void shuffleWorldCupWeeks(FixtureTable& fixtures, const RandomDraw& random) {
  auto& worldCup = fixtures[kKindWorldCup];
  for (int i = 0; i < 10; ++i) {
    int a = floorInt16(static_cast<double>(random() * 7.0f));
    int b = floorInt16(static_cast<double>(random() * 7.0f));
    if (a < 0 || a >= kWorldCupWeeks || b < 0 || b >= kWorldCupWeeks) continue;
    for (int j = 0; j < kMatchesPerWeek; ++j) {
      std::swap(worldCup[kMatchesPerWeek * a + j],
                worldCup[kMatchesPerWeek * b + j]);
    }
  }
}

// Shuffles the teams into the place-holders of one year.
template <std::size_t N>
void drawYear(std::array<Int16, kYearDrawSize>& draw, std::array<Int16, N> teams,
              const std::array<int, N>& entries, const RandomDraw& random) {
  shuffleBuffer(teams.data(), static_cast<int>(N), random);
  for (std::size_t i = 0; i < N; ++i) draw[entries[i]] = teams[i];
}

}  // namespace

void makeNewYearDraw(CareerState& state, const RandomDraw& random) {
  PositionData& position = state.position();
  position.yearDraw = kYearDrawStart;
  auto& worldCup = position.fixtureTable[kKindWorldCup];
  for (int m = 0; m < kLeagueFixtureCount; ++m) worldCup[m] = kWorldCupLeague[m];
  shuffleWorldCupWeeks(position.fixtureTable, random);

  drawYear<3>(position.yearDraw, {2, 4, 7}, {1, 5, 8}, random);
  drawYear<4>(position.yearDraw, {1, 5, 7, 8}, {12, 13, 14, 17}, random);
  drawYear<4>(position.yearDraw, {1, 2, 3, 4}, {20, 21, 22, 26}, random);

  // The user always plays the England series of year 1: as its host when the team is team 1
  // (entry 0), otherwise as the visitor (entry 1), changing places with the team drawn there.
  int user = state.userTeam();
  for (std::size_t e = 2; e <= 8; ++e) {
    if (position.yearDraw[e] == user) std::swap(position.yearDraw[e], position.yearDraw[1]);
  }
}

}  // namespace kav
