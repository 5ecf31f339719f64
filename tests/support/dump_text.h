#pragma once
// A text dump as the harness writes it (NAME.txt: 25 rows of text, a blank line, 25 rows of
// colour letters), read back for the checks of a test.
#include <string>
#include <vector>

namespace kav::test {

struct Dump {
  std::vector<std::string> lines;    // 25 text lines (UTF-8)
  std::vector<std::string> colours;  // 25 colour lines
  // 1-based rows as on the screen.
  const std::string& line(int row) const { return lines.at(static_cast<std::size_t>(row - 1)); }
  const std::string& colour(int row) const { return colours.at(static_cast<std::size_t>(row - 1)); }
  bool contains(const std::string& text) const;
};

Dump parseDump(const std::string& text);

}  // namespace kav::test
