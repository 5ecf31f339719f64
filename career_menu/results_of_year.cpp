// After a tournament: the results of the year just finished.
#include "career_menu/results_of_year.h"

#include "career_menu/rules/tournaments_of_year.h"
#include "career_menu/rules/venue_names.h"
#include "common/ui/text_screen.h"
#include "common/ui/help_pages.h"

namespace kav {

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

void showResultsOfYear(ScreenServices& s, const CareerState& state, const YearOneResults& yearOne) {
  switch (state.year() - 1) {
    case 1:
      drawResultsOfYearOne(s, state, yearOne);
      break;
    case 2:
      showResultsOfYearTwo(s, state);
      break;
    case 3:
      showResultsOfYearThree(s, state);
      break;
    default:
      return;
  }
  readKeyOf(s, HelpScreen::Results);
}

}  // namespace kav
