#pragma once
// Printing on the 80 x 25 text grid as every program's screens do it: a text at a row and column,
// in a colour or in the one already set; a team's name looked up safely; and the way the career
// screens and the launcher's team choice open in text mode with a title on row 2. Text that runs
// past column 80 goes on at the start of the next row, as the screen services print it; nothing
// here clips it.
#include <optional>
#include <string>
#include <string_view>

#include "common/files/game_records.h"
#include "common/screen/screen_services.h"

namespace kav {

// Moves to the row (when given; otherwise the cursor's row) and column, sets the foreground (when
// given; otherwise the colour already set is kept), prints the text and, with endLine, ends the
// line. The background is left as it is.
void printAt(ScreenServices& s, std::optional<int> row, int column, std::optional<int> colour,
             std::string_view text, bool endLine = false);
// The same in the colour already set.
void printAt(ScreenServices& s, std::optional<int> row, int column, std::string_view text, bool endLine = false);
// Sets the foreground and prints at the cursor.
void printIn(ScreenServices& s, int colour, std::string_view text, bool endLine = false);

// The team's name in the save set's team records, or "" for a value that is no team index (a
// place-holder or a damaged table entry prints as nothing).
const std::string& teamNameOf(const Teams& teams, int team);

// The colours a text screen is cleared in.
struct ScreenColours {
  int foreground = 7;
  int background = 0;
};

// Text mode, cleared in the screen's colours, then the title in 15 on 4 at row 2 from the given
// column (with endLine the cursor goes on to the start of row 3). The title's colours stay set;
// the screen sets its own for what follows.
void openTitledTextScreen(ScreenServices& s, ScreenColours screen, int titleColumn, std::string_view title,
                          bool endLine = false);

}  // namespace kav
