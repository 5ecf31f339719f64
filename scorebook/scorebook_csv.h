#pragma once
// The scorebook's CSV files (RFC 4180: a header row, CR LF line ends, every text quoted with its
// quotes doubled, numbers bare). A match is keyed by its number in the scorebook, 1 the career's
// first match, which also leads its scorecard's name.
//   matches.csv  one row per match: where and when, the sides, the toss, both totals, the result
//   innings.csv  one row per batsman who went in, in batting order, both innings
//   bowling.csv  one row per bowler who bowled, in the card's order, both innings
//   overs.csv    one row per over begun, in order, both innings: its runs (extras included) and
//                wickets, the figures the worm and the Manhattan are drawn from
//   career.csv   the user's 25 players, one row per block of their statistics
#include <string>

#include "common/files/game_records.h"
#include "match/rules/match_record.h"

namespace kav {

inline constexpr std::string_view kMatchesHeader =
    "match,year,tournament,stage,fixture,ground,kind,team_a,team_b,toss_winner,toss_choice,"
    "total_a,wickets_a,overs_a,total_b,wickets_b,overs_b,winner,result,margin,scorecard";
inline constexpr std::string_view kInningsHeader =
    "match,innings,team,position,batsman,how_out,bowler,runs,balls,fours,sixes";
inline constexpr std::string_view kBowlingHeader =
    "match,innings,team,bowler,overs,maidens,runs,wickets";
inline constexpr std::string_view kOversHeader = "match,innings,over,runs,wickets";
inline constexpr std::string_view kCareerHeader =
    "player,name,block,innings,times_out,runs,fifties,overs,runs_conceded,wickets,five_wickets,"
    "best_wickets,best_runs,high_score";

// A text as a CSV field: quoted, its quotes doubled, blanks at either end cut off.
std::string csvText(const std::string& text);

// The overs of an innings as the cards write them: "50", "12.3".
std::string oversField(int overs, int balls);

// The rows of one match, each closed by CR LF.
std::string matchRow(const MatchRecord& record, int number, const std::string& scorecardName);
std::string inningsRows(const MatchRecord& record, int number);
std::string bowlingRows(const MatchRecord& record, int number);
// The overs counted from 1; a match decided at once has none.
std::string oversRows(const MatchRecord& record, int number);

// The whole career.csv: the header and the three blocks of each of the players 1..25.
std::string careerCsv(const Squad& squad);

// The number of data rows of a CSV file (its lines after the header).
int csvRowCount(const std::string& bytes);

}  // namespace kav
