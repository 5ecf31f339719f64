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

int entrant(const PositionData& position, const TournamentRun& run, int n) {
  return entrantOf(position, run.tournamentKind, n);
}

// The fixtures of a stage are those of its kind, which the settings have set in the run.
void setFixture(PositionData& position, const TournamentRun& run, int match, int side0, int side1) {
  auto& fixture = stageFixtures(position, run)[match];
  fixture[0] = static_cast<Int16>(side0);
  fixture[1] = static_cast<Int16>(side1);
}

// Each pair plays twice: fixture 2k as drawn, fixture 2k + 1 with the sides exchanged.
template <std::size_t N>
void buildHomeAndAway(PositionData& position, const TournamentRun& run, const std::array<DrawPair, N>& pairs) {
  for (std::size_t k = 0; k < N; ++k) {
    const int a = entrant(position, run, pairs[k].first);
    const int b = entrant(position, run, pairs[k].second);
    setFixture(position, run, static_cast<int>(2 * k), a, b);
    setFixture(position, run, static_cast<int>(2 * k + 1), b, a);
  }
}

void buildSeries(PositionData& position, const TournamentRun& run) {
  for (int m = 0; m < tournamentKindInfo(run.tournamentKind).leagueFixtures; ++m) {
    setFixture(position, run, m, entrant(position, run, 0), entrant(position, run, 1));
  }
}

void buildGroupsOfThree(PositionData& position, const TournamentRun& run) {
  buildHomeAndAway(position, run, kGroupPairs);
}

void buildLeagueOfThree(PositionData& position, const TournamentRun& run) {
  buildHomeAndAway(position, run, kLeagueOfThreePairs);
}

void buildLeagueOfFive(PositionData& position, const TournamentRun& run) {
  for (std::size_t k = 0; k < kLeagueOfFivePairs.size(); ++k) {
    setFixture(position, run, static_cast<int>(k), entrant(position, run, kLeagueOfFivePairs[k].first),
               entrant(position, run, kLeagueOfFivePairs[k].second));
  }
}

void buildSemiFinalsOfFour(PositionData& position, const TournamentRun& run) {
  setFixture(position, run, kFirstSemiFinal, entrant(position, run, 0), entrant(position, run, 1));
  setFixture(position, run, kSecondSemiFinal, entrant(position, run, 2), entrant(position, run, 3));
}

struct StageSettings {
  int tableFirst;  // the table's first and last draw positions of the year (team numbers in the
  int tableLast;   // World Cup), of its first group
  int qualifierCount;
  // The fixtures of the stage, from the year's draw.
  void (*buildFixtures)(PositionData& position, const TournamentRun& run);
};

// By kind 0..5; the stage, the batch, the groups and the knock-outs of each come from its
// descriptor. A kind without a table (1, 2) keeps zeros there; the World Cup's batch is set week
// by week by the program, and its league comes from the position file.
constexpr std::array<StageSettings, kKindCount> kStageSettings = {{
    {0, 4, 1, buildLeagueOfFive},      // West Indies: league of five
    {0, 0, 0, buildSemiFinalsOfFour},  // South Africa: semi-finals and final
    {0, 0, 0, buildSeries},            // England: three-match series
    {6, 8, 2, buildLeagueOfThree},     // Australia: league of three and final
    {0, 2, 2, buildGroupsOfThree},     // India / Pakistan: two groups, semi-finals, final
    {0, 8, 4, nullptr},                // World Cup
}};

// The last fixture of the stage's first batch: the league's last, or its first week's.
int firstBatchLast(const TournamentKindInfo& info) {
  if (info.weeks > 0) return info.leagueFixtures / info.weeks - 1;
  return info.leagueFixtures > 0 ? info.leagueFixtures - 1 : 0;
}

}  // namespace

void setupStage(TournamentRun& run, PositionData& position, int kind) {
  const StageSettings& settings = kStageSettings[kind];
  run.tournamentKind = kind;
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  run.stageIndex = info.playedIn().order;
  run.batchFirst = 0;
  run.batchLast = firstBatchLast(info);
  run.tableFirst = settings.tableFirst;
  run.tableLast = settings.tableLast;
  run.groupCount = info.groups;
  run.qualifierCount = settings.qualifierCount;
  // Knock-outs: 1 semi-finals and a final, 2 a final only, 0 none.
  run.knockoutKind = info.semiFinals ? 1 : (info.final ? 2 : 0);
  // A stage with a table offers it on the menu.
  run.hasTableItem = info.groups > 0 ? 1 : 0;
  // A table with places beyond a group's teams leaves the rest out (the World Cup's, of all
  // nine, the nation that failed to qualify).
  run.excludedCount = info.groups > 0 ? settings.tableLast - settings.tableFirst + 1 - info.teamsPerGroup() : 0;
  run.championsShown = 0;

  if (settings.buildFixtures != nullptr) settings.buildFixtures(position, run);
}

}  // namespace kav
