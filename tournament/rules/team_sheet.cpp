// The user's team sheet for a match, built from the roles of the team-selection screen.
#include <cstddef>

#include "tournament/rules/squad_condition.h"

namespace kav {

namespace {

constexpr int kOtherPlaces = 4;
constexpr std::array<int, 6> kBowlerPlaces = {5, 7, 8, 9, 10, 11};

}  // namespace

void buildTeamSheet(TeamSheets& sides, const TeamSelectionList& selection, const SaveSetContents& save, int userTeam) {
  const auto team = static_cast<std::size_t>(userTeam);
  auto& sheet = sides.teamSheet[team];
  auto& names = sides.playerNames[team];
  names[0] = save.teams[team].teamName;

  // Through the squad list in order: the other players open, the keeper bats at 6, the first
  // bowler at 5 and the others from 7 down. A selection the screen would refuse (more players
  // of a role than the eleven has places for) places only the first ones of that role.
  int others = 0;
  int bowlers = 0;
  bool keeperPlaced = false;
  for (int position = 1; position <= kSquadListSize; ++position) {
    const Int16 player = save.position.squadList[position];
    int place = 0;
    switch (selection.role[position]) {
      case kRoleOther:
        if (others < kOtherPlaces) place = ++others;
        break;
      case kRoleWicketKeeper:
        if (!keeperPlaced) place = kWicketKeeperPlace;
        keeperPlaced = true;
        break;
      case kRoleBowler:
        if (bowlers < static_cast<int>(kBowlerPlaces.size())) place = kBowlerPlaces[bowlers++];
        break;
      default:
        break;
    }
    if (place == 0 || player < 1 || player > kSquadSize) continue;
    sheet[place] = player;
    names[place] = save.squad[player].name;
  }

  for (int place = 1; place <= kElevenSize; ++place) {
    const auto pi = static_cast<std::size_t>(place);
    sides.battingOrder[team][pi] = static_cast<Int16>(place);
    const Int16 player = sheet[pi];
    if (player < 1 || player > kSquadSize) continue;
    const PlayerRecord& record = save.squad[player];
    sides.placeAttributes[team][pi] = PlaceAttributes{record.fitness, record.batting, record.bowling, record.form};
  }
}

}  // namespace kav
