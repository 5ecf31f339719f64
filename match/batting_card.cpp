// The batting card: the eleven in batting order with their dismissals, the runs and balls of
// those who have batted, the extras, the overs and the total.
#include <string>

#include "common/files/numbers.h"
#include "match/card_heading.h"
#include "match/match_names.h"
#include "match/rules/card_figures.h"
#include "match/scorecards.h"

namespace kav {

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

void showBattingCard(ScreenServices& s, TournamentState& t) {
  const MatchState& m = t.match;
  const InningsState& in = t.innings;
  const int team = in.battingSide;
  const auto ti = at(team);
  const int wickets = m.wickets[ti];
  drawCardHeading(s, t, team);

  for (int position = 1; position <= kElevenSize; ++position) {
    const int q = t.battingOrder[ti][at(position)];
    const bool atWicket = q == in.striker || q == in.nonStriker;
    s.setColor(atWicket ? 15 : 14);
    s.locate(position + 5, 24);
    if (team == t.userTeam) s.printFormatted("##. ", {double(position)});
    s.printText(placeName(t, team, q));
    const bool validPlace = q >= 1 && q < kPlaces;
    s.locate(std::nullopt, 40);
    if (validPlace) s.printText(m.howOut[ti][at(q)]);
    s.locate(std::nullopt, 56);
    if (validPlace) s.printText(m.bowledBy[ti][at(q)]);
    if (validPlace && ((position < wickets + 2 && wickets > 0) || atWicket)) {
      // Runs, then the balls faced in brackets with the "(" just before the number.
      const int balls = in.ballsFaced[at(q)];
      s.locate(std::nullopt, 71);
      s.printFormatted("### ", {double(m.batsmanRuns[ti][at(q)])});
      s.printFormatted("####)", {double(balls)});
      s.locate(std::nullopt, 79 - static_cast<int>(numberText(balls).size()));
      s.printText("(");
    }
  }

  s.setColor(15);
  s.locate(18, 60);
  s.printFormatted("Extras     ###", {double(m.batsmanRuns[ti][0])});
  s.locate(18, 25);
  s.printText(battingCardOvers(in.over, in.ball, t.oversPerInnings()));
  s.locate(20, 60);
  s.printFormatted("Total      ###", {double(m.score[ti])});
  s.printText(battingCardWickets(wickets));
}

}  // namespace kav
