#pragma once
// A text without the blanks at either end: the game's texts are padded for the screen (" WORLD
// CUP ", a dismissal's twelve blanks before "c &"), and the files that describe a match for
// other readers carry them without.
#include <string>

namespace kav {

inline std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace kav
