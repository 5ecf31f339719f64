#include "match/rules/batting_order.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace kav {

double numericValueOfLine(std::string_view line) {
  // Only the leading number counts: blanks, a sign, digits and one point.
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  std::string number;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) number += line[i++];
  bool point = false;
  bool digits = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

int positionOfTypedValue(double value) {
  if (!(value > 0 && value < 12)) return 0;
  const int position = static_cast<int>(roundHalfEven(value));
  // 0.4 rounds to position 0 and 11.6 to 12: neither is a place to bat.
  return position >= 1 && position <= kElevenSize ? position : 0;
}

void shiftBattingOrder(std::array<Int16, kPlaces>& order, int position, int alreadyIn) {
  if (position < 1 || position > kElevenSize) return;
  // Exchanging the chosen entry with each place from alreadyIn + 1 up to the one before it
  // carries him up while the others keep their order one place lower.
  for (int b = alreadyIn + 1; b <= position - 1; ++b) {
    std::swap(order[position], order[b]);
  }
}

}  // namespace kav
