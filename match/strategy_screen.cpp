// The strategy screen in the left panel: the six risk levels, Up and Down to choose one (it
// applies at once), C to continue.
#include <string>

#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "match/batting_decisions.h"
#include "match/match_play.h"

namespace kav {

namespace {

constexpr int kLastLevel = kRiskLevelCount - 1;

// The game's own name wins; an empty one falls back to the fixed text. The level indexes both
// tables, so it must be 0 to kLastLevel.
std::string levelName(const UserMatch& game, int level) {
  const std::string& name = game.riskLevelNames()[level];
  return name.empty() ? std::string(kRiskLevelNameTexts[level]) : name;
}

}  // namespace

void moveRiskHighlight(ScreenServices& s, UserMatch& game, int delta) {
  InningsState& in = game.innings();
  // A stored level out of range counts as kRiskAuto, which keeps the name lookup below within its
  // table.
  const int current = in.riskLevel >= 0 && in.riskLevel <= kLastLevel ? in.riskLevel : kRiskAuto;
  int next = current + delta;
  if (next < 0) next = kLastLevel;
  if (next > kLastLevel) next = 0;
  // The old row is painted first: with delta 0 both rows are the same, and the highlight must land
  // last.
  printAt(s, current + 11, 6, kCyan, levelName(game, current));
  printAt(s, next + 11, 6, kLightCyan, levelName(game, next));
  in.riskLevel = static_cast<Int16>(next);
  game.list().listRow = next;
}

void changeStrategy(ScreenServices& s, UserMatch& game) {
  HelpScope help(s, HelpScreen::Strategy);
  game.list().listKind = kListRiskLevels;
  game.list().listFirst = 0;
  game.list().listLast = kLastLevel;
  game.list().listRow = game.innings().riskLevel;
  // drawScoreboard tests this mode and then leaves out the match screen, the fielders and the
  // delivery animation.
  game.innings().listMode = ListMode::AfterStrategyScreen;
  s.fillBox(5, 37, 170, 257, kBlue);
  s.setColor(kWhite, kBlue);
  s.locate(5, 3);
  s.printText("CHANGE RISK FACTOR");
  printAt(s, 9, 2, kLightRed, "Level of Risk:");
  printAt(s, 7, 2, kCyan, promptOf(HelpScreen::Strategy, 0));
  for (int level = 0; level <= kLastLevel; ++level) printAt(s, level + 11, 6, kCyan, levelName(game, level));
  // Delta 0 highlights the current level over the plain list and stores any corrected level in
  // riskLevel and listRow.
  moveRiskHighlight(s, game, 0);
  printAt(s, 18, 3, kYellow, promptOf(HelpScreen::Strategy, 1));
  while (readKeyOf(s, HelpScreen::Strategy) != KeyAction::Back) {
  }
  s.fillBox(5, 37, 170, 257, kBlue);
}

}  // namespace kav
