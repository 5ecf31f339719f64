#pragma once
// The scorebook's CSV files (RFC 4180: a header row, CR LF line ends, every text quoted with its
// quotes doubled, an empty text as "", numbers bare, a number the match does not keep an empty
// field). A match is keyed by its number in the scorebook, 1 the career's first match, which
// also leads its scorecard's name.
//   matches.csv     one row per match: where and when, the sides, the toss, both totals, the result
//   innings.csv     one row per batsman who went in, in batting order, both innings: how he was
//                   out, the fielder and the bowler apart
//   bowling.csv     one row per bowler who bowled, in the card's order, both innings
//   totals.csv      one row per innings: its total, wickets, length and extras by kind
//   overs.csv       one row per over begun, in order, both innings: its runs (extras included) and
//                   wickets, the figures the worm and the Manhattan are drawn from
//   deliveries.csv  one row per ball of a match played ball by ball
//   career.csv      the user's 25 players, one row per block of their statistics
// An innings' or a bowler's overs are written as the cards write them ("9.3": nine overs and
// three balls), a text, beside the whole count of balls, the figure to add up.
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "match/rules/match_record.h"

namespace kav {

inline constexpr std::string_view kMatchesHeader =
    "match,year,tournament,stage,fixture,ground,date,kind,team_a,team_b,batted_first,toss_winner,toss_choice,"
    "total_a,wickets_a,overs_a,balls_a,total_b,wickets_b,overs_b,balls_b,result,winner,margin,margin_unit,"
    "result_text,scorecard,data_file";
inline constexpr std::string_view kInningsHeader =
    "match,innings,team,position,batsman,dismissal,fielder,bowler,runs,balls,fours,sixes";
inline constexpr std::string_view kBowlingHeader =
    "match,innings,team,bowler,overs,balls,maidens,runs,wickets";
inline constexpr std::string_view kTotalsHeader =
    "match,innings,team,runs,wickets,overs,balls,extras,byes,legbyes,wides,noballs";
inline constexpr std::string_view kOversHeader = "match,innings,over,runs,wickets";
inline constexpr std::string_view kDeliveriesHeader =
    "match,innings,over,ball,batting_team,bowling_team,striker,non_striker,bowler,runs_off_bat,extras,byes,"
    "legbyes,wides,noballs,wicket_kind,player_out,fielder";
inline constexpr std::string_view kCareerHeader =
    "player,name,block,innings,times_out,runs,fifties,overs,balls,runs_conceded,wickets,five_wickets,"
    "best_wickets,best_runs,high_score";

// A text as a CSV field: quoted, its quotes doubled, blanks at either end cut off.
std::string csvText(const std::string& text);

// The overs of an innings as the cards write them: "50", "12.3".
std::string oversField(int overs, int balls);

// The rows of one match, each closed by CR LF. `dataFile` names the match's ball-by-ball data
// file beside its scorecard, empty when it has none.
std::string matchRow(const MatchRecord& record, int number, const std::string& scorecardName,
                     const std::string& dataFile = {});
std::string inningsRows(const MatchRecord& record, int number);
std::string bowlingRows(const MatchRecord& record, int number);
// One row per innings; a match decided at once has none.
std::string totalsRows(const MatchRecord& record, int number);
// The overs counted from 1; a match decided at once has none.
std::string oversRows(const MatchRecord& record, int number);
// The balls counted in overs from 1 (as overs.csv counts them) and 1..6 within each.
std::string deliveriesRows(const MatchRecord& record, int number);

// The balls of each player's unfinished overs (his part-overs) by block (recent, tournament,
// career), which the statistics, kept in whole overs, do not hold: [player 1..25][block].
using PartOverBalls = std::array<std::array<int, 3>, kSquadSize + 1>;

// The whole career.csv: the header and the three blocks of each of the players 1..25, each
// block's overs as whole overs and part-over with the balls beside them.
std::string careerCsv(const Squad& squad, const PartOverBalls& partOvers = {});

// The number of data rows of a CSV file (its lines after the header).
int csvRowCount(const std::string& bytes);

}  // namespace kav
