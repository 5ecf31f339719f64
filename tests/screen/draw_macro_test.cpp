// The line-art macros: moves and their end pixels, the blind and return prefixes, the turn
// angle with its aspect and 1/256-pixel fraction, colours, fills, substituted values, blanks
// and missing numbers, and texts that are not macros at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_services.h"
#include "tests/support/golden.h"

namespace kav {
namespace {

class MacroPage : public ::testing::Test {
 protected:
  void SetUp() override { s.setScreenMode(ScreenMode::Graphics); }

  int at(int x, int y) const { return pixelAt(std::as_const(s).page(), x, y); }
  int count(int colour) const {
    int n = 0;
    for (std::uint8_t p : std::as_const(s).page().pixels) n += p == colour;
    return n;
  }
  std::pair<int, int> penAt() { return {s.pen().x(), s.pen().y()}; }

  ScreenServices s{std::make_unique<HeadlessBackend>(), HarnessSettings{}};
};

struct MoveCase {
  const char* macro;  // run after "BM100,100 C4"
  int endX, endY;
};
std::ostream& operator<<(std::ostream& out, const MoveCase& c) { return out << c.macro; }

class Moves : public MacroPage, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, DrawAStraightLineWithBothEndPixelsAndLeaveThePenAtTheEnd) {
  const MoveCase& c = GetParam();
  s.drawMacro("BM100,100 C4");
  s.drawMacro(c.macro);
  EXPECT_EQ(penAt(), std::make_pair(c.endX, c.endY));
  EXPECT_EQ(at(100, 100), 4);
  EXPECT_EQ(at(c.endX, c.endY), 4);
  int length = std::max(std::abs(c.endX - 100), std::abs(c.endY - 100));
  EXPECT_EQ(count(4), length + 1);  // one pixel per step of the longer side, nothing else
}

INSTANTIATE_TEST_SUITE_P(
    MacroMoves, Moves,
    ::testing::Values(MoveCase{"U5", 100, 95}, MoveCase{"D5", 100, 105}, MoveCase{"L5", 95, 100},
                      MoveCase{"R5", 105, 100}, MoveCase{"E5", 105, 95}, MoveCase{"F5", 105, 105},
                      MoveCase{"G5", 95, 105}, MoveCase{"H5", 95, 95}, MoveCase{"U-5", 100, 105},
                      MoveCase{"R-3", 97, 100}, MoveCase{"H-4", 104, 104}, MoveCase{"M+5,-3", 105, 97},
                      MoveCase{"M-5,3", 95, 103}, MoveCase{"M5,3", 5, 3}, MoveCase{"M130,100", 130, 100},
                      MoveCase{"U=-12", 100, 112}, MoveCase{"D=-12", 100, 88}, MoveCase{"M=130,=90", 130, 90},
                      MoveCase{"R", 101, 100}, MoveCase{"U 7", 100, 93}, MoveCase{"r 7", 107, 100}));

struct PenCase {
  const char* macro;
  int x, y;
};
std::ostream& operator<<(std::ostream& out, const PenCase& c) { return out << c.macro; }

class BlindMoves : public MacroPage, public ::testing::WithParamInterface<PenCase> {};

TEST_P(BlindMoves, MoveThePenWithoutDrawing) {
  const PenCase& c = GetParam();
  s.drawMacro("BM50,60 C4");
  s.drawMacro(c.macro);
  EXPECT_EQ(penAt(), std::make_pair(c.x, c.y));
  EXPECT_EQ(count(0), kPageWidth * kPageHeight);
}

INSTANTIATE_TEST_SUITE_P(MacroBlindMoves, BlindMoves,
                         ::testing::Values(PenCase{"BU5", 50, 55}, PenCase{"BF7", 57, 67}, PenCase{"BM+3,-3", 53, 57},
                                           PenCase{"BM10,20", 10, 20}, PenCase{"B M 10 , 20", 10, 20},
                                           PenCase{"BM=4,=9", 4, 9}, PenCase{"TA90 BR10", 50, 53},
                                           PenCase{"BR5 BD5 BL5 BU5", 50, 60}));

// Where a macro leaves the pen, from the centre of the screen after a change of mode.
class PenPositions : public MacroPage, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenPositions, FollowTheMovesOfTheMacro) {
  const PenCase& c = GetParam();
  s.drawMacro(c.macro);
  EXPECT_EQ(penAt(), std::make_pair(c.x, c.y)) << c.macro;
}

INSTANTIATE_TEST_SUITE_P(
    MacroPenPositions, PenPositions,
    ::testing::Values(
        // A substituted x is absolute whatever its sign; a written sign makes the move relative.
        PenCase{"BM=-5,=7", -5, 7}, PenCase{"BM=40,=50 BM-1,-2", 39, 48}, PenCase{"BM320,192", 320, 192},
        PenCase{"BM=12,=-3", 12, -3}, PenCase{"BM+0,+0", 320, 175},
        // TA90 turns R into an upward move shortened by the aspect 187/256 (7.3 pixels) and U
        // into a leftward one lengthened by it (13.7 pixels).
        PenCase{"TA90 R10", 320, 168}, PenCase{"TA90 U10", 306, 175}, PenCase{"TA180 R10", 310, 175},
        PenCase{"TA-90 R10", 320, 182}, PenCase{"TA270 R10", 320, 182}, PenCase{"TA360 R10", 330, 175},
        PenCase{"A1 R10", 320, 168}, PenCase{"TA90 A0 R10", 330, 175}, PenCase{"TA 90 R10", 320, 168},
        PenCase{"TA90 M+10,+0", 320, 168},
        // Absolute moves are never turned.
        PenCase{"TA349 BM100,100", 100, 100},
        // Eight turned steps of 187/256 pixel each: 5.84 pixels in all, kept to 1/256 (rounding
        // each step to a whole pixel would give 8, dropping the fraction 0).
        PenCase{"TA90 R1 R1 R1 R1 R1 R1 R1 R1", 320, 169},
        // N draws and comes back.
        PenCase{"NR5 D5", 320, 180}, PenCase{"NBR5", 320, 175}));

TEST_F(MacroPage, AnAbsoluteMoveSetsTheFractionToAHalfAndAFillKeepsIt) {
  s.drawMacro("TA90 R1");
  EXPECT_EQ(s.pen().y256, 175 * 256 + 128 - 187);
  s.drawMacro("P4,8");
  EXPECT_EQ(s.pen().y256, 175 * 256 + 128 - 187);  // the pen does not move, fraction and all
  EXPECT_EQ(s.pen().x256, 320 * 256 + 128);
  s.drawMacro("R1 BM20,30");
  EXPECT_EQ(s.pen().x256, 20 * 256 + 128);
  EXPECT_EQ(s.pen().y256, 30 * 256 + 128);
}

TEST_F(MacroPage, TheTurnAngleLastsIntoTheNextMacrosUntilOneSetsTA0) {
  s.drawMacro("C4 BM95,91 TA349");
  // At 349 degrees U40 becomes (+10.45, -39.27): from (100.5, 100.5) to (110.95, 61.24).
  s.drawMacro("BM100,100 U40");
  EXPECT_EQ(penAt(), std::make_pair(110, 61));
  s.drawMacro("BM100,100 U40");
  EXPECT_EQ(penAt(), std::make_pair(110, 61));
  s.drawMacro("TA0");
  s.drawMacro("BM100,100 U40");
  EXPECT_EQ(penAt(), std::make_pair(100, 60));
}

TEST_F(MacroPage, ColoursAboveFifteenCountAsFifteenAndThePenStartsInTheForeground) {
  s.drawMacro("BM10,10 R2");
  EXPECT_EQ(at(11, 10), s.foreground());
  s.drawMacro("C20 BM10,20 R2");
  EXPECT_EQ(at(11, 20), 15);
  s.drawMacro("C=4 BM10,30 R2");
  EXPECT_EQ(at(11, 30), 4);
  s.drawMacro("C 6 BM10,40 R2");
  EXPECT_EQ(at(11, 40), 6);
}

struct FillCase {
  const char* macro;  // run with the pen on the top-left corner of a colour-8 box
  int paint;
  int painted;
};
std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.macro; }

class Fills : public MacroPage, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fills, PaintTheRegionAroundThePenUpToTheBorder) {
  const FillCase& c = GetParam();
  s.drawMacro("C8 BM10,10 R20 D20 L20 U20");
  ASSERT_EQ(count(8), 80);
  s.drawMacro(c.macro);
  EXPECT_EQ(count(c.paint), c.painted);
  EXPECT_EQ(count(8), 80);  // the border itself is never painted
}

INSTANTIATE_TEST_SUITE_P(MacroFills, Fills,
                         ::testing::Values(FillCase{"P4,8", 4, 0},  // on a border pixel: nothing
                                           FillCase{"BF5 P4,8", 4, 19 * 19}, FillCase{"BF5 P16,8", 15, 19 * 19},
                                           FillCase{"BF5 P=4,=8", 4, 19 * 19}, FillCase{"BF5 P 4 , 8", 4, 19 * 19},
                                           FillCase{"BM0,0 P4,8", 4, kPageWidth * kPageHeight - 80 - 19 * 19}));

// A box with a gap in its top side: unbounded, its fill runs out over the whole page; held to
// a rectangle, it stops at the rectangle's edges, and a start outside the rectangle paints
// nothing. The rectangle lasts as long as its scope, and an inner one gives way to the outer.
TEST_F(MacroPage, FillsHeldToARectangleStopAtItsEdges) {
  const char* leakyBox = "C8 BM10,10 R8 BR2 R10 D20 L20 U20";  // the pixel (19, 10) is open
  struct Case {
    const char* name;
    std::optional<FillBounds> bounds;
    const char* fill;
    int painted;
  };
  const Case cases[] = {
      {"no bounds", std::nullopt, "BM20,20 P4,8", kPageWidth * kPageHeight - 79},
      {"the box itself", FillBounds{10, 10, 30, 30}, "BM20,20 P4,8", 19 * 19 + 1},
      {"a tighter box", FillBounds{15, 15, 25, 25}, "BM20,20 P4,8", 11 * 11},
      {"start outside", FillBounds{15, 15, 25, 25}, "BM40,40 P4,8", 0},
  };
  for (const Case& c : cases) {
    s.setScreenMode(ScreenMode::Graphics);
    s.drawMacro(leakyBox);
    ASSERT_EQ(count(8), 79) << c.name;
    {
      std::optional<MacroFillBounds> scope;
      if (c.bounds) scope.emplace(*c.bounds);
      s.drawMacro(c.fill);
    }
    EXPECT_EQ(count(4), c.painted) << c.name;
  }
  EXPECT_FALSE(macroFillBounds().has_value());
  {
    MacroFillBounds outer(FillBounds{1, 2, 3, 4});
    { MacroFillBounds inner(FillBounds{5, 6, 7, 8}); EXPECT_EQ(macroFillBounds()->left, 5); }
    EXPECT_EQ(macroFillBounds()->left, 1);
  }
  EXPECT_FALSE(macroFillBounds().has_value());
}

TEST_F(MacroPage, AMacroAfterAnArcStartsFromItsCentre) {
  // The inner wall of the title trophy, then the start of its first macro.
  s.drawEllipse(325, 132, 45, 8, 3.14, 6.28, 1.5);
  ASSERT_EQ(at(365, 132), 0);
  s.drawMacro("C8 BR40 L10");
  EXPECT_EQ(penAt(), std::make_pair(355, 132));
  for (int x = 355; x <= 365; ++x) EXPECT_EQ(at(x, 132), 8) << x;
  EXPECT_EQ(at(366, 132), 0);
}

TEST_F(MacroPage, TheTitleBallIsAFilledOctagonCentredOnTheSubstitutedPoint) {
  const std::vector<std::pair<int, int>> centres = {{321, 175}, {630, 175}, {10, 340}, {500, 20}};
  for (auto [x, y] : centres) {
    s.drawMacro("C4 BM=" + std::to_string(x) + ",=" + std::to_string(y) +
                " BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2 P4,4");
    EXPECT_EQ(penAt(), std::make_pair(x, y));
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        bool inside = std::abs(dx) <= 2 && std::abs(dy) <= 2 && !(std::abs(dx) == 2 && std::abs(dy) == 2);
        EXPECT_EQ(at(x + dx, y + dy), inside ? 4 : 0) << "ball at " << x << "," << y << " offset " << dx << "," << dy;
      }
    }
  }
  EXPECT_EQ(count(4), 21 * static_cast<int>(centres.size()));
}

TEST_F(MacroPage, UnknownCommandsAreSkipped) {
  s.drawMacro("BM10,10 C4 Q X5 S4 ;Z ! T7 R3");
  EXPECT_EQ(penAt(), std::make_pair(13, 10));
  EXPECT_EQ(count(4), 4);
}

TEST_F(MacroPage, RandomTextsNeverStopTheInterpreter) {
  std::mt19937 rng(20240611);
  const std::string alphabet = "UDLREFGHMBNTACPudlrefghmbntacp0123456789+-=, ;XS";
  auto randomText = [&](bool anyByte) {
    std::string text;
    std::size_t length = rng() % 80;
    for (std::size_t i = 0; i < length; ++i)
      text += anyByte ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    return text;
  };
  const std::vector<std::string> nasty = {
      "", "=", "B", "N", "M", "M,", "M+", "M=", "P", "P,", "TA", "T", "TA-", "U99999999999999999999",
      "TA-99999999999 R5", "C-99999999999", "P99,-99", "M=-99999999999,=99999999999 R1",
      std::string(1000, 'B') + "R", std::string("U\0D\0", 4)};
  std::int64_t bound = (std::int64_t{1} << 30);
  auto penSane = [&] {
    return s.pen().x256 >= -bound && s.pen().x256 <= bound && s.pen().y256 >= -bound && s.pen().y256 <= bound &&
           s.pen().angle >= 0 && s.pen().angle < 360 && s.pen().colour >= 0 && s.pen().colour <= 15;
  };
  for (const std::string& text : nasty) {
    s.drawMacro(text);
    ASSERT_TRUE(penSane()) << text;
  }
  std::string far;
  for (int i = 0; i < 3000; ++i) far += "BM+999999,-999999 ";
  s.drawMacro(far);
  ASSERT_TRUE(penSane());
  for (int i = 0; i < 4000; ++i) {
    if (i % 500 == 0) s.drawMacro("BM320,175");  // back on the page now and then
    std::string text = randomText(i % 2 == 1);
    s.drawMacro(text);
    ASSERT_TRUE(penSane()) << "after text " << i;
  }
  for (std::uint8_t p : std::as_const(s).page().pixels) ASSERT_LE(p, 15);
}

// Golden pictures: a fan of turned flags with a polygon of small turned steps, and bars and
// balls placed by substituted values (negative heights drawing downwards).
TEST_F(MacroPage, TurnedFlagsAndPolygonMatchTheGoldenImage) {
  for (int i = 0; i < 12; ++i) {
    int colour = 1 + i;
    std::string c = std::to_string(colour);
    s.drawMacro("TA" + std::to_string(i * 30) + " BM320,175 C" + c + " U110 R30 D15 L30 BR4 BD-3 P" + c + "," + c);
  }
  s.drawMacro("TA0 C14 BM60,130");
  for (int i = 0; i < 36; ++i) s.drawMacro("TA" + std::to_string(i * 10) + " R9");
  s.drawMacro("TA0 C15 BM300,345");
  for (int i = 0; i < 10; ++i) s.drawMacro("TA349 U20 TA115 U20");
  s.drawMacro("TA0");
  EXPECT_TRUE(test::matchesGoldenImage(std::as_const(s).page(), "macro_rotation"));
}

TEST_F(MacroPage, SubstitutedBarsAndBallsMatchTheGoldenImage) {
  s.setColor(std::nullopt, 1);
  s.drawMacro("C15 BM20,175 R600");
  for (int i = 0; i <= 16; ++i) {
    int h = (i - 8) * 10;
    std::string n = std::to_string(h);
    std::string x = std::to_string(30 + i * 35);
    std::string colour = std::to_string(2 + i % 13);
    s.drawMacro("C=" + colour + " BM=" + x + ",=175 U=" + n + " R20 D=" + n + " L20");
    if (h != 0) s.drawMacro("BM=" + x + ",=175 BM+10," + (h > 0 ? "-1" : "+1") + " P=" + colour + ",=" + colour);
  }
  for (int i = 0; i < 24; ++i) {
    double a = i * 0.26;
    int x = static_cast<int>(std::nearbyint(300 * std::cos(a) + 320));
    int y = static_cast<int>(std::nearbyint(140 * std::sin(a) + 175));
    s.drawMacro("C4 BM=" + std::to_string(x) + ",=" + std::to_string(y) +
                " BM-1,-2 R2 M+1,+1 D2 M-1,+1 L2 M-1,-1 U2 M+1,-1 BM+1,+2 P4,4");
  }
  EXPECT_TRUE(test::matchesGoldenImage(std::as_const(s).page(), "macro_substitution"));
}

}  // namespace
}  // namespace kav
