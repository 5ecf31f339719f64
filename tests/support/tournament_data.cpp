/*
 * Builds a tournament's save set from the data files, and a run's state from such a set. The team
 * list is loaded first because the master statistics' and match data's loads are handed it. The
 * state holds its own copy of the set, and takes year, team and level from the options, not from
 * the user record. A failed load marks the test failed without stopping it.
 */
#include "tests/support/tournament_data.h"

#include <gtest/gtest.h>

#include <string>

#include "common/files/data_files.h"
#include "common/files/squad_marks.h"
#include "tests/support/saved_career.h"

namespace kav::test {

namespace {

std::string dataPath(const std::string& name) { return std::string(KAV_SOURCE_DIR) + "/data/" + name; }

}  // namespace

SaveSetContents tournamentSaveSetFromData(const TournamentOptions& options) {
  SaveSetContents set;
  set.user.year = static_cast<Int16>(options.year);
  set.user.resumeFlag = 0;
  set.user.speedCount = 1000;
  set.user.userTeam = static_cast<Int16>(options.userTeam);
  set.user.level = static_cast<Int16>(options.level);
  set.user.soundOn = 0;
  set.user.versionText = "2.62";
  EXPECT_FALSE(loadTeamList(set.teams, dataPath("kavteams.dat")));
  EXPECT_FALSE(loadMasterStats(dataPath("kav.dat"), set.master, set.teams));
  EXPECT_FALSE(loadMatchData(set.match, set.teams, dataPath("kavmatch.dat")));
  // The user's team indexes the file names directly, so it must be a valid team index; 1 loads
  // "kavteams/england.dat".
  EXPECT_FALSE(loadSquad(dataPath(std::string("kavteams/") + kSquadFiles[static_cast<std::size_t>(options.userTeam)] + ".dat"),
                         set.squad));
  // Must follow the load of the master statistics, which would otherwise be free to overwrite the
  // title.
  set.master.venueNames[kKindWorldCup][0] = kWorldCupTitle;
  markDefaultSquad(set.squad);
  // Derived from the marks, so the default squad has to be marked before this.
  set.position.squadList = squadListFromMarks(set.squad);
  set.position.nonQualifier = -1;  // no World Cup qualifier decided
  set.position.tableLeader = -1;
  return set;
}

TournamentState tournamentStateOf(const SaveSetContents& save, const TournamentOptions& options) {
  TournamentState t;
  t.save = save;
  t.year = options.year;
  t.userTeam = options.userTeam;
  t.level = options.level;
  t.nonQualifier = t.save.position.nonQualifier;
  t.tableLeader = t.save.position.tableLeader;
  t.excludedCount = t.save.position.excludedCount;
  return t;
}

TournamentState tournamentStateFromData(const TournamentOptions& options) {
  return tournamentStateOf(tournamentSaveSetFromData(options), options);
}

}  // namespace kav::test
