#include "tests/support/tournament_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "career_menu/career_screens.h"
#include "career_menu/career_state.h"
#include "career_menu/tournaments_of_year.h"
#include "common/files/data_files.h"
#include "launcher/squad_file_name.h"

namespace kav::test {

namespace {

std::string dataPath(const std::string& name) { return std::string(KAV_SOURCE_DIR) + "/data/" + name; }

// A fixed stream of draws for the career menu's draw, so every test gets the same year.
RandomDraw fixedDraws() {
  auto state = std::make_shared<std::uint32_t>(12345u);
  return [state] {
    *state = *state * 1103515245u + 12345u;
    return static_cast<float>((*state >> 8) & 0xFFFFFF) / 16777216.0f;
  };
}

}  // namespace

TournamentState makeTournamentState(const TournamentOptions& options) {
  CareerState career;
  SaveSetContents& set = career.save;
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
  const auto squadFile = squadFileName(set.teams[static_cast<std::size_t>(options.userTeam)].teamName);
  EXPECT_TRUE(squadFile.has_value());
  if (squadFile) {
    std::string host = *squadFile;
    for (char& c : host) {
      if (c == '\\') c = '/';
    }
    EXPECT_FALSE(loadSquad(dataPath(host), set.squad));
  }
  set.master.venueNames[kKindWorldCup][0] = " WORLD CUP ";

  // The career menu's own draw, default squad, World Cup fixtures and grounds.
  const RandomDraw random = fixedDraws();
  makeNewYearDraw(career, random);
  resetToDefaultSquad(career);
  career.position().nonQualifier = options.year == 4 ? static_cast<Int16>((options.userTeam + 4) % kTeamCount) : -1;
  career.position().tableLeader = options.year == 4 ? static_cast<Int16>((options.userTeam + 2) % kTeamCount) : -1;
  buildSquadList(career);
  if (options.year == 4) fitWorldCupFixtures(career);
  chooseGrounds(career, random);

  TournamentState t;
  t.save = career.save;
  t.year = options.year;
  t.userTeam = options.userTeam;
  t.level = options.level;
  t.nonQualifier = t.save.position.nonQualifier;
  t.tableLeader = t.save.position.tableLeader;
  t.excludedCount = t.save.position.excludedCount;
  return t;
}

}  // namespace kav::test
