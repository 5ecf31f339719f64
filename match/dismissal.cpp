// A batsman out: bowled or lbw (with the appeal), caught (the catcher named from the fielding
// side), or run out; the booking in the cards and the line under the field.
#include <cmath>
#include <string>

#include "common/files/numbers.h"
#include "common/ui/panel_pictures.h"
#include "common/ui/text_screen.h"
#include "match/match_names.h"
#include "match/match_play.h"
#include "match/rules/ball_decisions.h"
#include "match/rules/delivery_odds.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kKeeperCatch = 2;
constexpr int kBowlerCatch = 1;
const std::string kCaughtAndBowled = "c &";

}  // namespace

void recordDismissal(ScreenServices& s, const MatchContext& t, DismissalKind kind) {
  InningsState& in = t.innings;
  MatchState& m = t.match;
  const auto bat = static_cast<std::size_t>(in.battingSide);
  const auto fld = static_cast<std::size_t>(in.fieldingSide);
  std::string first;
  std::string second;

  switch (kind) {
    case DismissalKind::BowledOrLbw: {
      second = "b. " + bowlerName(t, in.fieldingSide, in.bowler);
      if (!lbwNotBowled(t.random)) break;
      first = "lbw";
      drawPanelPicture(s, PanelPicture::Appeal, 0, [&] { markMatchScreenForRepaint(t); });
      s.locate(22, 12);
      s.printText("HOWZAT!");
      s.delay(appealWait(t.random));
      break;
    }
    case DismissalKind::Caught: {
      second = "b. " + bowlerName(t, in.fieldingSide, in.bowler);
      int f = drawCatcherPlace(t.random, placeOfSlot(in.bowler));
      if (in.catcher == kKeeperCatch) f = kWicketKeeperPlace;
      if (in.catcher == kBowlerCatch) {
        first = kCaughtAndBowled;
        in.catchFielder = static_cast<Int16>(placeOfSlot(in.bowler));
      } else {
        first = "c. " + placeName(t, in.fieldingSide, f);
        in.catchFielder = static_cast<Int16>(f);
      }
      break;
    }
    case DismissalKind::RunOut:
      first = "run out";
      break;
  }

  const auto out = static_cast<std::size_t>(in.dismissed);
  if (in.dismissed >= 1 && in.dismissed <= kElevenSize) {
    m.howOut[bat][out] = first == kCaughtAndBowled ? std::string(12, ' ') + kCaughtAndBowled : first;
    m.bowledBy[bat][out] = second;
  }
  m.wickets[bat] = static_cast<Int16>(m.wickets[bat] + 1);
  if (m.wickets[bat] >= 1 && m.wickets[bat] <= 10) {
    in.fallOfWickets[m.wickets[bat]] = static_cast<Int16>(m.score[bat] + in.runsThisBall);
  }

  if (kind == DismissalKind::RunOut) {
    // The runs completed before the run out still count, unless they went fine behind the
    // wicket and are byes.
    if (runOutRunsAreByes(in.stepX, in.stepY, t.random)) {
      in.extrasThisBall = in.runsThisBall;
      in.runsThisBall = 0;
    }
    if (in.strikerAtBall >= 1 && in.strikerAtBall <= kElevenSize) {
      auto& runs = m.batsmanRuns[bat][in.strikerAtBall];
      runs = static_cast<Int16>(runs + in.runsThisBall);
    }
  } else if (in.bowler >= 1 && in.bowler < kBowlingSlots) {
    auto& wickets = m.bowlerFigures[fld][in.bowler][kFigureWickets];
    wickets = static_cast<Int16>(wickets + 1);
  }

  // The line under the field: who, how, his runs and how he made them.
  const std::size_t who = in.dismissed >= 0 && in.dismissed <= kElevenSize ? out : 0;
  printAt(s, 24, 2, kLightRed,
          placeName(t, in.battingSide, in.dismissed) + "  " + first + " " + second + "  " +
              formatNumber(m.batsmanRuns[bat][who]));
  s.setColor(kLightCyan);
  s.printText("  (" + formatNumber(in.ballsFaced[who]) + "balls," + formatNumber(in.fours[who]) + "fours," +
              formatNumber(in.sixes[who]) + "sixes)");
  if (s.cursorRow() == 24 && s.cursorColumn() <= 80) s.printText(std::string(static_cast<std::size_t>(81 - s.cursorColumn()), ' '));
  in.lastManOut = in.dismissed;
}

}  // namespace kav
