// The quick results of the year-1 tournaments that the user's team does not play, by their
// shape: a knock-out (two semi-finals and a final, South Africa) or a league whose first two meet
// in the final (each pair meeting twice, Australia), each match decided at once by the two
// teams' ratings.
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

// A knock-out of four: semi-finals in matches 0 and 1, the final between their two winners.
void decideKnockOut(CareerState& state, int kind, int firstEntry, QuickResults& results, const RandomDraw& random) {
  PositionData& position = state.position();
  const auto& draw = position.yearDraw;
  auto& fixtures = position.fixtureTable[static_cast<std::size_t>(kind)];
  for (std::size_t m = 0; m < 2; ++m) {
    fixtures[m] = {draw[static_cast<std::size_t>(firstEntry) + 2 * m], draw[static_cast<std::size_t>(firstEntry) + 2 * m + 1]};
  }
  for (std::size_t m = 0; m < 2; ++m) {
    auto& match = fixtures[m];
    decideByRatings(state.save.teams, match[0], match[1], random);
    results.semiFinals[m] = bookInternational(state, match[0], match[1]);
  }
  decideByRatings(state.save.teams, fixtures[0][0], fixtures[1][0], random);
  results.final = bookInternational(state, fixtures[0][0], fixtures[1][0]);
  crownWinner(state.save, kind, results.final.winner);
}

// A league where each pair meets twice, home and away, and whose first two play the final.
void decideLeagueAndFinal(CareerState& state, const TournamentKindInfo& info, int firstEntry, QuickResults& results,
                          const RandomDraw& random) {
  PositionData& position = state.position();
  const auto& draw = position.yearDraw;
  const int kind = info.kind;
  const int column = info.standingsColumn(0);
  const auto entry = [&draw, firstEntry](int n) { return draw[static_cast<std::size_t>(firstEntry + n)]; };
  auto& fixtures = position.fixtureTable[static_cast<std::size_t>(kind)];
  std::size_t m = 0;
  for (int a = 0; a < info.teams; ++a) {
    for (int b = a + 1; b < info.teams; ++b) {
      fixtures[m++] = {entry(a), entry(b)};
      fixtures[m++] = {entry(b), entry(a)};
    }
  }
  results.leagueMatches = static_cast<int>(m);
  for (std::size_t i = 0; i < m; ++i) {
    auto& match = fixtures[i];
    decideByRatings(state.save.teams, match[0], match[1], random);
    results.league[i] = bookInternational(state, match[0], match[1]);
    countLeague(state, kind, match[0], 0);
    countLeague(state, kind, match[1], 1);
  }

  // The standings: most league wins first; equal wins keep the draw order.
  std::array<bool, kTeamCount> placed{};
  for (int place = 0; place < info.teams; ++place) {
    int chosen = -1;
    int bestWins = 0;
    for (int i = 0; i < info.teams; ++i) {
      if (placed[static_cast<std::size_t>(i)]) continue;
      Int16 team = entry(i);
      int wins = isTeamIndex(team) ? state.team(team).leagueTable[static_cast<std::size_t>(kind)][0] : 0;
      if (chosen < 0 || wins > bestWins) {
        chosen = i;
        bestWins = wins;
      }
    }
    placed[static_cast<std::size_t>(chosen)] = true;
    Int16 team = entry(chosen);
    position.standingsOrder[static_cast<std::size_t>(place)][static_cast<std::size_t>(column)] = team;
    results.order[static_cast<std::size_t>(place)] = team;
  }

  // The final between the top two, decided in the standings themselves.
  Int16& top = position.standingsOrder[0][static_cast<std::size_t>(column)];
  Int16& runnerUp = position.standingsOrder[1][static_cast<std::size_t>(column)];
  decideByRatings(state.save.teams, top, runnerUp, random);
  results.final = bookInternational(state, top, runnerUp);
  crownWinner(state.save, kind, results.final.winner);
}

}  // namespace

YearOneResults simulateYearOne(CareerState& state, const RandomDraw& random) {
  YearOneResults results;
  for (int kind : kindsOfYear(1)) {
    if (kind < 0) break;
    const TournamentKindInfo& info = tournamentKindInfo(kind);
    const KindYear held = info.in(1);
    if (held.heldBy != HeldBy::CareerMenu) continue;
    QuickResults& quick = results.ofKind[static_cast<std::size_t>(kind)];
    if (info.shape() == TournamentShape::KnockOut) decideKnockOut(state, kind, held.firstEntry, quick, random);
    else if (info.shape() == TournamentShape::LeagueAndFinal) decideLeagueAndFinal(state, info, held.firstEntry, quick, random);
  }
  return results;
}

}  // namespace kav
