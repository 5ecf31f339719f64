// Menu item 3: the fixture list of this year's tournaments, one description per tournament.
#include "career_menu/this_years_tournaments.h"

#include <string>

#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "career_menu/world_cup_fixture_screen.h"
#include "common/ui/text_screen.h"

namespace kav {

namespace {

// Body text is yellow unless the tournament is marked as the user's, when it is white. Grounds and
// titles keep their own colours in both cases.
constexpr int kPlainColour = kYellow;
constexpr int kUserColour = kWhite;
constexpr int kGroundColour = kLightGreen;
constexpr int kTitleColour = kLightCyan;

// Building one prints the title line, and the calls after it print the body at the cursor, so the
// order of the calls is the layout. The current body colour is kept in colour_ so that a ground
// can be printed in green and the text after it goes on as before. It holds references to the
// services and the state and must not outlive either.
class Description {
 public:
  // The caller decides userPlays, since for some shapes a place in the draw is not enough. The
  // title ends its line, so the body starts on the next one, already in its own colour.
  Description(ScreenServices& s, const CareerState& state, int kind, bool userPlays)
      : s_(s), state_(state), kind_(kind), colour_(userPlays ? kUserColour : kPlainColour) {
    s_.setColor(kTitleColour);
    s_.printText("  " + kindTitle(state_, kind_) + std::string(tournamentKindInfo(kind_).venue), true);
    s_.setColor(colour_);
  }

  void text(std::string_view t, bool endLine = false) { s_.printText(t, endLine); }
  // No row is given, so the cursor moves along the row it is already on.
  void column(int c) { s_.locate(std::nullopt, c); }
  void newLine() { s_.printText("", true); }
  // entry is a position in the year's draw, not a team number; the draw gives the team whose name
  // is printed.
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
  // The colour is stored as well as set because ground() goes back to colour_ and would otherwise
  // undo the change.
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

// Both ends are included: first 6 and last 8 look at three entries.
bool userInEntries(const CareerState& state, int first, int last) {
  for (int e = first; e <= last; ++e) {
    if (state.position().yearDraw[e] == state.userTeam()) return true;
  }
  return false;
}

// A league whose leader wins (the West Indies): its teams, three to the first line.
void describeLeague(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  const int first = held.firstEntry;
  const int last = first + tournamentKindInfo(kind).teams - 1;
  Description d(s, state, kind, userInEntries(state, first, last));
  d.newLine();
  d.newLine();
  d.text("    League between    ");
  for (int e = first; e <= last; ++e) {
    d.team(e);
    if (e < last) d.text(", ");
    // The opening text is 22 characters long, so column 23 puts the fourth name under the first.
    // The comma has been printed by then and stays at the end of the upper line.
    if (e == first + 2) {
      d.newLine();
      d.column(23);
    }
  }
  d.oversTag();
  d.newLine();
}

// Two semi-finals and a final (South Africa); the user's colour only where the program plays it.
void describeKnockOut(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  const int firstSlot = held.firstEntry;
  // A place in the draw does not give the user's colour by itself: if the tournament program does
  // not hold the tournament this year, the text stays plain.
  const bool userMayPlay = held.heldBy == HeldBy::TournamentProgram;
  Description d(s, state, kind, userMayPlay && userInEntries(state, firstSlot, firstSlot + 3));
  d.newLine();
  d.text("    Semi-Finals:      ");
  d.team(firstSlot);
  d.column(36);
  d.text("v.    ");
  d.team(firstSlot + 1);
  d.oversTag();
  d.ground(kFirstSemiFinal);
  d.newLine();
  // Twenty-two spaces match the length of the semi-finals label above, so the second pair lines up
  // under the first.
  d.text(std::string(22, ' '));
  d.team(firstSlot + 2);
  d.column(36);
  d.text("v.    ");
  d.team(firstSlot + 3);
  d.oversTag();
  d.ground(kSecondSemiFinal);
  d.newLine();
  d.newLine();
  // The words have no spaces next to the number, so the gaps around it are left to formatNumber.
  d.text("    Final To Be Played Over" + formatNumber(d.overs()) + "Overs At ");
  d.ground(kFinal);
  d.newLine();
}

// The series (England): each match against the visitor, always in the user's colour.
void describeSeries(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  const TournamentKindInfo& info = tournamentKindInfo(kind);
  Description d(s, state, kind, false);
  d.newLine();
  d.setColour(kUserColour);
  for (int i = 1; i <= info.leagueFixtures; ++i) {
    d.text(std::string(17, ' ') + formatNumber(i) + "  " + std::string(info.host) + "      v.    ");
    // The host's name comes from the kind's table, while the visitor is the second of the
    // tournament's entries in the draw.
    d.team(held.firstEntry + 1);
    d.oversTag();
    // Matches are shown from 1 but their grounds are looked up from 0, so the match shown as 1
    // asks for ground 0.
    d.ground(i - 1);
    d.newLine();
  }
}

// A league whose first two meet in the final (Australia).
void describeLeagueAndFinal(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  const int firstSlot = held.firstEntry;
  const bool userMayPlay = held.heldBy == HeldBy::TournamentProgram;
  Description d(s, state, kind, userMayPlay && userInEntries(state, firstSlot, firstSlot + 2));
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
  d.ground(kFinal);
  // The line is left open here, so the two line ends of betweenDescriptions leave one blank line
  // after it; a description that closes its last line gets two.
  d.text(" Over" + formatNumber(d.overs()) + "Overs");
}

// Two groups of three, the semi-finals across them and the final (India / Pakistan).
void describeGroups(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  const int first = held.firstEntry;
  // The first three entries are group 1 and the next three group 2. A place in either is enough
  // for the user's colour, whoever holds the tournament.
  Description d(s, state, kind, userInEntries(state, first, first + 5));
  d.newLine();
  d.column(5);
  d.text("Leagues: Group 1: ");
  for (int e = first; e <= first + 2; ++e) {
    d.team(e);
    if (e < first + 2) d.text(", ");
  }
  d.oversTag();
  d.newLine();
  d.column(14);
  d.text("Group 2: ");
  for (int e = first + 3; e <= first + 5; ++e) {
    d.team(e);
    if (e < first + 5) d.text(", ");
  }
  d.column(58);
  d.text("(40 Overs)", true);
  d.newLine();
  d.text("    Semi's:  Winner Group 1   v.  Runner-Up Group 2");
  d.oversTag();
  d.ground(kFirstSemiFinal);
  d.newLine();
  d.text(std::string(13, ' ') + "Winner Group 2   v.  Runner-Up Group 1");
  d.oversTag();
  d.ground(kSecondSemiFinal);
  d.newLine();
  d.newLine();
  d.text("    Final To Be Played At ");
  d.ground(kFinal);
  d.text(", Over" + formatNumber(d.overs()) + "Overs", true);
}

// The one place that chooses a tournament's description.
void describe(ScreenServices& s, const CareerState& state, int kind, const KindYear& held) {
  switch (tournamentKindInfo(kind).shape()) {
    case TournamentShape::League:
      describeLeague(s, state, kind, held);
      break;
    case TournamentShape::KnockOut:
      describeKnockOut(s, state, kind, held);
      break;
    case TournamentShape::Series:
      describeSeries(s, state, kind, held);
      break;
    case TournamentShape::LeagueAndFinal:
      describeLeagueAndFinal(s, state, kind, held);
      break;
    case TournamentShape::Groups:
      describeGroups(s, state, kind, held);
      break;
    // The World Cup opens a titled screen of its own and takes its matches from the fixture table,
    // so neither kind nor held is passed on.
    case TournamentShape::WeeklyLeague:
      showWorldCupFixtures(s, state);
      break;
  }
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
  const auto kinds = kindsOfYear(state.year());
  // A negative kind marks the end of the year's list. The size is tested first, so a full list is
  // not read past its end.
  for (std::size_t i = 0; i < kinds.size() && kinds[i] >= 0; ++i) {
    if (i > 0) betweenDescriptions(s);
    describe(s, state, kinds[i], tournamentKindInfo(kinds[i]).in(state.year()));
  }
}

}  // namespace kav
