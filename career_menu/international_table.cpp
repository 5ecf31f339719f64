// The international table: its order with the tie-breaks and its screen (menu item 4, and the
// tables before and after the World Cup).
#include "career_menu/international_table.h"

#include <string>

#include "common/ui/text_screen.h"

namespace kav {

// A win earns two points and a draw one. With 5 won, 2 lost and 3 drawn, that is 10 matches, 13
// points, a difference of 3, a ratio of 1.3 and 65 percent.
TableFigures tableFigures(const InternationalRow& row) {
  TableFigures f;
  int won = row[0];
  int lost = row[1];
  int drawn = row[2];
  f.matches = won + lost + drawn;
  f.points = 2 * won + drawn;
  f.difference = won - lost;
  // Both shares divide by the matches, so a team that has not played must skip them.
  if (f.matches != 0) {
    f.ratio = static_cast<Real>(f.points) / static_cast<Real>(f.matches);
    f.percentage = Real{100} * static_cast<Real>(f.points) / static_cast<Real>(2 * f.matches);
  }
  return f;
}

// Each pass takes the best team not yet placed, by points per match and not by total points: 3
// points from 2 matches (1.5) stand above 4 from 3 (1.33). Equal ratios go to the larger
// difference of wins and losses, and as both tests are strict, a full tie keeps the lower index
// first.
std::array<int, kTeamCount> orderInternationalTable(const Teams& teams) {
  std::array<int, kTeamCount> order{};
  std::array<bool, kTeamCount> placed{};
  for (int position = 0; position < kTeamCount; ++position) {
    // Starting at 0 lets a team without points enter through the equal-ratio test, on its
    // difference alone.
    Real bestRatio = 0;
    int bestDifference = -99;
    int choice = -1;
    for (int t = 0; t < kTeamCount; ++t) {
      if (placed[t]) continue;
      TableFigures f = tableFigures(teams[t].internationalTable);
      if (f.ratio == bestRatio && f.difference > bestDifference) {
        choice = t;
        bestDifference = f.difference;
      }
      if (f.ratio > bestRatio) {
        choice = t;
        // The new leader's difference replaces the old one even when it is smaller, or later ties
        // would be measured against a team already beaten.
        bestDifference = f.difference;
        bestRatio = f.ratio;
      }
    }
    // A team left with a difference of -99 or worse and no points is never chosen by the rule
    // above; it takes the next place in index order so that every team is listed once.
    if (choice < 0) {
      // The search must end with a team, since a choice of -1 would index outside `placed` below.
      for (int t = 0; t < kTeamCount && choice < 0; ++t)
        if (!placed[t]) choice = t;
    }
    order[position] = choice;
    placed[choice] = true;
  }
  return order;
}

// Only column 0 of each row is written; the other columns keep their values.
void sortInternationalTable(CareerState& state) {
  std::array<int, kTeamCount> order = orderInternationalTable(state.save.teams);
  for (int position = 0; position < kTeamCount; ++position)
    state.position().standingsOrder[position][0] =
        static_cast<Int16>(order[position]);
}

void showInternationalTable(ScreenServices& s, CareerState& state) {
  // The sort comes first because the rows below are read back from `standingsOrder`, so showing
  // the table also changes the position data.
  sortInternationalTable(state);
  openTitledTextScreen(s, {7, 2}, 25, " INTERNATIONAL END OF YEAR TABLE ");
  s.setColor(kWhite, kGreen);
  s.locate(4, 3);
  s.printText("Pos.  Team               Matches   Wins   Losses   Draws   Points   % Points", true);
  s.locate(std::nullopt, 3);
  s.printText(std::string(76, box::kHorizontal));
  for (int position = 0; position < kTeamCount; ++position) {
    int team = state.position().standingsOrder[position][0];
    const TeamRecord& record = state.team(team);
    TableFigures f = tableFigures(record.internationalTable);
    // Teams stand on every second row from 7, so the ninth is on row 23.
    int row = 7 + 2 * position;
    s.setColor(kWhite);
    s.locate(row, 3);
    s.printNumber(position + 1);
    s.setColor(team == state.userTeam() ? 15 : 14);
    s.locate(row, 9);
    s.printText(record.teamName);
    s.locate(row, 31);
    s.printFormatted("##", {static_cast<double>(f.matches)});
    s.locate(row, 39);
    s.printNumber(record.internationalTable[0]);
    s.locate(row, 47);
    s.printNumber(record.internationalTable[1]);
    s.locate(row, 55);
    s.printNumber(record.internationalTable[2]);
    s.locate(row, 64);
    s.printFormatted("##", {static_cast<double>(f.points)});
    s.locate(row, 73);
    s.printFormatted("###.#", {static_cast<double>(f.percentage)});
  }
}

}  // namespace kav
