// The match data apart from the maps and the commentary: each team's eleven against its squad,
// the field placings on the match screen, and the history lines.
#include <cstdlib>

#include "common/files/data_files.h"
#include "data/checker/checks.h"
#include "match/field_picture.h"

namespace kav::datacheck {

namespace {

const std::string kFile{kMatchDataFile};

constexpr int kKeeperPlace = 6;
constexpr int kFirstKeeper = 23;  // squad players 23..25 keep wicket
constexpr int kFarCreaseY = 137;
constexpr int kStrikerCreaseY = 202;
constexpr int kFigureReach = 2;  // the ball figure reaches 2 pixels round its point
// How far from their marks the bowler and the keeper may stand: the bowler at the end of his
// run-up beside the far crease, the keeper a few yards behind the striker's stumps.
constexpr int kBowlerReachX = 20;
constexpr int kBowlerReachY = 15;
constexpr int kKeeperReachX = 20;
constexpr int kKeeperDepth = 40;

// Place 5 and the places from 7 on bowl; place 6 is left out because it is the keeper's.
bool isBowlingPlace(int place) { return place == 5 || place >= 7; }

// Returns 0 for a name that is not in the squad, which cannot be mistaken for a player because
// squad numbers start at 1. If a name occurs twice, the lower number is returned.
int squadNumberOf(const Squad& squad, const std::string& name) {
  for (int p = 1; p <= kSquadSize; ++p) {
    if (squad[p].name == name) return p;
  }
  return 0;
}

// Measures the point against an ellipse round the field's centre, dividing each axis by its own
// radius so that the boundary lies at 1.0. The test is strict, so a point exactly on the boundary
// counts as outside. The cast keeps the fraction in the x division.
bool insideBoundary(const ScreenPoint& at) {
  double dx = (at.x - kFieldCentreX) / static_cast<double>(kBoundaryRadius);
  double dy = (at.y - kFieldCentreY) / (kBoundaryRadius * kBoundaryAspect);
  return dx * dx + dy * dy < 1.0;
}

std::string pointText(const ScreenPoint& at) {
  return "(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
}

}  // namespace

void checkElevens(const GameData& data, DataProblems& problems) {
  if (!data.matchRead) return;
  for (int t = 0; t < kTeamCount; ++t) {
    const TeamRecord& team = data.teams[t];
    for (int place = 1; place <= kElevenSize; ++place) {
      const ElevenPlayer& player = team.eleven[place];
      const std::string where =
          "team " + std::to_string(t) + " place " + std::to_string(place) + " (" + player.name + ")";
      checkText(problems, kFile, where, player.name, kRoom.playerName, "beside the runs in a result box");
      // Looks back only, so the first holder of a name is not reported. A name at places 3, 7 and
      // 9 gives one report for place 7 and two for place 9.
      for (int earlier = 1; earlier < place; ++earlier) {
        if (team.eleven[earlier].name == player.name) {
          report(problems, kFile, where, "already in the eleven at place " + std::to_string(earlier));
        }
      }
      if (player.bowling == 0 && isBowlingPlace(place)) {
        report(problems, kFile, where,
               "place " + std::to_string(place) + " bowls, but the player has no bowling");
      }
      // The checks above need only the match data. Those below compare with the squad, so they are
      // left out when the team list or this team's squad was not read.
      if (!data.teamListRead || !data.squadRead[t]) continue;
      const Squad& squad = data.squads[t];
      int number = squadNumberOf(squad, player.name);
      if (number == 0) {
        report(problems, kFile, where, "not a player of " + team.teamName + "'s squad");
        // Number 0 is no player, so the lookups below must not be reached with it.
        continue;
      }
      // The eleven carries its own copy of the two skills, and both must equal the squad's; one
      // report shows both pairs, whichever differs.
      if (squad[number].batting != player.batting || squad[number].bowling != player.bowling) {
        report(problems, kFile, where,
               "batting " + std::to_string(player.batting) + " and bowling " +
                   std::to_string(player.bowling) + " where the squad has " +
                   std::to_string(squad[number].batting) + " and " + std::to_string(squad[number].bowling));
      }
      // The rule runs one way: place 6 must go to a keeper, but a keeper at another place is not
      // reported here.
      if (place == kKeeperPlace && number < kFirstKeeper) {
        report(problems, kFile, where,
               "place 6 keeps wicket, but squad player " + std::to_string(number) +
                   " is not one of the keepers (players 23-25)");
      }
    }
  }
}

void checkFieldPlacings(const GameData& data, DataProblems& problems) {
  if (!data.matchRead) return;
  for (int f = 0; f < kFieldPlacingCount; ++f) {
    const FieldPlacing& placing = data.match.fieldPlacings[f];
    const std::string where = "field placing " + std::to_string(f) + " (" + placing.name + ")";
    checkText(problems, kFile, where + " name", placing.name, kRoom.placingName,
              "in the field screen's list");
    checkText(problems, kFile, where + " description", placing.description, kRoom.placingDescription,
              "on the field screen's bottom row");
    for (int i = 0; i < kFieldFigureCount; ++i) {
      const ScreenPoint& at = placing.positions[i];
      const std::string figure = where + " figure " + std::to_string(i);
      if (!insideBoundary(at)) report(problems, kFile, figure, pointText(at) + " is outside the boundary");
      // Compares with earlier figures only, so each pair is tested once and reported under the
      // later figure.
      for (int j = 0; j < i; ++j) {
        const ScreenPoint& other = placing.positions[j];
        // Two figures touch when their points are at most 4 pixels apart on both axes. Points at x
        // 100 and 104 cover 98 to 102 and 102 to 106 and share column 102; at 105 the second
        // starts at 103 and is clear.
        if (std::abs(at.x - other.x) <= 2 * kFigureReach && std::abs(at.y - other.y) <= 2 * kFigureReach) {
          report(problems, kFile, figure,
                 pointText(at) + " overlaps figure " + std::to_string(j) + " at " + pointText(other));
        }
      }
    }
    const ScreenPoint& bowler = placing.positions[0];
    // Figure 0 is the bowler. He may stand from y 122 to 152, on either side of the far crease,
    // and up to 20 pixels left or right of the centre.
    if (std::abs(bowler.x - kFieldCentreX) > kBowlerReachX ||
        std::abs(bowler.y - kFarCreaseY) > kBowlerReachY) {
      report(problems, kFile, where + " figure 0",
             "the bowler at " + pointText(bowler) + " is not at the far crease (" +
                 std::to_string(kFieldCentreX) + "," + std::to_string(kFarCreaseY) + ")");
    }
    const ScreenPoint& keeper = placing.positions[1];
    // Figure 1 is the keeper, who may only stand behind the crease: y 203 to 242 passes, while
    // 202, on the crease itself, is reported.
    if (std::abs(keeper.x - kFieldCentreX) > kKeeperReachX || keeper.y <= kStrikerCreaseY ||
        keeper.y > kStrikerCreaseY + kKeeperDepth) {
      report(problems, kFile, where + " figure 1",
             "the wicket-keeper at " + pointText(keeper) + " is not just behind the striker's crease (y " +
                 std::to_string(kStrikerCreaseY) + ")");
    }
  }
}

}  // namespace kav::datacheck
