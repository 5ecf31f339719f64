// The batting card: the eleven in batting order with their dismissals, the runs and balls of
// those who have batted, the extras, the overs and the total, drawn from the innings' record.
#include <string>

#include "common/files/numbers.h"
#include "match/card_heading.h"
#include "match/innings_record.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

void showBattingCard(ScreenServices& s, UserMatch& game) {
  const InningsRecord r = inningsRecordOf(game, false);
  drawCardHeading(s, game, r.team);

  for (int position = 1; position <= kElevenSize; ++position) {
    const BattingLine& line = r.batting[static_cast<std::size_t>(position - 1)];
    s.setColor(line.atWicket ? kWhite : kYellow);
    s.locate(position + 5, 24);
    if (r.userBatting) s.printFormatted("##. ", {double(position)});
    s.printText(line.name);
    const bool validPlace = line.place != 0;
    s.locate(std::nullopt, 40);
    if (validPlace) s.printText(line.howOut);
    s.locate(std::nullopt, 56);
    if (validPlace) s.printText(line.bowledBy);
    if (validPlace && line.figuresShown) {
      // Runs, then the balls faced in brackets with the "(" just before the number.
      s.locate(std::nullopt, 71);
      s.printFormatted("### ", {double(line.runs)});
      s.printFormatted("####)", {double(line.balls)});
      s.locate(std::nullopt, 79 - static_cast<int>(numberText(line.balls).size()));
      s.printText("(");
    }
  }

  s.setColor(kWhite);
  s.locate(18, 60);
  s.printFormatted("Extras     ###", {double(r.extras)});
  s.locate(18, 25);
  s.printText(r.oversText);
  s.locate(20, 60);
  s.printFormatted("Total      ###", {double(r.total)});
  s.printText(battingCardWickets(r.wickets));
}

}  // namespace kav
