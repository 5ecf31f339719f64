// How the simulated World Cup matches play out with the game's own teams: 10,000 matches of
// the World Cup's overs, the fitness and form of every team drawn afresh for each tournament of
// 31 matches. Prints the first-innings totals, wickets and all-out share, ties, successful
// chases, and how often the side with the stronger team rating wins.
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/shipped_world_cup.h"
#include "match/rules/simulated_match.h"

namespace {

// Keeps the values themselves rather than running sums, because the spread needs a second pass
// once the mean is known. With no values each figure is 0 instead of a division by zero or a read
// of an empty vector.
struct Tally {
  std::vector<double> values;
  void add(double v) { values.push_back(v); }
  double mean() const {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
  }
  // Sample standard deviation, dividing by one less than the count, so fewer than two values give
  // 0. For 200, 220 and 240 the mean is 220, the squares add up to 800, 800 / 2 is 400 and the
  // spread is 20.
  double spread() const {
    const double m = mean();
    double sum = 0;
    for (double v : values) sum += (v - m) * (v - m);
    return values.size() < 2 ? 0 : std::sqrt(sum / static_cast<double>(values.size() - 1));
  }
  double lowest() const {
    double low = values.empty() ? 0 : values.front();
    for (double v : values) low = v < low ? v : low;
    return low;
  }
  double highest() const {
    double high = values.empty() ? 0 : values.front();
    for (double v : values) high = v > high ? v : high;
    return high;
  }
};

double percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

}  // namespace

int main() {
  constexpr int kMatches = 10000;
  constexpr int kMatchesPerTournament = 31;
  // One generator with a fixed seed feeds the squads, the choice of sides and the matches, so one
  // extra draw anywhere shifts all that follow.
  const kav::RandomDraw random = kav::bench::fixedDraws(2026);
  kav::TournamentState t = kav::bench::shippedWorldCup(random);
  const int overs = t.oversPerInnings();

  Tally firstTotal, firstWickets, secondTotal, secondWickets, firstOvers;
  int firstAllOut = 0, secondAllOut = 0, ties = 0, chasesWon = 0, decided = 0, strongerWins = 0;
  for (int match = 0; match < kMatches; ++match) {
    // True at match 0 too, so the squads drawn at loading are replaced before play. 10,000 matches
    // make 323 drawings, the last of which serves only 18 matches.
    if (match % kMatchesPerTournament == 0) kav::prepareSquads(t.save, t.selection(), t.sides(), random);
    const int a = static_cast<int>(random() * kav::kTeamCount);
    // Draws from one team fewer and steps over a, so the sides differ and each other team is
    // equally likely. With nine teams and a = 3, 0 to 2 stay and 3 to 7 become 4 to 8.
    int b = static_cast<int>(random() * (kav::kTeamCount - 1));
    if (b >= a) ++b;
    // Clearing has to come first, as it also wipes the sides; the ratings then need the sides set,
    // and the simulation comes after the ratings.
    t.match = kav::MatchState{};
    t.match.sideA = static_cast<kav::Int16>(a);
    t.match.sideB = static_cast<kav::Int16>(b);
    kav::computeMatchRatings(t.sides(), t.match, t.userTeam, t.level);
    kav::MatchContext game = t.matchContext();
    kav::simulateMatch(game, random);

    const kav::MatchState& m = t.match;
    const auto first = static_cast<std::size_t>(m.sideA);
    const auto second = static_cast<std::size_t>(m.sideB);
    firstTotal.add(m.score[first]);
    firstWickets.add(m.wickets[first]);
    firstOvers.add(m.oversDone[first]);
    secondTotal.add(m.score[second]);
    secondWickets.add(m.wickets[second]);
    firstAllOut += m.wickets[first] == 10;
    secondAllOut += m.wickets[second] == 10;
    ties += m.score[first] == m.score[second];
    chasesWon += m.score[second] > m.score[first];
    const int ratingA = t.save.teams[first].teamRating;
    const int ratingB = t.save.teams[second].teamRating;
    // Equal ratings must stay out: the comparison below would take the second side as the stronger
    // and credit its wins.
    if (m.score[first] != m.score[second] && ratingA != ratingB) {
      ++decided;
      const bool firstWon = m.score[first] > m.score[second];
      // A lower team rating is the stronger side.
      strongerWins += firstWon == (ratingA < ratingB);
    }
  }

  std::printf("Simulated World Cup matches: %d, %d overs an innings\n\n", kMatches, overs);
  std::printf("%-34s %8s %8s %6s %6s\n", "", "mean", "spread", "low", "high");
  std::printf("%-34s %8.1f %8.1f %6.0f %6.0f\n", "first-innings total", firstTotal.mean(), firstTotal.spread(),
              firstTotal.lowest(), firstTotal.highest());
  std::printf("%-34s %8.2f %8.2f %6.0f %6.0f\n", "first-innings wickets", firstWickets.mean(), firstWickets.spread(),
              firstWickets.lowest(), firstWickets.highest());
  std::printf("%-34s %8.1f %8.1f %6.0f %6.0f\n", "first-innings overs", firstOvers.mean(), firstOvers.spread(),
              firstOvers.lowest(), firstOvers.highest());
  std::printf("%-34s %8.1f %8.1f %6.0f %6.0f\n", "second-innings total", secondTotal.mean(), secondTotal.spread(),
              secondTotal.lowest(), secondTotal.highest());
  std::printf("%-34s %8.2f %8.2f %6.0f %6.0f\n\n", "second-innings wickets", secondWickets.mean(),
              secondWickets.spread(), secondWickets.lowest(), secondWickets.highest());
  std::printf("%-34s %7.1f %%\n", "first innings all out", percent(firstAllOut, kMatches));
  std::printf("%-34s %7.1f %%\n", "second innings all out", percent(secondAllOut, kMatches));
  std::printf("%-34s %7.1f %%\n", "ties (drawn matches)", percent(ties, kMatches));
  std::printf("%-34s %7.1f %%\n", "won by the side batting second", percent(chasesWon, kMatches));
  // This share is of the decided matches only; the four above are of all matches, so ties lower
  // the chasing share.
  std::printf("%-34s %7.1f %%  (of %d decided matches between sides of different rating)\n",
              "won by the stronger-rated side", percent(strongerWins, decided), decided);
  return 0;
}
