#pragma once
// The block letters of the title: "WORLD" above the trophy, a large "C" and "P" on either side
// of its bowl so that the trophy reads as the "U" of "CUP", and the game's name, "KAVALLO",
// below it: the prize above, the game's name under it. Each letter is
// one drawing macro: pen colour 8, a move to the letter's top-left corner, the outline (some
// strokes slanted with the turn angle), then a fill of its inside up to the outline.
#include <array>
#include <string_view>

namespace kav {

inline constexpr int kTitleFirstRowLetters = 5;
inline constexpr int kTitleSecondRowLetters = 7;
inline constexpr int kTitleTrophyLetters = 2;

// 60 pixels high, corners at x 130, 240, 310, 385, 450 and y 55; filled with colour 15.
extern const std::array<std::string_view, kTitleFirstRowLetters> kFirstRowLetters;
// 60 pixels high, corners at x 109, 173, 235, 297, 359, 415, 471 and y 225; filled with colour 15.
extern const std::array<std::string_view, kTitleSecondRowLetters> kSecondRowLetters;
// 80 pixels high, corners at (180, 132) and (405, 132) beside the trophy; filled with colour 14.
extern const std::array<std::string_view, kTitleTrophyLetters> kTrophyLetters;

}  // namespace kav
