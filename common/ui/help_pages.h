#pragma once
// Help on F1: the keys of the screen in front of the player, shown in a box over the page until
// any key, after which the page is exactly as it was. The texts are one table keyed by screen
// (help_pages.cpp); each screen that waits for keys names itself with a HelpScope while it
// waits. Nothing of this shows unless F1 is pressed.
#include <array>
#include <string_view>

#include "common/screen/screen_services.h"

namespace kav {

// The screens that wait for keys. A wait that names no screen is a silent wait for any key.
enum class HelpScreen : int {
  AnyKey = 0,
  PressC,
  NameEntry,
  TeamChoice,
  CareerMainMenu,
  SquadSelection,
  CareerAverages,
  TournamentMenu,
  TeamSelection,
  WorldCupStatistics,
  Toss,
  BowlerPrompt,
  FieldPlacings,
  Strategy,
  BatsmanPrompt,
  ComputerBatsman,
  Delivery,
  InningsEnd,
  MatchResult,
  QuitQuestion,
  CareerPage,
  Tables,
  WorldCupGrid,
  Results,
  Appeal,
  DiskError,
  Charts,
};
inline constexpr int kHelpScreenCount = 27;

inline constexpr std::size_t kHelpLineCount = 9;
struct HelpPage {
  HelpScreen screen;
  std::string_view title;
  std::array<std::string_view, kHelpLineCount> lines;  // unused lines stay empty
};

// The help of every screen, one page each, in the order of HelpScreen.
const std::array<HelpPage, kHelpScreenCount>& helpPages();
const HelpPage& helpPageOf(HelpScreen screen);

// The line the tournament program adds to every page, and the box's last line.
inline constexpr std::string_view kHelpQuitLine = "F9 asks whether to quit the tournament.";
// The friendly match's line in its place: what the mode is, and what F9 does there.
inline constexpr std::string_view kFriendlyHelpLine = "A friendly, outside the career: F9 can end it.";
inline constexpr std::string_view kHelpFooter = "Press any key to go back.";

// Names the screen for the help while it is in scope; the screen named before comes back after.
class HelpScope {
 public:
  HelpScope(ScreenServices& s, HelpScreen screen) : s_(s), before_(s.helpScreen()) {
    s.setHelpScreen(static_cast<int>(screen));
  }
  ~HelpScope() { s_.setHelpScreen(before_); }
  HelpScope(const HelpScope&) = delete;
  HelpScope& operator=(const HelpScope&) = delete;

 private:
  ScreenServices& s_;
  int before_;
};

// Where the help box stands: text rows and columns, inclusive.
inline constexpr int kHelpTopRow = 5;
inline constexpr int kHelpBottomRow = 20;
inline constexpr int kHelpLeftColumn = 12;
inline constexpr int kHelpRightColumn = 69;

// F1 shows the help of the screen named at that moment, from every screen of the program; the
// tournament program's pages add the F9 line.
void installHelpKey(ScreenServices& s, bool withQuitLine);
// The same with a line of the program's own under every page (none when empty).
void installHelpKey(ScreenServices& s, std::string_view programLine);

// The help box of a screen over the page, until any key; then the page as it was.
void showHelp(ScreenServices& s, HelpScreen screen, bool withQuitLine);
void showHelp(ScreenServices& s, HelpScreen screen, std::string_view programLine);

}  // namespace kav
