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

std::string levelName(const UserMatch& t, int level) {
  const std::string& name = t.riskLevelNames[level];
  return name.empty() ? std::string(kRiskLevelNameTexts[level]) : name;
}

}  // namespace

void moveRiskHighlight(ScreenServices& s, const UserMatch& t, int delta) {
  InningsState& in = t.innings;
  const int current = in.riskLevel >= 0 && in.riskLevel <= kLastLevel ? in.riskLevel : kRiskAuto;
  int next = current + delta;
  if (next < 0) next = kLastLevel;
  if (next > kLastLevel) next = 0;
  printAt(s, current + 11, 6, kCyan, levelName(t, current));
  printAt(s, next + 11, 6, kLightCyan, levelName(t, next));
  in.riskLevel = static_cast<Int16>(next);
  t.list.listRow = next;
}

void changeStrategy(ScreenServices& s, const UserMatch& t) {
  HelpScope help(s, HelpScreen::Strategy);
  t.list.listKind = kListRiskLevels;
  t.list.listFirst = 0;
  t.list.listLast = kLastLevel;
  t.list.listRow = t.innings.riskLevel;
  t.innings.listMode = ListMode::AfterStrategyScreen;
  s.fillBox(5, 37, 170, 257, kBlue);
  s.setColor(kWhite, kBlue);
  s.locate(5, 3);
  s.printText("CHANGE RISK FACTOR");
  printAt(s, 9, 2, kLightRed, "Level of Risk:");
  printAt(s, 7, 2, kCyan, promptOf(HelpScreen::Strategy, 0));
  for (int level = 0; level <= kLastLevel; ++level) printAt(s, level + 11, 6, kCyan, levelName(t, level));
  moveRiskHighlight(s, t, 0);
  printAt(s, 18, 3, kYellow, promptOf(HelpScreen::Strategy, 1));
  while (readKeyOf(s, HelpScreen::Strategy) != KeyAction::Back) {
  }
  s.fillBox(5, 37, 170, 257, kBlue);
}

}  // namespace kav
