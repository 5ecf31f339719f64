// Menu item 3: the fixture list of this year's tournaments, one description per tournament.
#include "career_menu/this_years_tournaments.h"

#include <string>

#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "career_menu/world_cup_fixture_screen.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

constexpr int kPlainColour = kYellow;
constexpr int kUserColour = kWhite;
constexpr int kGroundColour = kLightGreen;
constexpr int kTitleColour = kLightCyan;

// The venue text printed after each kind's title.
constexpr std::array<const char*, kVenueKindCount> kVenueText = {" -  West Indies", " -  South Africa", " -  England",
                                                                  " -  Australia", " -  India / Pakistan"};

class Description {
 public:
  Description(ScreenServices& s, const CareerState& state, int kind, bool userPlays)
      : s_(s), state_(state), kind_(kind), colour_(userPlays ? kUserColour : kPlainColour) {
    s_.setColor(kTitleColour);
    s_.printText("  " + kindTitle(state_, kind_) + kVenueText[kind_], true);
    s_.setColor(colour_);
  }

  void text(std::string_view t, bool endLine = false) { s_.printText(t, endLine); }
  void column(int c) { s_.locate(std::nullopt, c); }
  void newLine() { s_.printText("", true); }
  void team(int entry) { s_.printText(teamNameOf(state_.save.teams, state_.position().yearDraw[entry])); }
  int overs() const { return state_.save.master.oversOfKind[kind_]; }

  // At column 58: "(" the overs in two digits " Overs) ".
  void oversTag() {
    column(58);
    text("(" + formatUsing("##", {static_cast<double>(overs())}) + " Overs) ");
  }
  void ground(int match) {
    s_.setColor(kGroundColour);
    s_.printText(groundOfMatchName(state_, kind_, match));
    s_.setColor(colour_);
  }
  void setColour(int c) {
    colour_ = c;
    s_.setColor(c);
  }

 private:
  ScreenServices& s_;
  const CareerState& state_;
  int kind_;
  int colour_;
};

bool userInEntries(const CareerState& state, int first, int last) {
  for (int e = first; e <= last; ++e) {
    if (state.position().yearDraw[e] == state.userTeam()) return true;
  }
  return false;
}

void describeWestIndies(ScreenServices& s, const CareerState& state) {
  Description d(s, state, kKindWestIndies, userInEntries(state, 18, 22));
  d.newLine();
  d.newLine();
  d.text("    League between    ");
  for (int e = 18; e <= 22; ++e) {
    d.team(e);
    if (e < 22) d.text(", ");
    if (e == 20) {
      d.newLine();
      d.column(23);
    }
  }
  d.oversTag();
  d.newLine();
}

void describeSouthAfrica(ScreenServices& s, const CareerState& state, int firstSlot, bool userMayPlay) {
  Description d(s, state, kKindSouthAfrica, userMayPlay && userInEntries(state, firstSlot, firstSlot + 3));
  d.newLine();
  d.text("    Semi-Finals:      ");
  d.team(firstSlot);
  d.column(36);
  d.text("v.    ");
  d.team(firstSlot + 1);
  d.oversTag();
  d.ground(28);
  d.newLine();
  d.text(std::string(22, ' '));
  d.team(firstSlot + 2);
  d.column(36);
  d.text("v.    ");
  d.team(firstSlot + 3);
  d.oversTag();
  d.ground(29);
  d.newLine();
  d.newLine();
  d.text("    Final To Be Played Over" + formatNumber(d.overs()) + "Overs At ");
  d.ground(30);
  d.newLine();
}

void describeEngland(ScreenServices& s, const CareerState& state) {
  Description d(s, state, kKindEngland, false);
  d.newLine();
  d.setColour(kUserColour);
  for (int i = 1; i <= 3; ++i) {
    d.text(std::string(17, ' ') + formatNumber(i) + "  England      v.    ");
    d.team(1);
    d.oversTag();
    d.ground(i - 1);
    d.newLine();
  }
}

void describeAustralia(ScreenServices& s, const CareerState& state, int firstSlot, bool userMayPlay) {
  Description d(s, state, kKindAustralia, userMayPlay && userInEntries(state, firstSlot, firstSlot + 2));
  d.newLine();
  d.text("    League With ");
  d.team(firstSlot);
  d.text(", ");
  d.team(firstSlot + 1);
  d.text(" And ");
  d.team(firstSlot + 2);
  d.oversTag();
  d.newLine();
  d.newLine();
  d.text("    Top Two In League Play In The Final At ");
  d.ground(30);
  d.text(" Over" + formatNumber(d.overs()) + "Overs");
}

void describeIndiaPakistan(ScreenServices& s, const CareerState& state) {
  Description d(s, state, kKindIndiaPakistan, userInEntries(state, 9, 14));
  d.newLine();
  d.column(5);
  d.text("Leagues: Group 1: ");
  for (int e = 9; e <= 11; ++e) {
    d.team(e);
    if (e < 11) d.text(", ");
  }
  d.oversTag();
  d.newLine();
  d.column(14);
  d.text("Group 2: ");
  for (int e = 12; e <= 14; ++e) {
    d.team(e);
    if (e < 14) d.text(", ");
  }
  d.column(58);
  d.text("(40 Overs)", true);
  d.newLine();
  d.text("    Semi's:  Winner Group 1   v.  Runner-Up Group 2");
  d.oversTag();
  d.ground(28);
  d.newLine();
  d.text(std::string(13, ' ') + "Winner Group 2   v.  Runner-Up Group 1");
  d.oversTag();
  d.ground(29);
  d.newLine();
  d.newLine();
  d.text("    Final To Be Played At ");
  d.ground(30);
  d.text(", Over" + formatNumber(d.overs()) + "Overs", true);
}

void betweenDescriptions(ScreenServices& s) {
  s.printText("", true);
  s.printText("", true);
}

}  // namespace

void showThisYearsTournaments(ScreenServices& s, const CareerState& state) {
  openTitledTextScreen(s, {7, 1}, 30, " FIXTURE LIST: YEAR" + formatNumber(state.year()), true);
  s.printText("", true);
  s.setColor(kLightCyan, kBlue);
  switch (state.year()) {
    case 1:
      describeEngland(s, state);
      betweenDescriptions(s);
      describeSouthAfrica(s, state, 2, false);
      betweenDescriptions(s);
      describeAustralia(s, state, 6, false);
      break;
    case 2:
      describeIndiaPakistan(s, state);
      betweenDescriptions(s);
      describeAustralia(s, state, 15, true);
      break;
    case 3:
      describeWestIndies(s, state);
      betweenDescriptions(s);
      describeSouthAfrica(s, state, 23, true);
      break;
    case 4:
      showWorldCupFixtures(s, state);
      break;
    default:
      break;
  }
}

}  // namespace kav
