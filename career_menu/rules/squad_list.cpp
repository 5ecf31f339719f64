// The squad for the next tournament: the default squad of a new draw, and the squad list that
// the tournament program takes its eleven and reserves from.
#include "career_menu/rules/squad_list.h"

#include "common/files/squad_marks.h"

namespace kav {

void resetToDefaultSquad(CareerState& state) { markDefaultSquad(state.save.squad); }

void buildSquadList(CareerState& state) { state.position().squadList = squadListFromMarks(state.save.squad); }

}  // namespace kav
