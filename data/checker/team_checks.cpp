// The list of teams against the fixed draw of the year's tournaments, which gives particular
// team numbers particular roles: team 7 hosts the West Indies league, 5 the South African
// knock-out, 1 the England series, 0 the Australian league, and 2 and 4 the India / Pakistan
// groups. The map of each kind names its host country, and a host holds a World Cup on its
// own grounds.
#include <array>
#include <vector>

#include "common/files/data_files.h"
#include "data/checker/checks.h"

namespace kav::datacheck {

namespace {

const std::array<std::vector<int>, kVenueKindCount> kHosts = {{{7}, {5}, {1}, {0}, {2, 4}}};

}  // namespace

void checkTeamsAndHosts(const GameData& data, DataProblems& problems) {
  if (!data.teamListRead) return;
  const std::string teamFile{kTeamListFile};
  // A name twice in the list gives two teams one squad file, which the loading reports.
  for (int t = 0; t < kTeamCount; ++t) {
    checkText(problems, teamFile, "team " + std::to_string(t), data.teams[t].teamName, kRoom.teamName,
              "beside a result in the fixtures panel");
  }
  for (int k = 0; k < kVenueKindCount; ++k) {
    std::string hosts;
    for (int t : kHosts[k]) {
      hosts += (hosts.empty() ? "" : " / ") + data.teams[t].teamName;
      if (data.masterRead && data.teams[t].worldCupVenues != k) {
        report(problems, std::string(kMasterStatsFile), "team " + std::to_string(t) + " worldCupVenues",
               data.teams[t].teamName + " hosts tournament kind " + std::to_string(k) +
                   " but would hold a World Cup on the grounds of kind " +
                   std::to_string(data.teams[t].worldCupVenues));
      }
    }
    if (data.matchRead && data.match.groundsMaps[k].title != hosts) {
      report(problems, std::string(kMatchDataFile), "kind " + std::to_string(k) + " map title",
             "the map is of \"" + data.match.groundsMaps[k].title + "\" but the draw makes " + hosts +
                 " the host: the list of teams is out of the draw's order");
    }
  }
}

}  // namespace kav::datacheck
