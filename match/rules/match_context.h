#pragma once
// What one match is played with, and nothing of the tournament that plays it: the nine teams'
// sides (team sheets, batting orders, attributes, names and ratings), the fixture being played
// (the match and innings state and its record), and the narrow context the match's screens and
// rules take. The tournament holds the sides and the fixture as parts of its state and hands
// the match a context over them.
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "common/rules/highlight_list.h"
#include "common/rules/random_draw.h"
#include "match/rules/match_record.h"
#include "match/rules/match_state.h"
#include "match/rules/running_coach.h"

namespace kav {

// The batting risk levels of the strategy screen; 5 ("Auto") leaves the aggression alone.
constexpr int kRiskLevelCount = 6;
constexpr int kRiskAuto = 5;
inline constexpr std::array<const char*, kRiskLevelCount> kRiskLevelNameTexts = {
    "Minimal", "Cautious", "Standard", "High", "Maximum", "Auto"};

// Fitness, batting, bowling and form of the player at one batting place.
struct PlaceAttributes {
  Int16 fitness = 0;
  Int16 batting = 0;
  Int16 bowling = 0;
  Int16 form = 0;
};

// The nine teams' sides. For the user's team a place holds a squad number 1..25; for the
// others the place number itself. playerNames[t][0] is the team's name.
struct TeamSheets {
  std::array<std::array<Int16, kPlaces>, kTeamCount> teamSheet{};
  std::array<std::array<Int16, kPlaces>, kTeamCount> battingOrder{};  // position -> place
  std::array<std::array<PlaceAttributes, kPlaces>, kTeamCount> placeAttributes{};
  std::array<std::array<std::string, kPlaces>, kTeamCount> playerNames{};
  std::array<std::array<Int16, kPlaces>, kTeamCount> batRating{};         // places 1..11
  std::array<std::array<Int16, kBowlingSlots>, kTeamCount> bowlRating{};  // slots 1..5, 7
};

// The fixture being played: its state and innings, and its record, filled as it is played.
struct FixtureInPlay {
  MatchState match;
  InningsState innings;
  MatchRecord record;
};

// Where the fixture stands in its tournament, as the match's screens show it: the knock-out
// label at the head of the match screen, the World Cup title of the head-to-head screen, and
// the ground.
struct FixtureLabel {
  bool outsideCareer = false;  // a friendly match: no tournament, no points
  bool semiFinal = false;
  bool final = false;
  bool replay = false;
  bool worldCup = false;
  std::string ground;
};

// The match's view of the run it is played in. It holds references: a screen or rule that
// takes the context changes the sides, the fixture and the list it views (the const is the
// view's, not the state's). A context is made afresh wherever the tournament hands over, with
// the overs, the sound flag, the user's side and the fixture's label as they stand then.
struct MatchContext {
  MatchState& match;
  InningsState& innings;
  MatchRecord& record;
  TeamSheets& sides;
  HighlightList& list;
  const std::array<TeamRecord, kTeamCount>& teams;  // the teams' names
  const MatchData& data;                            // field placings, grounds maps, phrases
  const std::array<std::string, kRiskLevelCount>& riskLevelNames;
  const RandomDraw& random;                         // the program's draws
  FixtureLabel label;
  int overs = 50;  // per innings
  bool sound = true;
  int userTeam = 0;
  NetsCoach* coach = nullptr;  // the practice innings' coach, who watches every ball; none in a match

  int oversPerInnings() const { return overs; }
  const std::string& teamName(int team) const { return teams[static_cast<std::size_t>(team)].teamName; }
  bool soundOn() const { return sound; }
};

}  // namespace kav
