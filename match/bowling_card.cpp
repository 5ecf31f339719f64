// The bowling card: the six bowlers with their fitness, ability and figures, the part-over of
// the current bowler, the last complete over and the fall of wickets.
#include <string>

#include "match/card_heading.h"
#include "match/match_names.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

constexpr int kFirstBowlerRow = 8;

}  // namespace

void showBowlingCard(ScreenServices& s, TournamentState& t) {
  const MatchState& m = t.match;
  InningsState& in = t.innings;
  const int team = in.fieldingSide;
  const auto ti = at(team);
  drawCardHeading(s, t, team);

  s.setColor(14);
  s.locate(7, 25);
  s.printText("Bowler     Fitness  Ability  Overs  Mdns   Runs   Wkts");
  int bowlerRow = 0;
  for (std::size_t i = 0; i < kBowlingSlotOrder.size(); ++i) {
    const int slot = kBowlingSlotOrder[i];
    // Figures are kept by bowling slot but fitness and ability by place in the team, so both
    // indexes are needed.
    const int place = placeOfSlot(slot);
    const int row = kFirstBowlerRow + static_cast<int>(i);
    // Stays 0 if the current bowler is in none of the listed slots; the part-over is then left
    // out.
    if (slot == in.bowler) bowlerRow = row;
    s.setColor(slot == in.bowler ? 15 : 14);
    s.locate(row, 24);
    // The user types 1..5 for slots 1..5 and 6 for slot 7.
    if (team == t.userTeam) s.printFormatted("#.", {double(slot == 7 ? 6 : slot)});
    s.printText(bowlerName(t, team, slot));
    const PlaceAttributes& attributes = t.placeAttributes[ti][at(place)];
    s.locate(std::nullopt, 39);
    s.printFormatted("##", {double(attributes.fitness)});
    s.locate(std::nullopt, 48);
    s.printFormatted("##", {double(attributes.bowling)});
    const auto& figures = m.bowlerFigures[ti][at(slot)];
    const int columns[] = {54, 61, 68, 75};
    const int counters[] = {kFigureOvers, kFigureMaidens, kFigureRuns, kFigureWickets};
    for (int k = 0; k < 4; ++k) {
      s.locate(std::nullopt, columns[k]);
      s.printFormatted("###", {double(figures[at(counters[k])])});
    }
  }

  s.setColor(15);
  if (std::optional<std::string> part = bowlingCardPartOver(in.ball)) {
    if (bowlerRow > 0) {
      // The overs fill columns 54 to 56, so the part-over follows straight on from them.
      s.locate(bowlerRow, 57);
      s.printText(*part);
    }
  } else if (in.ball >= 5) {
    // The over is complete: it becomes the last complete over.
    in.previousBowler = in.bowler;
    // Copied so that the totals can still be shown while a later over is in progress.
    in.lastOverRuns = in.overRuns;
    in.lastOverWickets = in.overWickets;
  }
  // Nothing is printed until the innings has one complete over.
  if (in.over > 0 || in.ball == 5 || in.ball == 6) {
    s.locate(19, 24);
    s.printText(lastCompleteOverText(bowlerName(t, team, in.previousBowler), in.lastOverWickets, in.lastOverRuns));
  }

  s.locate(15, 45);
  s.printText("Fall of Wickets");
  // Wickets belong to the batting side, unlike the fielding side's figures above.
  const int wickets = m.wickets[at(in.battingSide)];
  for (int w = 1; w <= 10; ++w) {
    s.setColor(14);
    s.locate(16, 5 * w + 23);
    s.printFormatted("##", {double(w)});
    if (w <= wickets) {
      s.setColor(15);
      // Starts one column earlier than the wicket number because it is one digit wider, so both
      // end in the same column: 29 for the first wicket, 74 for the tenth.
      s.locate(17, 5 * w + 22);
      s.printFormatted("###", {double(in.fallOfWickets[at(w)])});
    }
  }
}

}  // namespace kav
