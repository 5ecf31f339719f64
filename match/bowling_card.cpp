// The bowling card: the six bowlers with their fitness, ability and figures, the part-over of
// the current bowler, the last complete over and the fall of wickets, drawn from the innings'
// record.
#include <string>

#include "match/card_heading.h"
#include "match/innings_record.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kFirstBowlerRow = 8;

}  // namespace

void showBowlingCard(ScreenServices& s, UserMatch& game) {
  const InningsRecord r = inningsRecordOf(game, false);
  drawCardHeading(s, game, r.fieldingTeam);

  s.setColor(kYellow);
  s.locate(7, 25);
  s.printText("Bowler     Fitness  Ability  Overs  Mdns   Runs   Wkts");
  int bowlerRow = 0;
  for (std::size_t i = 0; i < r.bowling.size(); ++i) {
    const BowlingLine& line = r.bowling[i];
    const int row = kFirstBowlerRow + static_cast<int>(i);
    if (line.bowling) bowlerRow = row;
    s.setColor(line.bowling ? kWhite : kYellow);
    s.locate(row, 24);
    // The user types 1..5 for slots 1..5 and 6 for slot 7.
    if (r.userFielding) s.printFormatted("#.", {double(line.slot == 7 ? 6 : line.slot)});
    s.printText(line.name);
    s.locate(std::nullopt, 39);
    s.printFormatted("##", {double(line.fitness)});
    s.locate(std::nullopt, 48);
    s.printFormatted("##", {double(line.ability)});
    const int columns[] = {54, 61, 68, 75};
    const int figures[] = {line.overs, line.maidens, line.runs, line.wickets};
    for (int k = 0; k < 4; ++k) {
      s.locate(std::nullopt, columns[k]);
      s.printFormatted("###", {double(figures[k])});
    }
  }

  s.setColor(kWhite);
  if (r.partOver && bowlerRow > 0) {
    s.locate(bowlerRow, 57);
    s.printText(*r.partOver);
  }
  if (r.lastOverText) {
    s.locate(19, 24);
    s.printText(*r.lastOverText);
  }

  s.locate(15, 45);
  s.printText("Fall of Wickets");
  for (int w = 1; w <= 10; ++w) {
    s.setColor(kYellow);
    s.locate(16, 5 * w + 23);
    s.printFormatted("##", {double(w)});
    if (w <= r.wickets) {
      s.setColor(kWhite);
      s.locate(17, 5 * w + 22);
      s.printFormatted("###", {double(r.fallOfWickets[static_cast<std::size_t>(w - 1)])});
    }
  }
}

}  // namespace kav
