/*
 * Reads the text and colours a page shows, for checks in tests. Rows and columns count from 1 here
 * and are turned into indexes from 0; none of these functions checks the range itself.
 */
#include "tests/support/page_text.h"

#include "common/screen/screen_dump.h"

namespace kav::test {

std::string screenText(const ScreenServices& s) {
  const ScreenText text = readScreenText(s.page());
  std::string out;
  for (const auto& line : text.lines) out += line + "\n";
  return out;
}

std::string screenLine(const ScreenServices& s, int row) {
  return readScreenText(s.page()).lines[static_cast<std::size_t>(row - 1)];
}

std::string colourLine(const ScreenServices& s, int row) {
  return readScreenText(s.page()).colours[static_cast<std::size_t>(row - 1)];
}

std::string textAt(const ScreenServices& s, int row, int column, std::size_t length) {
  // substr gives a shorter text when the row ends early, and throws when the column lies beyond
  // its end.
  return screenLine(s, row).substr(static_cast<std::size_t>(column - 1), length);
}

char colourAt(const ScreenServices& s, int row, int column) {
  return colourLine(s, row)[static_cast<std::size_t>(column - 1)];
}

const TextCell& cellAt(const ScreenServices& s, int row, int column) {
  // Cells are stored row after row: row 2, column 3 is index kTextCols + 2.
  return s.page().cells[static_cast<std::size_t>((row - 1) * kTextCols + column - 1)];
}

std::string rawRow(const ScreenServices& s, int row) {
  std::string out;
  for (int c = 1; c <= kTextCols; ++c) out += static_cast<char>(cellAt(s, row, c).ch);
  return out;
}

int countColour(const Page& page, int colour) {
  int n = 0;
  // The comparison counts as 1 or 0.
  for (auto v : page.pixels) n += v == colour;
  return n;
}

}  // namespace kav::test
