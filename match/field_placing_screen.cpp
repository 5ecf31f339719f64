// The field-placing screen: the five placings listed over the match screen, Up and Down to
// move the highlight with the field repainted for each, the space bar to leave.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/bowling_decisions.h"
#include "match/delivery.h"
#include "match/field_picture.h"
#include "match/match_play.h"
#include "match/scorecards.h"

namespace kav {

namespace {

constexpr int kFirstPlacing = 0;
constexpr int kLastPlacing = kFieldPlacingCount - 1;
constexpr int kLastFielder = 10;  // figures 11 and 12 are drawn but never field
// The description of a placing on row 24: from column 2 to column 79, inside the bottom strip.
constexpr int kDescriptionColumn = 2;
constexpr std::size_t kDescriptionWidth = 78;

const FieldPlacing& currentPlacing(const UserMatch& game) {
  return game.data().fieldPlacings[game.innings().fieldSetting];
}

}  // namespace

void drawFieldersOfSetting(ScreenServices& s, UserMatch& game) {
  InningsState& in = game.innings();
  if (in.pendingCatch == 1 && !userBats(game)) return;
  const FieldPlacing& placing = currentPlacing(game);
  drawFielders(s, placing);
  // The last fielder drawn is where a throw is taken from if no fielder runs for the ball.
  for (int i = kLastFielder; i >= 0; --i) {
    const ScreenPoint& at = placing.positions[i];
    if (at.x > 630 || at.x < 180 || at.y < 40 || at.y > 310) continue;
    game.ball().lastFielderX = at.x;
    game.ball().lastFielderY = at.y;
    break;
  }
}

void moveFieldHighlight(ScreenServices& s, UserMatch& game, int delta) {
  InningsState& in = game.innings();
  int next = in.fieldSetting + delta;
  if (next < kFirstPlacing) next = kLastPlacing;
  if (next > kLastPlacing) next = kFirstPlacing;
  const auto& placings = game.data().fieldPlacings;
  printAt(s, in.fieldSetting + 10, 3, kCyan, placings[in.fieldSetting].name);
  printAt(s, next + 10, 3, kLightCyan, placings[next].name);
  in.fieldSetting = static_cast<Int16>(next);
  game.list().listRow = next;
  // The descriptions differ in length: the rest of the row is blanked so that no tail of a
  // longer one is left behind this one.
  std::string description = placings[next].description;
  if (description.size() < kDescriptionWidth) description.append(kDescriptionWidth - description.size(), ' ');
  printAt(s, 24, kDescriptionColumn, kRed, description);
  s.fillBox(175, 37, 634, 313, kGreen);
  s.drawEllipse(kFieldCentreX, kFieldCentreY, kBoundaryRadius, 1, std::nullopt, std::nullopt, kBoundaryAspect);
  drawFieldersOfSetting(s, game);
}

void changeField(ScreenServices& s, UserMatch& game) {
  HelpScope help(s, HelpScreen::FieldPlacings);
  game.list().listKind = kListFieldPlacings;
  game.list().listFirst = kFirstPlacing;
  game.list().listLast = kLastPlacing;
  game.list().listRow = game.innings().fieldSetting;
  game.innings().listMode = ListMode::AfterFieldScreen;
  drawMatchScreen(s, game);
  s.setColor(kWhite, kBlue);
  s.locate(2, 28);
  s.printText("CHANGE YOUR FIELD PLACINGS");
  s.locate(5, 2);
  s.printText(promptOf(HelpScreen::FieldPlacings, 0));
  s.locate(6, 2);
  s.printText(promptOf(HelpScreen::FieldPlacings, 1));
  for (int i = kFirstPlacing; i <= kLastPlacing; ++i) {
    printAt(s, i + 10, 3, kCyan, game.data().fieldPlacings[i].name);
  }
  moveFieldHighlight(s, game, 0);
  while (readKeyOf(s, HelpScreen::FieldPlacings) != KeyAction::TakeHighlighted) {
  }
}

}  // namespace kav
