#pragma once
// The record of one match: a plain value that the match's rules build from the match and
// innings state, that the batting and bowling cards on the screen are drawn from, and that the
// scorebook writes out as a text scorecard and as CSV rows. It holds what the match kind keeps:
// a ball-by-ball match every figure of the cards; a simulated match its batsmen, bowlers and
// totals (no balls faced, fours, sixes or fall of wickets); a match decided at once its totals
// and result only.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "match/rules/match_state.h"
#include "match/rules/over_tally.h"

namespace kav {

// How the match was played.
enum class MatchKind : int {
  BallByBall = 0,  // the user's match
  Simulated = 1,   // two other teams in the World Cup, over by over
  Quick = 2,       // decided at once: totals (when there are any) and the result only
};

// One line of the batting card, in batting order.
struct BattingLine {
  Int16 place = 0;  // the place on the team sheet, 1..11 (0 on a line nobody holds)
  std::string name;
  std::string howOut;    // "not out", "lbw", "run out", "c. " + catcher, ... or empty
  std::string bowledBy;  // "b. " + bowler, or empty
  Int16 runs = 0;
  Int16 balls = 0;  // balls faced, fours and sixes: ball-by-ball matches only
  Int16 fours = 0;
  Int16 sixes = 0;
  bool figuresShown = false;  // the card shows runs and balls: the batsman has been in
  bool atWicket = false;      // striker or non-striker when the card was drawn (in white)
};

// One line of the bowling card, in the card's order of the bowling slots 1..5, 7.
struct BowlingLine {
  Int16 slot = 0;
  std::string name;
  Int16 fitness = 0;
  Int16 ability = 0;
  Int16 overs = 0;  // complete overs
  Int16 balls = 0;  // the balls of his unfinished over (the card's ".3"), 0..5
  Int16 maidens = 0;
  Int16 runs = 0;
  Int16 wickets = 0;
  bool bowling = false;  // the current bowler (in white)
};

struct InningsRecord {
  Int16 team = -1;  // the batting side
  std::string teamName;
  Int16 fieldingTeam = -1;
  std::string fieldingTeamName;
  bool userBatting = false;   // the batting card numbers the user's batsmen
  bool userFielding = false;  // the bowling card numbers the user's bowlers
  std::array<BattingLine, kElevenSize> batting{};
  Int16 extras = 0;
  Int16 total = 0;
  Int16 wickets = 0;
  // The innings' length as the match keeps it (complete overs, balls of a last part-over).
  Int16 overs = 0;
  Int16 balls = 0;
  std::string oversText;  // the batting card's "Overs  12.3"
  bool ballsKept = false;  // balls faced, fours and sixes are kept (ball-by-ball matches)
  bool fallKept = false;   // the fall of wickets is kept (ball-by-ball matches)
  std::array<Int16, 10> fallOfWickets{};  // the score at wickets 1..10 (as many as fell)
  std::array<BowlingLine, kBowlingSlotOrder.size()> bowling{};
  std::optional<std::string> partOver;      // the current bowler's part-over (".3")
  std::optional<std::string> lastOverText;  // "Last Complete Over: ..." once there is one
  OverTally tally;
  // The names of both sides by place 1..11 (the balls name their players by place).
  std::array<std::string, kPlaces> battingNames{};
  std::array<std::string, kPlaces> fieldingNames{};
  // Every ball, in the order bowled (ball-by-ball matches; empty otherwise).
  std::vector<BallRecord> deliveries;
};

struct MatchRecord {
  MatchKind kind = MatchKind::Quick;
  Int16 year = 0;            // the career's year 1..4
  Int16 tournamentKind = 0;  // 0..5
  std::string tournament;    // "West Indies" ... "World Cup"
  std::string stage;         // "League", "Group 2", "Semi-Final", "Final", "Final Replay", ...
  Int16 fixture = 0;         // the fixture number within the tournament, 0..30
  Int16 oversPerInnings = 50;
  std::string date;          // the day it was played on the player's clock, "yyyy-mm-dd"
  std::string ground;        // empty when the match kind names none
  Int16 sideA = -1;          // batted first
  Int16 sideB = -1;
  std::string nameA;
  std::string nameB;
  Int16 userTeam = -1;
  Int16 tossWinner = -1;   // the user's matches only
  std::string tossChoice;  // "bat" or "field", the toss winner's choice
  int inningsCount = 0;    // 2 for ball-by-ball and simulated matches; 0 for a quick result
  bool totalsKept = false; // a quick result with totals (a total and the overs of each side)
  std::array<InningsRecord, 2> innings{};  // [0] sideA's, [1] sideB's
  Int16 winner = -1;  // -1 for a drawn match
  Int16 loser = -1;
  bool drawn = false;
  std::string resultLine;  // as the game prints it
  std::string margin;      // "23 runs", "4 wkts" or empty (drawn, or no totals)
  Int16 marginNumber = 0;  // the margin as a number and its unit ("runs", "wickets"), or 0 and
  std::string marginUnit;  // empty when there is none
};

// What the record needs of a side beyond the match state: its names, order and players.
struct RecordSide {
  std::string teamName;
  std::array<std::string, kPlaces> placeNames{};  // by place 1..11; entry 0 as the team sheet holds it
  std::array<Int16, kPlaces> battingOrder{};      // position 1..11 -> place
  std::array<Int16, kPlaces> fitness{};           // by place
  std::array<Int16, kPlaces> bowlingAbility{};    // by place
  bool user = false;
};

// The name of the bowler in a bowling slot (1..5, 7), empty for any other slot.
const std::string& slotName(const RecordSide& side, int slot);

// The innings being played (or just ended) as its cards show it, from the match and innings
// state. `kind` says which figures the match keeps; the length fields are taken from the
// match's overs and balls done of the side once the innings is closed, from the innings'
// over and ball while it runs (`closed`).
InningsRecord recordInnings(const MatchState& m, const InningsState& in, const RecordSide& batting,
                            const RecordSide& fielding, int oversPerInnings, MatchKind kind, bool closed);

// The result of a finished match into the record: winner, loser, drawn, the result line and
// the margin, from the two totals (sideA batted first).
void recordResultOf(MatchRecord& record, const MatchState& m);

// The margin of a result: "23 runs" when the side batting first won, "4 wkts" when the side
// batting second did, empty for a drawn match.
std::string marginText(int scoreA, int scoreB, int wicketsB);

// The name at place 1..11 of an innings' names by place (`battingNames`, `fieldingNames`),
// empty for any other place.
const std::string& placeNameOf(const std::array<std::string, kPlaces>& names, int place);

// The game's date "mm-dd-yyyy" as "yyyy-mm-dd", as the scorebook writes a match's day; empty for
// any other text.
std::string isoDate(const std::string& gameDate);

// The balls of an innings' length: six for each complete over and the balls of a part-over.
int ballsOf(int overs, int balls);

}  // namespace kav
