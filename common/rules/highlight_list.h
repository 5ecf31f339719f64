#pragma once
// The list whose highlighted row the Up and Down arrow keys move: the team selection of the
// tournament, and the field placings and risk levels of the user's match. The key traps move
// the row of whichever list is shown.
namespace kav {

// Highlight-list kinds.
constexpr int kListTeamSelection = 1;
constexpr int kListFieldPlacings = 2;
constexpr int kListRiskLevels = 3;

struct HighlightList {
  int listKind = 0;  // 0 none, else one of the kinds above
  int listRow = 0;
  int listFirst = 0;
  int listLast = 0;
};

}  // namespace kav
