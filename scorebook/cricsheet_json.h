#pragma once
// A match played ball by ball as a data file in Cricsheet's open JSON format (data version
// 1.1.0), which the cricket-analysis packages of Python and R read: the match's information
// (date, ground, tournament, toss, outcome, the elevens and an identifier for each player) and
// every ball of both innings with its runs, extras and wicket.
#include <string>

#include "match/rules/match_record.h"

namespace kav {

// The data file of a match played ball by ball (the record keeps its balls).
std::string cricsheetJson(const MatchRecord& record);

// A player's identifier in the data files: eight hexadecimal digits drawn from his team's and
// his own name, so that a player keeps it from match to match of a career.
std::string playerIdentifier(const std::string& teamName, const std::string& playerName);

}  // namespace kav
