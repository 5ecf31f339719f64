// After a tournament: the results of the year just finished, each of its tournaments laid out by
// its shape and by whether the tournament program played it or the career menu decided it.
#include "career_menu/results_of_year.h"

#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"
#include "common/ui/help_pages.h"

namespace kav {

namespace {

// The series' two result lines, as the tournament program stored them.
void drawSeriesResults(ScreenServices& s, const CareerState& state, int kind, int row) {
  printTournamentTitle(s, state, row, 5, kind);
  printAt(s, row + 2, 10, kWhite, state.position().resultLines[0]);
  s.printText(state.position().resultLines[1]);
}

// The one place that chooses a tournament's results layout.
void drawKindResults(ScreenServices& s, const CareerState& state, int kind, const KindYear& held,
                     const YearOneResults& decided) {
  const int row = held.resultsRow;
  if (held.heldBy == HeldBy::CareerMenu) {
    const QuickResults& quick = decided.ofKind[static_cast<std::size_t>(kind)];
    switch (tournamentKindInfo(kind).shape()) {
      case TournamentShape::KnockOut:
        drawQuickKnockOutResults(s, state, kind, row, quick);
        break;
      case TournamentShape::LeagueAndFinal:
        drawQuickLeagueAndFinalResults(s, state, kind, row, quick);
        break;
      default:
        break;
    }
    return;
  }
  switch (tournamentKindInfo(kind).shape()) {
    case TournamentShape::Series:
      drawSeriesResults(s, state, kind, row);
      break;
    case TournamentShape::League:
      drawLeagueResults(s, state, kind, row);
      break;
    case TournamentShape::LeagueAndFinal:
      drawLeagueAndFinalResults(s, state, kind, row);
      break;
    case TournamentShape::Groups:
      drawGroupsResults(s, state, kind, row);
      break;
    case TournamentShape::KnockOut:
      drawKnockOutResults(s, state, kind, row);
      break;
    case TournamentShape::WeeklyLeague:
      break;
  }
}

// Whether the year has a results screen: one of its tournaments has a place on it.
bool hasResults(int year) {
  for (int kind : kindsOfYear(year)) {
    if (kind >= 0 && tournamentKindInfo(kind).in(year).resultsRow > 0) return true;
  }
  return false;
}

}  // namespace

// Chooses the results screen for the year before state.year() and supplies the heading, title and
// points helpers that the year screens build on. The heading must come first, since it opens the
// text screen that the titles and tables are then printed on.
void drawResultsHeading(ScreenServices& s, int year) {
  openTitledTextScreen(s, {7, 1}, 20, " INTERNATIONAL TOURNAMENT RESULTS : YEAR" + formatNumber(year));
  s.setColor(std::nullopt, 1);
}

void printTournamentTitle(ScreenServices& s, const CareerState& state, int row, int column, int kind,
                          bool endLine) {
  s.setColor(kWhite, kGreen);
  s.locate(row, column);
  s.printText(kindTitle(state, kind), endLine);
  s.setColor(std::nullopt, 1);
}

int leaguePoints(const LeagueRow& row) { return 2 * row[0] + row[2]; }

void drawResultsOfYear(ScreenServices& s, const CareerState& state, int year, const YearOneResults& decided) {
  drawResultsHeading(s, year);
  for (int kind : kindsOfYear(year)) {
    if (kind < 0) break;
    const KindYear held = tournamentKindInfo(kind).in(year);
    if (held.resultsRow > 0) drawKindResults(s, state, kind, held, decided);
  }
}

void showResultsOfYearOne(ScreenServices& s, CareerState& state, const RandomDraw& random) {
  drawResultsOfYear(s, state, 1, simulateYearOne(state, random));
}

void showResultsOfYear(ScreenServices& s, const CareerState& state, const YearOneResults& yearOne) {
  const int year = state.year() - 1;
  if (!hasResults(year)) return;
  drawResultsOfYear(s, state, year, yearOne);
  readKeyOf(s, HelpScreen::YearResults);
}

}  // namespace kav
