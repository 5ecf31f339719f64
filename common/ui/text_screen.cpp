// Text at a place on the grid, team names, and the opening of a titled text screen.
#include "common/ui/text_screen.h"

namespace kav {

namespace {
// teamNameOf returns a reference, so the empty name has to be an object that outlives the call.
const std::string kNoName;
}

void printAt(ScreenServices& s, std::optional<int> row, int column, std::optional<int> colour,
             std::string_view text, bool endLine) {
  s.locate(row, column);
  // This tests whether a colour was given, not its value, so colour 0 is still set.
  if (colour) s.setColor(*colour);
  s.printText(text, endLine);
}

void printAt(ScreenServices& s, std::optional<int> row, int column, std::string_view text, bool endLine) {
  printAt(s, row, column, std::nullopt, text, endLine);
}

void printIn(ScreenServices& s, int colour, std::string_view text, bool endLine) {
  s.setColor(colour);
  s.printText(text, endLine);
}

const std::string& teamNameOf(const Teams& teams, int team) {
  // The range test comes first, so teams is never indexed with a value isTeamIndex rejects.
  return isTeamIndex(team) ? teams[team].teamName : kNoName;
}

void openTitledTextScreen(ScreenServices& s, ScreenColours screen, int titleColumn, std::string_view title,
                          bool endLine) {
  s.setScreenMode(ScreenMode::Text);
  // Set before the clear, which fills the screen with these colours.
  s.setColor(screen.foreground, screen.background);
  s.clearScreen();
  // Set only after the clear, so the red lies behind the title and not the whole screen.
  s.setColor(kWhite, kRed);
  s.locate(2, titleColumn);
  s.printText(title, endLine);
}

}  // namespace kav
