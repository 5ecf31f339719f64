// The stage settings of each tournament kind and the fixtures its setup builds.
#include <array>
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

// Pairs of the kind's teams, counted from the first of its draw entries.
using DrawPair = std::pair<int, int>;
constexpr std::array<DrawPair, 6> kGroupPairs = {{{0, 1}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}}};
constexpr std::array<DrawPair, 3> kLeagueOfThreePairs = {{{0, 1}, {0, 2}, {1, 2}}};
constexpr std::array<DrawPair, 10> kLeagueOfFivePairs = {
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

int entrant(const TournamentState& t, int n) { return entrantOf(t.save.position, t.tournamentKind, n); }

void setFixture(TournamentState& t, int match, int side0, int side1) {
  auto& fixture = t.fixtures()[match];
  fixture[0] = static_cast<Int16>(side0);
  fixture[1] = static_cast<Int16>(side1);
}

// Each pair plays twice: fixture 2k as drawn, fixture 2k + 1 with the sides exchanged.
template <std::size_t N>
void buildHomeAndAway(TournamentState& t, const std::array<DrawPair, N>& pairs) {
  for (std::size_t k = 0; k < N; ++k) {
    const int a = entrant(t, pairs[k].first);
    const int b = entrant(t, pairs[k].second);
    setFixture(t, static_cast<int>(2 * k), a, b);
    setFixture(t, static_cast<int>(2 * k + 1), b, a);
  }
}

void buildSeries(TournamentState& t) {
  for (int m = 0; m < tournamentKindInfo(t.tournamentKind).leagueFixtures; ++m) setFixture(t, m, entrant(t, 0), entrant(t, 1));
}

void buildGroupsOfThree(TournamentState& t) { buildHomeAndAway(t, kGroupPairs); }

void buildLeagueOfThree(TournamentState& t) { buildHomeAndAway(t, kLeagueOfThreePairs); }

void buildLeagueOfFive(TournamentState& t) {
  for (std::size_t k = 0; k < kLeagueOfFivePairs.size(); ++k) {
    setFixture(t, static_cast<int>(k), entrant(t, kLeagueOfFivePairs[k].first), entrant(t, kLeagueOfFivePairs[k].second));
  }
}

void buildSemiFinalsOfFour(TournamentState& t) {
  setFixture(t, kFirstSemiFinal, entrant(t, 0), entrant(t, 1));
  setFixture(t, kSecondSemiFinal, entrant(t, 2), entrant(t, 3));
}

struct StageSettings {
  int batchFirst;
  int batchLast;
  int tableFirst;
  int tableLast;
  int qualifierCount;
  int knockoutKind;
  int hasTableItem;
  void (*buildFixtures)(TournamentState& t);  // the fixtures of the stage, from the year's draw
};

// By kind 0..5 (the stage and the groups of each are its descriptor's). A kind without a league (1) or
// without a table (2) keeps zeros there; the World
// Cup's batch is set week by week by the program, and its league comes from the position file.
constexpr std::array<StageSettings, kKindCount> kStageSettings = {{
    {0, 9, 0, 4, 1, 0, 1, buildLeagueOfFive},       // West Indies: league of five
    {0, 0, 0, 0, 0, 1, 0, buildSemiFinalsOfFour},   // South Africa: semi-finals and final
    {0, 2, 0, 0, 0, 0, 0, buildSeries},             // England: three-match series
    {0, 5, 6, 8, 2, 2, 1, buildLeagueOfThree},      // Australia: league of three and final
    {0, 11, 0, 2, 2, 1, 1, buildGroupsOfThree},     // India / Pakistan: two groups, semi-finals, final
    {0, 3, 0, 8, 4, 1, 1, nullptr},                 // World Cup
}};

}  // namespace

void setupStage(TournamentState& t, int kind) {
  const StageSettings& settings = kStageSettings[kind];
  t.tournamentKind = kind;
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  t.stageIndex = info.playedIn().order;
  t.batchFirst = settings.batchFirst;
  t.batchLast = settings.batchLast;
  t.tableFirst = settings.tableFirst;
  t.tableLast = settings.tableLast;
  t.groupCount = info.groups;
  t.qualifierCount = settings.qualifierCount;
  t.knockoutKind = settings.knockoutKind;
  t.hasTableItem = settings.hasTableItem;
  // A table with places beyond a group's teams leaves the rest out (the World Cup's, of all
  // nine, the nation that failed to qualify).
  t.excludedCount = info.groups > 0 ? settings.tableLast - settings.tableFirst + 1 - info.teamsPerGroup() : 0;
  t.championsShown = 0;

  if (settings.buildFixtures != nullptr) settings.buildFixtures(t);
}

}  // namespace kav
