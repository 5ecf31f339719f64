// Texts against the room the screens give them.
#include "data/checker/checks.h"

namespace kav::datacheck {

void checkText(DataProblems& problems, const std::string& file, const std::string& where,
               std::string_view text, int room, std::string_view shownOn) {
  // Catches an empty text as well as one made of blanks, because neither has a character other
  // than a blank. Blanks count towards the length below, and a text of exactly `room` characters
  // fits.
  if (text.find_first_not_of(' ') == std::string_view::npos) {
    report(problems, file, where, "the text is empty");
  } else if (static_cast<int>(text.size()) > room) {
    report(problems, file, where,
           "\"" + std::string(text) + "\" is " + std::to_string(text.size()) + " characters, more than the " +
               std::to_string(room) + " that fit " + std::string(shownOn));
  }
}

}  // namespace kav::datacheck
