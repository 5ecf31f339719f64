#pragma once
// A friendly match outside any career: one ball-by-ball match between two of the nine teams
// with their shipped elevens, the user's side the first named, on the first named team's home
// ground. The user's side is the eleven the game picks from its shipped squad file (the default
// squad, as a new career begins with it); the other side the eleven of the team list. Its
// scorecard goes into "scorebook\friendlies"; no save file is read or written.
#include <string>

#include "common/files/game_records.h"
#include "common/screen/screen_services.h"
#include "tournament/rules/tournament_state.h"

namespace kav {

inline constexpr int kFriendlyDefaultOvers = 50;
inline constexpr int kFriendlyMostOvers = 50;

struct FriendlyRequest {
  int userTeam = 0;
  int otherTeam = 1;
  int overs = kFriendlyDefaultOvers;
  std::string squadFile;  // the game name of the user's side's squad file
};

// The team a command-line word names: the team's name in any case, its blanks written or left
// out or given as "-" or "_" ("new zealand", "NewZealand", "sri-lanka"); -1 when none.
int teamNamed(const Teams& teams, const std::string& word);

// What `--friendly TEAM TEAM [OVERS]` asks for, with the teams of the game's team list; an
// empty error when the request can be played, otherwise what is wrong with it.
std::string readFriendlyRequest(const Teams& teams, const std::vector<std::string>& words, FriendlyRequest& request);

// Plays the match and keeps its scorecard; ends when the result has been shown.
void runFriendlyMatch(ScreenServices& s, const FriendlyRequest& request);

// --- shared by the matches outside the career (the friendly, the practice innings) ---

// The overs word of such a match: 1 to `most` in digits. Empty when it is one, otherwise what
// is wrong ("the overs of a WHAT are 1 to N").
std::string readOversWord(const std::string& word, int most, const std::string& what, int& overs);

// The game's data for it: the team list, the statistics and the match data; a file that cannot
// be read ends the program (`program` names it on the error output).
void loadDataOutsideCareer(ScreenServices& s, SaveSetContents& save, const std::string& program);

// The user's side (its squad file, the game's default squad picked from it) against another,
// `overs` a side, on the first ground of the country the user's side plays its World Cups in;
// the constant tables built. Takes no draw.
void setUpMatchOutsideCareer(ScreenServices& s, TournamentState& t, const std::string& program,
                             const std::string& squadFile, int userTeam, int otherTeam, int overs);

// The keys of such a match: the arrow traps of the lists, F9's quit question, F1's help with
// the mode's own line, and closing the window ends it.
void installKeysOutsideCareer(ScreenServices& s, TournamentState& t, std::string_view helpLine);

}  // namespace kav
