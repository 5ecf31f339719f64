// The squad's condition at the start of a tournament run: the 16 chosen players' fitness and
// form, their default roles, and every team's batting order, team sheet, place attributes and
// player names.
#include <algorithm>
#include <cstddef>

#include "tournament/rules/squad_condition.h"

namespace kav {

namespace {

// A fitness or form of 11..20 for a chosen player of the user's squad.
Int16 drawnCondition(const RandomDraw& random) { return toInt16(random() * 9.0f + 11.0f); }

// The default role of the player at a position 1..16 of the squad list: the first four bat,
// the fifth bowls, the sixth keeps wicket, the next five bowl and the last five are left out.
Int16 defaultRole(int position) {
  if (position <= 4) return kRoleOther;
  if (position == 5) return kRoleBowler;
  if (position == 6) return kRoleWicketKeeper;
  if (position <= 11) return kRoleBowler;
  return kRoleDropped;
}

// A fitness or form of another team's player: the team's base + 10..16, held to 1..20.
Int16 placeCondition(Real base, const RandomDraw& random) {
  return std::clamp<Int16>(toInt16(base + 10.0f + random() * 6.0f), 1, 20);
}

}  // namespace

void prepareSquads(SaveSetContents& save, TeamSelectionList& selection, TeamSheets& sides, const RandomDraw& random) {
  // Only the chosen 16 play; the others have no condition until their first recovery.
  for (int p = 1; p <= kSquadSize; ++p) {
    PlayerRecord& player = save.squad[p];
    player.fitness = 0;
    player.form = 0;
  }
  for (int position = 1; position <= kSquadListSize; ++position) {
    const int p = save.position.squadList[position];
    if (p < 1 || p > kSquadSize) continue;
    PlayerRecord& player = save.squad[p];
    player.fitness = drawnCondition(random);
    player.form = drawnCondition(random);
  }
  for (int position = 1; position <= kSquadListSize; ++position) {
    selection.role[position] = defaultRole(position);
  }

  // Every team bats in the order of its list; a team's base lifts all its players alike.
  for (int team = 0; team < kTeamCount; ++team) {
    const auto ti = static_cast<std::size_t>(team);
    const TeamRecord& record = save.teams[ti];
    const Real base = static_cast<Real>(toInt16(random() * 5.0f));
    sides.playerNames[ti][0] = record.teamName;
    for (int place = 1; place <= kElevenSize; ++place) {
      const auto pi = static_cast<std::size_t>(place);
      sides.battingOrder[ti][pi] = static_cast<Int16>(place);
      sides.teamSheet[ti][pi] = static_cast<Int16>(place);
      PlaceAttributes& attributes = sides.placeAttributes[ti][pi];
      attributes.batting = record.eleven[pi].batting;
      attributes.bowling = record.eleven[pi].bowling;
      attributes.fitness = placeCondition(base, random);
      attributes.form = placeCondition(base, random);
      sides.playerNames[ti][pi] = record.eleven[pi].name;
    }
  }
}

}  // namespace kav
