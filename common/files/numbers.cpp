/*
 * Converts between reals, 16-bit integers and the texts the game prints. The integer conversions
 * round or floor first and then share one clamp, while wrapInt16 keeps the low 16 bits instead.
 * Printing takes two routes: formatNumber adds blanks to the digits of shortestReal, and
 * formatUsing splits a pattern into fields that renderField fills one by one. leadingNumber goes
 * the other way, from text to value. Nothing here keeps state between calls.
 */
#include "common/files/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kav {

double roundHalfEven(double value) {
  // NaN and the infinities have no fractional part to compare, so they pass through, and
  // clampToInt16 deals with them.
  if (!std::isfinite(value)) return value;
  double floorPart = std::floor(value);
  double diff = value - floorPart;
  if (diff > 0.5) return floorPart + 1.0;
  if (diff < 0.5) return floorPart;
  // An exact half goes to the even neighbour: -2.5 has floor -3, which is odd, so the result is
  // -2.
  return std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
}

namespace {
// The checks must precede the cast, because converting NaN or an out-of-range double to an integer
// is undefined. The cast itself truncates, so callers pass values already made whole.
Int16 clampToInt16(double value) {
  if (std::isnan(value)) return 0;
  if (value > 32767.0) return 32767;
  if (value < -32768.0) return -32768;
  return static_cast<Int16>(value);
}
}  // namespace

Int16 toInt16(double value) { return clampToInt16(roundHalfEven(value)); }

Int16 floorInt16(double value) { return clampToInt16(std::floor(value)); }

Int16 wrapInt16(long long value) {
  // Masking in unsigned arithmetic keeps the low 16 bits of negative values too: 40000 becomes
  // -25536.
  return static_cast<Int16>(static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}


std::string shortestReal(double value) {
  if (std::isnan(value)) return "0";
  float f = static_cast<float>(value);
  if (f == 0.0f) return "0";
  // The fewest significant digits (at most 7) that give back the same single-precision value.
  char buf[64];
  // If even seven digits do not give back the same float, the loop simply ends and the seven-digit
  // text stands.
  for (int precision = 1; precision <= 7; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(f));
    if (static_cast<float>(std::strtod(buf, nullptr)) == f) break;
  }
  std::string text = buf;
  bool negative = text[0] == '-';
  if (negative) text.erase(0, 1);
  // The text now has the form "1.225e+01": the digits before 'e' are collected without the point,
  // and the exponent says where the point goes back.
  std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  if (exponent >= 7 || exponent < -7) {
    // Too large or too small for seven places: mantissa and a signed two-digit exponent.
    out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    out += exp;
  } else if (exponent < 0) {
    // An exponent of -1 needs no zero after the point, and each step lower adds one: 0.05 has
    // exponent -2 and becomes ".05".
    out = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exponent + 1) {
    // All digits lie before the point, so zeros fill the missing places: 1500 has digits "15" and
    // exponent 3, giving two zeros.
    out = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
  } else {
    // The point falls inside the digits: "1225" with exponent 1 becomes "12.25".
    out = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
          digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return negative ? "-" + out : out;
}

std::string formatNumber(double value) {
  std::string digits = shortestReal(value);
  // The minus sign takes the place of the leading blank, so both signs use the same width.
  if (digits[0] == '-') return digits + " ";
  return " " + digits + " ";
}

namespace {

struct UsingField {
  int intDigits = 0;       // "#" positions before the point
  int fracDigits = 0;      // "#" positions after it
  bool hasPoint = false;
};

std::string renderField(const UsingField& field, double value) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%.*f", field.fracDigits, value);
  std::string text = buf;
  // A field without digit positions before the point prints no zero there.
  if (field.intDigits == 0) {
    // Left in place, this zero would make the text one character wider than the field, and 0.5 in
    // ".##" would come out as "%0.50" instead of ".50".
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  }
  // Only texts made up wholly of zeros lose the sign: -0.001 with two decimals prints "0.00",
  // while -0.01 keeps its minus. The second branch does the same where the zero before the point
  // is already gone.
  if (text == "-0" || (text.rfind("-0.", 0) == 0 && text.find_first_not_of("-0.") == std::string::npos)) {
    text.erase(0, 1);  // a value that rounds to zero has no sign
  } else if (text.rfind("-.", 0) == 0 && text.find_first_not_of("-.0") == std::string::npos) {
    text.erase(0, 1);
  }
  // A point with no digit positions behind it is still printed ("##." gives " 7.").
  if (field.hasPoint && field.fracDigits == 0) text += '.';
  int width = field.intDigits + field.fracDigits + (field.hasPoint ? 1 : 0);
  // The sign and the point count towards the width, so -12 does not fit "##" and prints as "%-12".
  if (static_cast<int>(text.size()) > width) return "%" + text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

std::string formatUsing(std::string_view pattern, const std::vector<double>& values) {
  std::string out;
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < pattern.size()) {
    // A point opens a field only when a "#" follows it; any other point is copied as plain text.
    bool startsField = pattern[i] == '#' ||
                       (pattern[i] == '.' && i + 1 < pattern.size() && pattern[i + 1] == '#');
    if (!startsField) {
      out += pattern[i++];
      continue;
    }
    UsingField field;
    while (i < pattern.size() && pattern[i] == '#') { ++field.intDigits; ++i; }
    if (i < pattern.size() && pattern[i] == '.') {
      field.hasPoint = true;
      ++i;
      while (i < pattern.size() && pattern[i] == '#') { ++field.fracDigits; ++i; }
    }
    // Fields beyond the last value print zero, and surplus values are ignored.
    double value = next < values.size() ? values[next] : 0.0;
    ++next;
    out += renderField(field, value);
  }
  return out;
}

// Reading stops at the first character that does not fit, so trailing words do no harm, and a
// start beyond the end of the text gives 0.
double leadingNumber(const std::string& text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    // Each decimal digit weighs a tenth of the one before: ".25" adds 2 x 0.1 and 5 x 0.01.
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, scale /= 10) {
      value += (text[i] - '0') * scale;
    }
  }
  return negative ? -value : value;
}

}  // namespace kav
