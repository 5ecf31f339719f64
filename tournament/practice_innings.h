#pragma once
// The practice innings, outside any career like the friendly match: the player bats for a few
// overs against one of the nine sides, on the match screen with the bowling and the running
// exactly as in a match, while the coach says after every ball into the field whether a run was
// there and why, and sums the innings up at the end. No save file is read or written.
#include <array>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/screen/screen_services.h"
#include "match/rules/running_coach.h"

namespace kav {

inline constexpr int kNetsDefaultOvers = 5;
inline constexpr int kNetsMostOvers = 50;

struct NetsRequest {
  int overs = kNetsDefaultOvers;
  std::array<std::string, kTeamCount> squadFiles;  // the game name of each team's squad file
};

// What `--nets [OVERS]` asks for: an empty error when it can be played.
std::string readNetsRequest(const std::vector<std::string>& words, NetsRequest& request);

// Plays the innings and its summary; ends when the summary has been read.
void runPracticeInnings(ScreenServices& s, const NetsRequest& request);
// The same with the coach given: whoever holds it sees every ball (a player at the keyboard).
void runPracticeInnings(ScreenServices& s, const NetsRequest& request, NetsCoach& coach);

}  // namespace kav
