#pragma once
// A friendly match asked for on the command line, checked against the game's team list before
// anything is opened, made or written: by kavstart in the game directory, and by kavallo against
// the installed data before it makes the player's game directory.
#include <string>
#include <string_view>
#include <vector>

#include "tournament/friendly_match.h"

namespace kav {

// Reads the team list `teamList` (a game file name) and the words after --friendly into
// `request`, the squad file of the user's side included. Empty when the match can be played,
// otherwise what is wrong, in the player's words.
std::string checkFriendlyRequest(std::string_view teamList, const std::vector<std::string>& words,
                                 FriendlyRequest& request);

}  // namespace kav
