#pragma once
// The categories of the squad: which players each holds and how many of them go to a tournament.
#include <array>

namespace kav {

struct SquadCategory {
  int first;          // player numbers first..last
  int last;
  int quota;          // players of the category in the squad of 16
  const char* title;  // shown above the list
};

constexpr int kSquadCategoryCount = 4;
inline constexpr std::array<SquadCategory, kSquadCategoryCount> kSquadCategories = {{
    {1, 8, 6, " SPECIALIST BATSMEN "},
    {9, 14, 4, " ALL ROUNDERS "},
    {15, 22, 4, " SPECIALIST BOWLERS "},
    {23, 25, 2, " WICKET KEEPERS "},
}};
constexpr int kBowlersCategory = 2;
constexpr int kKeepersCategory = 3;

}  // namespace kav
