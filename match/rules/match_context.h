#pragma once
// What one match is played with, and nothing of the tournament that plays it: the nine teams'
// sides (team sheets, batting orders, attributes, names and ratings), the fixture being played
// (the match and innings state and its record), and the narrow context the match's screens and
// rules take. The tournament holds the sides and the fixture as parts of its state and hands
// the match a context over them.
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "common/rules/highlight_list.h"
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
// others the place number itself. playerNames[team][0] is the team's name.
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

// What the match reads of the run it is played in and never changes: the teams' names, the
// match data, the risk levels' names, and the fixture's label, overs, sound flag and user's side
// as they stand at the hand-over.
struct MatchSetting {
  const std::array<TeamRecord, kTeamCount>& teams;  // the teams' names
  const MatchData& data;                            // field placings, grounds maps, phrases
  const std::array<std::string, kRiskLevelCount>& riskLevelNames;
  FixtureLabel label;
  int overs = 50;  // per innings
  bool sound = true;
  int userTeam = 0;
};

// The match's view of the run it is played in: the parts the match changes (the fixture, the
// sides, the highlight list and the practice's coach) and its setting, which it only reads. The
// parts are handed out changeable only by a changeable context: a screen or rule that takes the
// context const reads the match and changes nothing of it. A context is made afresh wherever the
// tournament hands over and is never copied (a copy would be a changeable view of a context held
// const); it can be moved on, which needs it changeable already.
class MatchContext {
 public:
  MatchContext(FixtureInPlay& fixture, TeamSheets& sides, HighlightList& list, const MatchSetting& setting)
      : fixture_(&fixture), sides_(&sides), list_(&list), setting_(setting) {}
  MatchContext(const MatchContext&) = delete;
  MatchContext& operator=(const MatchContext&) = delete;
  MatchContext(MatchContext&&) = default;
  MatchContext& operator=(MatchContext&&) = delete;
  ~MatchContext() = default;

  MatchState& match() { return fixture_->match; }
  const MatchState& match() const { return fixture_->match; }
  InningsState& innings() { return fixture_->innings; }
  const InningsState& innings() const { return fixture_->innings; }
  MatchRecord& record() { return fixture_->record; }
  const MatchRecord& record() const { return fixture_->record; }
  TeamSheets& sides() { return *sides_; }
  const TeamSheets& sides() const { return *sides_; }
  HighlightList& list() { return *list_; }
  const HighlightList& list() const { return *list_; }
  // The practice innings' coach, who watches every ball; none in a match.
  NetsCoach* coach() { return coach_; }
  const NetsCoach* coach() const { return coach_; }
  void watchWith(NetsCoach& coach) { coach_ = &coach; }

  const MatchData& data() const { return setting_.data; }
  const std::array<std::string, kRiskLevelCount>& riskLevelNames() const { return setting_.riskLevelNames; }
  const FixtureLabel& label() const { return setting_.label; }
  int oversPerInnings() const { return setting_.overs; }
  const std::string& teamName(int team) const { return setting_.teams[static_cast<std::size_t>(team)].teamName; }
  bool soundOn() const { return setting_.sound; }
  int userTeam() const { return setting_.userTeam; }

 private:
  FixtureInPlay* fixture_;
  TeamSheets* sides_;
  HighlightList* list_;
  MatchSetting setting_;
  NetsCoach* coach_ = nullptr;
};

// None is copied out of a context, and one held const hands out nothing changeable.
static_assert(!std::is_copy_constructible_v<MatchContext>);
static_assert(std::is_same_v<decltype(std::declval<const MatchContext&>().match()), const MatchState&>);
static_assert(std::is_same_v<decltype(std::declval<const MatchContext&>().coach()), const NetsCoach*>);

}  // namespace kav
