#pragma once
// The text the page of the screen services shows, read in-process: the whole screen, one row,
// a part of a row, the colours and the cells themselves; and the page's pixels of a colour.
#include <string>

#include "common/screen/screen_services.h"

namespace kav::test {

// The screen as text rows 1..25, each closed by a new line, for checks like
// `EXPECT_NE(screenText(s).find("..."), npos)`.
std::string screenText(const ScreenServices& s);

// The visible text of a row (1-based, UTF-8) and its colour letters.
std::string screenLine(const ScreenServices& s, int row);
std::string colourLine(const ScreenServices& s, int row);
// The `length` characters of a row from `column` on (both 1-based), as in screenLine.
std::string textAt(const ScreenServices& s, int row, int column, std::size_t length);

// The text colour of the cell at a row and column (1-based) as its hex digit, '.' for a cell
// without text.
char colourAt(const ScreenServices& s, int row, int column);

// The cell at a row and column (1-based).
const TextCell& cellAt(const ScreenServices& s, int row, int column);
// The characters of a text-mode row (1-based) in the game's codes, one per column.
std::string rawRow(const ScreenServices& s, int row);

// The number of the page's pixels in a colour.
int countColour(const Page& page, int colour);

}  // namespace kav::test
