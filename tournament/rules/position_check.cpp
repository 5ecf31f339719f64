// The checks of the position file that the year's tournament needs before it starts.
#include "tournament/rules/position_check.h"

#include <string>

#include "common/files/save_set.h"

namespace kav {

namespace {

FileError outOfRange(std::string field, std::string what) {
  FileError e;
  e.kind = FileErrorKind::OutOfRange;
  e.file = std::string(kPositionFile);
  e.field = std::move(field);
  e.what = std::move(what);
  return e;
}

std::string number(int value) { return std::to_string(value); }

// The stages of the year look teams up by draw position: every team must stand there once, or a
// table keeps a place no team fills and a knock-out can pair a team with itself.
FileError checkYearDraw(const TournamentState& t) {
  for (int p = 0; p < kTeamCount; ++p) {
    for (int q = 0; q < p; ++q) {
      if (t.drawnTeam(t.year, q) == t.drawnTeam(t.year, p)) {
        return outOfRange("YearDraw " + number(p + kTeamCount * (t.year - 1)),
                          "team " + number(t.drawnTeam(t.year, p)) + " stands at positions " + number(q) + " and " +
                              number(p) + " of year " + number(t.year) + "'s draw");
      }
    }
  }
  return {};
}

FileError checkWorldCup(const TournamentState& t) {
  // Its grounds are those of the table leader's venues.
  if (!isTeamIndex(t.tableLeader)) {
    return outOfRange("tableLeader", "value " + number(t.tableLeader) + " names no team in the World Cup year");
  }
  const auto& fixtures = t.save.position.fixtureTable[kKindWorldCup];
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
    if (fixture[0] != t.userTeam && fixture[1] != t.userTeam) {
      return outOfRange("FixtureTable kind 5 match " + number(4 * w),
                        "the user's team " + number(t.userTeam) + " does not play the first match of week " +
                            number(w + 1));
    }
  }
  return {};
}

}  // namespace

FileError checkPositionForRun(const TournamentState& t) {
  if (t.year >= 1 && t.year <= 3) return checkYearDraw(t);
  if (t.year == 4) return checkWorldCup(t);
  return {};
}

}  // namespace kav
