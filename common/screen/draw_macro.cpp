// The line-art macro language: every picture of the game (trophy, balls, players, stumps,
// fielders, ground maps) is a short text of pen commands run on the graphics page.
//
// The pen (position to 1/256 of a pixel, colour, turn angle) belongs to the services and lasts
// across macros and other drawing calls, so a macro may start from an ellipse's centre or carry
// on where the previous macro stopped.
//
// Commands: U D L R E F G H n (moves, a negative n goes the other way), M x,y (relative when x is
// written with "+" or "-", absolute otherwise), prefixes B (move without drawing) and N (draw and
// come back), TA n (turn angle in degrees), A n (quarter turns), C n (pen colour), P p,b (fill).
// Any argument may be written "=value"; a substituted x of M is absolute whatever its sign.
// Blanks may stand anywhere, a missing number counts as 1, and anything else is skipped one
// character at a time, so no text can crash the interpreter or keep it from ending.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/screen/page_drawing.h"
#include "common/screen/screen_services.h"

namespace kav {

namespace {

// Numbers are saturated here and the pen is held inside a wide band round the page, so no text
// can overflow the pen's 1/256-pixel arithmetic.
constexpr std::int64_t kNumberLimit = 1'000'000;
constexpr std::int64_t kPenLimit256 = std::int64_t{1} << 30;  // about 4 million pixels
constexpr float kAspect = 187.0f / 256.0f;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

struct Argument {
  int value = 1;             // 1 when no digits were written
  bool sign = false;         // written with "+" or "-"
  bool substituted = false;  // written as "=value"
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class MacroReader {
 public:
  explicit MacroReader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return pos_ >= text_.size();
  }

  // The next command letter in upper case; the caller has checked atEnd.
  char takeLetter() { return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++]))); }

  // Takes the letter if it comes next (after blanks).
  bool takeIf(char upper) {
    skipBlanks();
    if (pos_ < text_.size() && std::toupper(static_cast<unsigned char>(text_[pos_])) == upper) {
      ++pos_;
      return true;
    }
    return false;
  }

  Argument number() {
    Argument arg;
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '=') {
      arg.substituted = true;
      ++pos_;
      skipBlanks();
    }
    bool negative = false;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
      arg.sign = true;
      negative = text_[pos_] == '-';
      ++pos_;
      skipBlanks();
    }
    std::int64_t magnitude = 0;
    bool digits = false;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      digits = true;
      magnitude = std::min(kNumberLimit, magnitude * 10 + (text_[pos_] - '0'));
      ++pos_;
    }
    if (!digits) magnitude = 1;
    arg.value = static_cast<int>(negative ? -magnitude : magnitude);
    return arg;
  }

  // The second argument of M and P, after its comma; missing (no comma) counts as 1.
  Argument secondNumber() {
    if (takeIf(',')) return number();
    return Argument{};
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::int32_t limitPen(std::int64_t v256) {
  if (v256 > kPenLimit256) v256 = kPenLimit256;
  if (v256 < -kPenLimit256) v256 = -kPenLimit256;
  return static_cast<std::int32_t>(v256);
}

bool isMoveLetter(char letter) {
  return letter == 'U' || letter == 'D' || letter == 'L' || letter == 'R' || letter == 'E' || letter == 'F' ||
         letter == 'G' || letter == 'H';
}

// The step of a move letter for n pixels.
void stepOf(char letter, int n, int& dx, int& dy) {
  dx = (letter == 'L' || letter == 'G' || letter == 'H') ? -n : (letter == 'R' || letter == 'E' || letter == 'F') ? n : 0;
  dy = (letter == 'U' || letter == 'E' || letter == 'H') ? -n : (letter == 'D' || letter == 'F' || letter == 'G') ? n : 0;
}

}  // namespace

void ScreenServices::drawMacro(std::string_view macro) {
  MacroReader in(macro);
  bool blind = false;     // B: the next move does not draw
  bool goBack = false;    // N: the pen returns after the next move

  // Moves the pen to (toX256, toY256), drawing from and to the whole-pixel parts unless blind.
  auto finishMove = [&](std::int64_t toX256, std::int64_t toY256) {
    PenState before = pen_;
    pen_.x256 = limitPen(toX256);
    pen_.y256 = limitPen(toY256);
    if (!blind) drawLineOnPage(page_, before.x(), before.y(), pen_.x(), pen_.y(), pen_.colour);
    if (goBack) {
      pen_.x256 = before.x256;
      pen_.y256 = before.y256;
    }
    blind = false;
    goBack = false;
  };

  // A relative step, turned counter-clockwise by the pen's angle as seen on a 4:3 screen (in
  // single precision, as every real of the game); the pen keeps the fractional part of the
  // turned step to 1/256 of a pixel, rounded to the nearest (halves to even).
  auto relativeMove = [&](int dx, int dy) {
    std::int64_t dx256 = std::int64_t{dx} * 256;
    std::int64_t dy256 = std::int64_t{dy} * 256;
    if (pen_.angle != 0) {
      float t = static_cast<float>(pen_.angle) * kRadiansPerDegree;
      float c = std::cos(t);
      float s = std::sin(t);
      auto fx = static_cast<float>(dx);
      auto fy = static_cast<float>(dy);
      float turnedX = fx * c + (fy / kAspect) * s;
      float turnedY = fy * c - kAspect * fx * s;
      dx256 = static_cast<std::int64_t>(std::nearbyint(turnedX * 256.0f));
      dy256 = static_cast<std::int64_t>(std::nearbyint(turnedY * 256.0f));
    }
    finishMove(pen_.x256 + dx256, pen_.y256 + dy256);
  };

  while (!in.atEnd()) {
    char letter = in.takeLetter();
    if (isMoveLetter(letter)) {
      int dx = 0;
      int dy = 0;
      stepOf(letter, in.number().value, dx, dy);
      relativeMove(dx, dy);
      continue;
    }
    switch (letter) {
      case 'B':
        blind = true;
        break;
      case 'N':
        goBack = true;
        break;
      case 'M': {
        Argument x = in.number();
        Argument y = in.secondNumber();
        if (x.sign && !x.substituted) {
          relativeMove(x.value, y.value);
        } else {
          // An absolute move is never turned and puts the pen in the middle of its pixel.
          finishMove(std::int64_t{x.value} * 256 + 128, std::int64_t{y.value} * 256 + 128);
        }
        break;
      }
      case 'T':
        if (in.takeIf('A')) {
          // -360 to 360 in the art; a negative angle counts from 360.
          int n = in.number().value % 360;
          pen_.angle = n < 0 ? n + 360 : n;
        }
        break;
      case 'A': {
        int quarters = in.number().value % 4;
        pen_.angle = (quarters < 0 ? quarters + 4 : quarters) * 90;
        break;
      }
      case 'C':
        pen_.colour = clampColour(in.number().value);
        break;
      case 'P': {
        int paint = in.number().value;
        int border = in.secondNumber().value;
        // The fill starts at the pen and leaves it where it is, fraction and all; it stays
        // inside the rectangle a picture has set for its fills, if any.
        if (std::optional<FillBounds> bounds = macroFillBounds())
          floodFillOnPage(page_, pen_.x(), pen_.y(), paint, border, *bounds);
        else
          floodFillOnPage(page_, pen_.x(), pen_.y(), paint, border);
        break;
      }
      default:
        break;  // not a command of the language: skipped
    }
  }
  markDirty();
}

}  // namespace kav
