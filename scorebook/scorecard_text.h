#pragma once
// The text scorecard of a match: a heading with the fixture's place in the career, the toss and
// the ground, then for each innings the batting card and the bowling card exactly as the match
// screen shows them (their columns 24..80 of the screen, moved left to start in column 3), and
// the result. A match decided at once has only its totals and result.
#include <string>
#include <vector>

#include "match/rules/match_record.h"

namespace kav {

// The batting card's rows 6..20 and the bowling card's rows 7..19 as the screen holds them,
// columns 24..80 (57 characters, blanks at the end cut off).
inline constexpr int kCardFirstColumn = 24;
inline constexpr int kBattingCardFirstRow = 6;
inline constexpr int kBattingCardLastRow = 20;
inline constexpr int kBowlingCardFirstRow = 7;
inline constexpr int kBowlingCardLastRow = 19;
std::vector<std::string> battingCardRows(const InningsRecord& innings);
std::vector<std::string> bowlingCardRows(const InningsRecord& innings);

// The whole scorecard, lines of at most 80 characters, each closed by a new line.
std::string scorecardText(const MatchRecord& record);

// "Year 2, MONSOON TROPHY, Group 1, fixture 3"; "Friendly match" for a friendly (year 0).
std::string fixtureLabel(const MatchRecord& record);

}  // namespace kav
