#pragma once
// Texts of the frames and rules on the career screens: written with box-drawing characters in
// UTF-8 here, printed in the game's own character codes.
#include <string>
#include <string_view>

namespace kav {

// The text with every box-drawing character (─ │ ┌ ┐ └ ┘ ├ ┤ ┬ ┴ ┼) turned into its game code;
// other characters are kept as they are.
std::string boxText(std::string_view utf8);

}  // namespace kav
