// The checks of the position file that the year's tournament needs before it starts.
#include "tournament/rules/position_check.h"

#include <string>

#include "common/files/save_set.h"

namespace kav {

namespace {

FileError outOfRange(std::string field, std::string what) {
  return fileFault(FileErrorKind::OutOfRange, 0, kPositionFile, std::move(what), std::move(field));
}

std::string number(int value) { return std::to_string(value); }

// The stages of the year look teams up by draw position: every team must stand there once, or a
// table keeps a place no team fills and a knock-out can pair a team with itself.
FileError checkYearDraw(int year, const PositionData& position) {
  for (int p = 0; p < kTeamCount; ++p) {
    for (int q = 0; q < p; ++q) {
      if (drawnTeam(position, year, q) == drawnTeam(position, year, p)) {
        return outOfRange("YearDraw " + number(p + kTeamCount * (year - 1)),
                          "team " + number(drawnTeam(position, year, p)) + " stands at positions " + number(q) + " and " +
                              number(p) + " of year " + number(year) + "'s draw");
      }
    }
  }
  return {};
}

FileError checkWorldCup(const TournamentRun& run, const PositionData& position) {
  // Its grounds are those of the table leader's venues.
  if (!isTeamIndex(run.tableLeader)) {
    return outOfRange("tableLeader", "value " + number(run.tableLeader) + " names no team in the World Cup year");
  }
  const auto& fixtures = position.fixtureTable[kKindWorldCup];
  for (int m = 0; m < kLeagueFixtureCount; ++m) {
    const auto& fixture = fixtures[m];
    if (fixture[0] == fixture[1]) {
      return outOfRange("FixtureTable kind 5 match " + number(m),
                        "team " + number(fixture[0]) + " stands on both sides");
    }
  }
  // The week's first fixture is the user's match; the other three fill the rows of the
  // other-results screen, which has no row for a fourth.
  for (int w = 0; w < kLeagueFixtureCount / 4; ++w) {
    const auto& fixture = fixtures[4 * w];
    if (fixture[0] != run.userTeam && fixture[1] != run.userTeam) {
      return outOfRange("FixtureTable kind 5 match " + number(4 * w),
                        "the user's team " + number(run.userTeam) + " does not play the first match of week " +
                            number(w + 1));
    }
  }
  return {};
}

}  // namespace

FileError checkPositionForRun(const TournamentRun& run, const PositionData& position) {
  if (run.year >= 1 && run.year <= 3) return checkYearDraw(run.year, position);
  if (run.year == 4) return checkWorldCup(run, position);
  return {};
}

}  // namespace kav
