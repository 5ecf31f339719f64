/*
 * Splits a dump into text and colour rows, padding short input so that both lists hold 25 rows.
 */
#include "tests/support/dump_text.h"

#include <sstream>

namespace kav::test {

bool Dump::contains(const std::string& text) const {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

Dump parseDump(const std::string& text) {
  Dump d;
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i < 25 && std::getline(in, line); ++i) d.lines.push_back(line);
  // Takes the separating line, which would otherwise become colour row 1 and push out the last.
  std::getline(in, line);
  for (int i = 0; i < 25 && std::getline(in, line); ++i) d.colours.push_back(line);
  while (d.lines.size() < 25) d.lines.emplace_back(80, ' ');
  while (d.colours.size() < 25) d.colours.emplace_back(80, '.');
  return d;
}

}  // namespace kav::test
