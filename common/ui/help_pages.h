#pragma once
// Help on F1: the keys of the screen in front of the player, shown in a box over the page until
// any key, after which the page is exactly as it was. The texts are one table keyed by screen
// (help_pages.cpp); each screen that waits for keys names itself with a HelpScope while it
// waits. Nothing of this shows unless F1 is pressed.
#include <array>
#include <string_view>

#include "common/screen/screen_services.h"
#include "common/ui/key_table.h"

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
  TournamentQuit,
  Coach,
  CareerQuit,
  YearResults,
};
inline constexpr int kHelpScreenCount = 31;

inline constexpr std::size_t kHelpLineCount = 9;
// A screen's key table: its page's title and rows, one line of the help page each (unused rows
// stay empty).
struct HelpPage {
  HelpScreen screen;
  std::string_view title;
  std::array<KeyRow, kHelpLineCount> rows;
};

// The help of every screen, one page each, in the order of HelpScreen.
const std::array<HelpPage, kHelpScreenCount>& helpPages();
const HelpPage& helpPageOf(HelpScreen screen);

// The line the tournament program adds to every page, and the box's last line.
inline constexpr std::string_view kHelpQuitLine = "F9 asks whether to quit the tournament.";
// The friendly match's line in its place: what the mode is, and what F9 does there.
inline constexpr std::string_view kFriendlyHelpLine = "A friendly, outside the career: F9 can end it.";
// The practice innings' line: what the mode is.
inline constexpr std::string_view kNetsHelpLine = "A practice innings with a coach: F9 can end it.";
inline constexpr std::string_view kHelpFooter = "Press any key to close this help.";

// The row of the screen's page that takes `key` (as the keyboard gives it, any case), or nothing
// (also for "", the look at an empty keyboard).
const KeyRow* keyRowOf(HelpScreen screen, std::string_view key);

// Waits, with the screen named for the help, for a key that a row of its page takes, and gives
// that row's action; every other key is ignored. Keys typed before the wait count. While it
// waits, a page that names Up and Down has them taken by the screen's own traps (its moves), and
// only then.
KeyAction readKeyOf(ScreenServices& s, HelpScreen screen);
// The same with the key that chose the row as the table names it (the digit of a bowler or a
// menu item, a letter in upper case).
struct KeyRead {
  KeyAction action = KeyAction::None;
  char key = 0;
};
KeyRead readKeyFrom(ScreenServices& s, HelpScreen screen);

// A typed answer at the screen: the prompt, then the line as the page's rows take its keys (the
// characters and Enter of the row that names them, Backspace where a row names it), up to
// `longest` characters; outer blanks are stripped (ScreenServices::readLine).
std::string readAnswer(ScreenServices& s, HelpScreen screen, std::string_view prompt, bool questionMark,
                       std::size_t longest);
// The row of the page whose key the whole answer is ("b" or "B" for B), or nothing.
const KeyRow* answerRowOf(HelpScreen screen, std::string_view answer);

// The words of the screen's prompt that ask for the action, from its row ("" for none): line
// `line` of them. A screen that prints its keys' words apart (each in its place and colour)
// names them by what they do, so that the keys themselves are written in the row alone.
std::string_view wordsOf(HelpScreen screen, KeyAction action, int line = 0);

// The words of the screen's prompt, from its rows in their order: line `line` of them (the
// rows' words run on until a '\n').
std::string promptOf(HelpScreen screen, int line = 0);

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
