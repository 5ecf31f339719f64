// Box-drawing characters from UTF-8 into the game's character codes.
#include "career_menu/box_text.h"

#include <array>
#include <utility>

#include "common/screen_types.h"

namespace kav {

namespace {

// The UTF-8 spelling of each box-drawing character and its game code.
const std::array<std::pair<std::string_view, char>, 11> kBoxCharacters = {{
    {"─", box::kHorizontal},
    {"│", box::kVertical},
    {"┌", box::kTopLeft},
    {"┐", box::kTopRight},
    {"└", box::kBottomLeft},
    {"┘", box::kBottomRight},
    {"├", box::kTeeRight},
    {"┤", box::kTeeLeft},
    {"┬", box::kTeeDown},
    {"┴", box::kTeeUp},
    {"┼", box::kCross},
}};

}  // namespace

std::string boxText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    bool matched = false;
    for (const auto& [spelling, code] : kBoxCharacters) {
      if (utf8.substr(i, spelling.size()) == spelling) {
        out += code;
        i += spelling.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += utf8[i++];
  }
  return out;
}

}  // namespace kav
