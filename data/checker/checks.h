#pragma once
// The checks of the loaded data, one group per kind of content. Each adds what it finds to the
// list of problems; a check whose files were not read whole is not run.
#include <string>
#include <string_view>

#include "data/checker/game_data.h"

namespace kav::datacheck {

// The longest texts the screens have room for, where each kind of text is printed at its tightest.
struct TextRoom {
  int playerName = 11;          // the result box prints the runs 11 columns after the name
  int clubOrDescription = 25;   // team selection: from column 54, cleared to column 78
  int captainName = 13;         // career page: the captains' table, column 3 before the figures at 16
  int teamName = 12;            // fixtures panel: the second side's name from column 67 to 78
  int groundName = 12;          // year's tournaments: after the overs tag, columns 69 to 80
  int tournamentTitle = 28;     // menu title strip: the title and "- HISTORY " from column 41 to 78
  int mapTitle = 27;            // map title strip: the title and " - Venues" from column 3 to 38
  int historyLine = 38;         // champions panel: rows 16-22 from column 41 to 78
  int placingName = 19;         // field screen: column 3 of the left panel, which ends at column 21
  int placingDescription = 78;  // field screen: row 24 from column 2
  int commentaryLine = 78;      // commentary: row 24 from column 2
};
inline constexpr TextRoom kRoom{};

// A text that is empty, or longer than `room` (the name of `room` says where it is printed).
void checkText(DataProblems& problems, const std::string& file, const std::string& where,
               std::string_view text, int room, std::string_view shownOn);

// The list of teams against the draw: the host of each tournament is the team the fixed draw
// makes host, and each host takes its own grounds for a World Cup.
void checkTeamsAndHosts(const GameData& data, DataProblems& problems);

// Each squad: names and texts, skills within the role of each player number, possible statistics.
void checkSquads(const GameData& data, DataProblems& problems);
void checkCareerStatistics(const std::string& file, const std::string& where, const PlayerRecord& player,
                           DataProblems& problems);

// The master statistics: record texts and their order of merit, ratings, captains, titles,
// grounds and champions.
void checkMasterStats(const GameData& data, DataProblems& problems);

// The match data: the elevens against the squads, the field placings, the grounds maps, the
// history lines.
void checkElevens(const GameData& data, DataProblems& problems);
void checkFieldPlacings(const GameData& data, DataProblems& problems);
void checkGroundsMaps(const GameData& data, DataProblems& problems);

// The commentary: every phrase the sentences take, the selection table, and every sentence the
// assembly can make, with the longest names of the data, fitting its row and spaced as English.
void checkCommentary(const GameData& data, DataProblems& problems);

}  // namespace kav::datacheck
