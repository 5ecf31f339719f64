// The quick results of the year-1 tournaments that the user's team does not play: South Africa
// (two semi-finals and a final) and Australia (a league of three, each pair meeting twice, and a
// final), each match decided at once by the two teams' ratings.
#include <utility>

#include "career_menu/rules/tournaments_of_year.h"

namespace kav {

namespace {

void countInternational(CareerState& state, int team, int counter) {
  if (!isTeamIndex(team)) return;
  Int16& count = state.team(team).internationalTable[counter];
  count = wrapInt16(count + 1);
}

void countLeague(CareerState& state, int kind, int team, int counter) {
  if (!isTeamIndex(team)) return;
  Int16& count = state.team(team).leagueTable[kind][counter];
  count = wrapInt16(count + 1);
}

// The winner gets an international win and the loser a loss; simulated matches are never drawn.
MatchOutcome bookInternational(CareerState& state, Int16 winner, Int16 loser) {
  countInternational(state, winner, 0);
  countInternational(state, loser, 1);
  return {winner, loser};
}

// The Australia league pairs as YearDraw entries of year 1.
constexpr std::array<std::array<int, 2>, 3> kAustraliaPairs = {{{6, 7}, {6, 8}, {7, 8}}};
constexpr std::array<int, 3> kAustraliaEntries = {6, 7, 8};

}  // namespace

YearOneResults simulateYearOne(CareerState& state, const RandomDraw& random) {
  YearOneResults results;
  PositionData& position = state.position();
  const auto& draw = position.yearDraw;

  // South Africa: semi-finals in matches 0 and 1, the final between their two winners.
  auto& southAfrica = position.fixtureTable[kKindSouthAfrica];
  southAfrica[0] = {draw[2], draw[3]};
  southAfrica[1] = {draw[4], draw[5]};
  for (int m = 0; m < 2; ++m) {
    auto& match = southAfrica[m];
    decideByRatings(state.save.teams, match[0], match[1], random);
    results.southAfricaSemiFinals[m] = bookInternational(state, match[0], match[1]);
  }
  decideByRatings(state.save.teams, southAfrica[0][0], southAfrica[1][0], random);
  results.southAfricaFinal = bookInternational(state, southAfrica[0][0], southAfrica[1][0]);
  crownWinner(state.save, kKindSouthAfrica, results.southAfricaFinal.winner);

  // Australia: each pair meets twice, home and away.
  auto& australia = position.fixtureTable[kKindAustralia];
  for (std::size_t i = 0; i < kAustraliaPairs.size(); ++i) {
    Int16 a = draw[kAustraliaPairs[i][0]];
    Int16 b = draw[kAustraliaPairs[i][1]];
    australia[2 * i] = {a, b};
    australia[2 * i + 1] = {b, a};
  }
  for (std::size_t m = 0; m < 6; ++m) {
    auto& match = australia[m];
    decideByRatings(state.save.teams, match[0], match[1], random);
    results.australiaLeague[m] = bookInternational(state, match[0], match[1]);
    countLeague(state, kKindAustralia, match[0], 0);
    countLeague(state, kKindAustralia, match[1], 1);
  }

  // The standings: most league wins first; equal wins keep the draw order.
  std::array<bool, 3> placed{};
  for (std::size_t place = 0; place < 3; ++place) {
    int chosen = -1;
    int bestWins = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      if (placed[i]) continue;
      Int16 team = draw[kAustraliaEntries[i]];
      int wins = isTeamIndex(team) ? state.team(team).leagueTable[kKindAustralia][0] : 0;
      if (chosen < 0 || wins > bestWins) {
        chosen = static_cast<int>(i);
        bestWins = wins;
      }
    }
    placed[chosen] = true;
    Int16 team = draw[kAustraliaEntries[static_cast<std::size_t>(chosen)]];
    position.standingsOrder[place][kKindAustralia] = team;
    results.australiaOrder[place] = team;
  }

  // The final between the top two, decided in the standings themselves.
  Int16& top = position.standingsOrder[0][kKindAustralia];
  Int16& runnerUp = position.standingsOrder[1][kKindAustralia];
  decideByRatings(state.save.teams, top, runnerUp, random);
  results.australiaFinal = bookInternational(state, top, runnerUp);
  crownWinner(state.save, kKindAustralia, results.australiaFinal.winner);
  return results;
}

}  // namespace kav
