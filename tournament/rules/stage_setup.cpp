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

// The fixtures of a stage are those of its kind, which the settings have set in the run.
void setFixture(PositionData& position, const TournamentRun& run, int match, int side0, int side1) {
  auto& fixture = stageFixtures(position, run)[match];
  fixture[0] = static_cast<Int16>(side0);
  fixture[1] = static_cast<Int16>(side1);
}

// Each pair plays twice: fixture 2k as drawn, fixture 2k + 1 with the sides exchanged.
template <std::size_t N>
void buildHomeAndAway(PositionData& position, const TournamentRun& run, const std::array<DrawPair, N>& pairs,
                      int drawYear) {
  for (std::size_t k = 0; k < N; ++k) {
    const int a = drawnTeam(position, drawYear, pairs[k].first);
    const int b = drawnTeam(position, drawYear, pairs[k].second);
    setFixture(position, run, static_cast<int>(2 * k), a, b);
    setFixture(position, run, static_cast<int>(2 * k + 1), b, a);
  }
}

void buildSeries(PositionData& position, const TournamentRun& run) {
  for (int m = 0; m < 3; ++m) setFixture(position, run, m, drawnTeam(position, 1, 0), drawnTeam(position, 1, 1));
}

void buildGroupsOfThree(PositionData& position, const TournamentRun& run) {
  buildHomeAndAway(position, run, kGroupPairs, 2);
}

void buildLeagueOfThree(PositionData& position, const TournamentRun& run) {
  buildHomeAndAway(position, run, kLeagueOfThreePairs, 2);
}

void buildLeagueOfFive(PositionData& position, const TournamentRun& run) {
  for (std::size_t k = 0; k < kLeagueOfFivePairs.size(); ++k) {
    setFixture(position, run, static_cast<int>(k), drawnTeam(position, 3, kLeagueOfFivePairs[k].first),
               drawnTeam(position, 3, kLeagueOfFivePairs[k].second));
  }
}

void buildSemiFinalsOfFour(PositionData& position, const TournamentRun& run) {
  setFixture(position, run, kFirstSemiFinal, drawnTeam(position, 3, 5), drawnTeam(position, 3, 6));
  setFixture(position, run, kSecondSemiFinal, drawnTeam(position, 3, 7), drawnTeam(position, 3, 8));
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
  // The fixtures of the stage, from the year's draw.
  void (*buildFixtures)(PositionData& position, const TournamentRun& run);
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

void setupStage(TournamentRun& run, PositionData& position, int kind) {
  const StageSettings& settings = kStageSettings[kind];
  run.tournamentKind = kind;
  run.stageIndex = settings.stageIndex;
  run.batchFirst = settings.batchFirst;
  run.batchLast = settings.batchLast;
  run.tableFirst = settings.tableFirst;
  run.tableLast = settings.tableLast;
  run.groupCount = tournamentKindInfo(kind).groups;
  run.qualifierCount = settings.qualifierCount;
  run.knockoutKind = settings.knockoutKind;
  run.hasTableItem = settings.hasTableItem;
  // Only the World Cup leaves a team (the nation that failed to qualify) out of its table.
  run.excludedCount = kind == kKindWorldCup ? 1 : 0;
  run.championsShown = 0;

  if (settings.buildFixtures != nullptr) settings.buildFixtures(position, run);
}

}  // namespace kav
