// The stage settings of each tournament kind and the fixtures its setup builds.
#include <array>
#include <utility>

#include "tournament/rules/tournament_structure.h"

namespace kav {

namespace {

using DrawPair = std::pair<int, int>;
constexpr std::array<DrawPair, 6> kGroupPairs = {{{0, 1}, {0, 2}, {1, 2}, {3, 4}, {3, 5}, {4, 5}}};
constexpr std::array<DrawPair, 3> kLeagueOfThreePairs = {{{6, 7}, {6, 8}, {7, 8}}};
constexpr std::array<DrawPair, 10> kLeagueOfFivePairs = {
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};

void setFixture(TournamentState& t, int match, int side0, int side1) {
  auto& fixture = t.fixtures()[match];
  fixture[0] = static_cast<Int16>(side0);
  fixture[1] = static_cast<Int16>(side1);
}

// Each pair plays twice: fixture 2k as drawn, fixture 2k + 1 with the sides exchanged.
template <std::size_t N>
void buildHomeAndAway(TournamentState& t, const std::array<DrawPair, N>& pairs, int drawYear) {
  for (std::size_t k = 0; k < N; ++k) {
    const int a = t.drawnTeam(drawYear, pairs[k].first);
    const int b = t.drawnTeam(drawYear, pairs[k].second);
    setFixture(t, static_cast<int>(2 * k), a, b);
    setFixture(t, static_cast<int>(2 * k + 1), b, a);
  }
}

void buildSeries(TournamentState& t) {
  for (int m = 0; m < 3; ++m) setFixture(t, m, t.drawnTeam(1, 0), t.drawnTeam(1, 1));
}

void buildGroupsOfThree(TournamentState& t) { buildHomeAndAway(t, kGroupPairs, 2); }

void buildLeagueOfThree(TournamentState& t) { buildHomeAndAway(t, kLeagueOfThreePairs, 2); }

void buildLeagueOfFive(TournamentState& t) {
  for (std::size_t k = 0; k < kLeagueOfFivePairs.size(); ++k) {
    setFixture(t, static_cast<int>(k), t.drawnTeam(3, kLeagueOfFivePairs[k].first),
               t.drawnTeam(3, kLeagueOfFivePairs[k].second));
  }
}

void buildSemiFinalsOfFour(TournamentState& t) {
  setFixture(t, kFirstSemiFinal, t.drawnTeam(3, 5), t.drawnTeam(3, 6));
  setFixture(t, kSecondSemiFinal, t.drawnTeam(3, 7), t.drawnTeam(3, 8));
}

struct StageSettings {
  int stageIndex;
  int batchFirst;
  int batchLast;
  int tableFirst;
  int tableLast;
  int qualifierCount;
  int knockoutKind;
  int hasTableItem;
  void (*buildFixtures)(TournamentState& t);  // the fixtures of the stage, from the year's draw
};

// By kind 0..5 (the groups of each are its descriptor's). A kind without a league (1) or
// without a table (2) keeps zeros there; the World
// Cup's batch is set week by week by the program, and its league comes from the position file.
constexpr std::array<StageSettings, kKindCount> kStageSettings = {{
    {0, 0, 9, 0, 4, 1, 0, 1, buildLeagueOfFive},       // West Indies: league of five
    {1, 0, 0, 0, 0, 0, 1, 0, buildSemiFinalsOfFour},   // South Africa: semi-finals and final
    {0, 0, 2, 0, 0, 0, 0, 0, buildSeries},             // England: three-match series
    {1, 0, 5, 6, 8, 2, 2, 1, buildLeagueOfThree},      // Australia: league of three and final
    {0, 0, 11, 0, 2, 2, 1, 1, buildGroupsOfThree},     // India / Pakistan: two groups, semi-finals, final
    {0, 0, 3, 0, 8, 4, 1, 1, nullptr},                 // World Cup
}};

}  // namespace

void setupStage(TournamentState& t, int kind) {
  const StageSettings& settings = kStageSettings[kind];
  t.tournamentKind = kind;
  t.stageIndex = settings.stageIndex;
  t.batchFirst = settings.batchFirst;
  t.batchLast = settings.batchLast;
  t.tableFirst = settings.tableFirst;
  t.tableLast = settings.tableLast;
  t.groupCount = tournamentKindInfo(kind).groups;
  t.qualifierCount = settings.qualifierCount;
  t.knockoutKind = settings.knockoutKind;
  t.hasTableItem = settings.hasTableItem;
  // Only the World Cup leaves a team (the nation that failed to qualify) out of its table.
  t.excludedCount = kind == kKindWorldCup ? 1 : 0;
  t.championsShown = 0;

  if (settings.buildFixtures != nullptr) settings.buildFixtures(t);
}

}  // namespace kav
