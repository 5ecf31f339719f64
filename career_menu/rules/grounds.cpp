// The grounds of the year's matches, drawn afresh at every main-menu entry until a tournament
// begins.
#include "career_menu/rules/tournaments_of_year.h"

namespace kav {

void chooseGrounds(CareerState& state, const RandomDraw& random) {
  for (Int16& ground : state.position().groundOfMatch) {
    int g = floorInt16(static_cast<double>(random() * 4.0f)) + 1;
    ground = static_cast<Int16>(g < 1 ? 1 : (g > kGroundCount ? kGroundCount : g));
  }
}

}  // namespace kav
