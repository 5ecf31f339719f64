// The game's number rules and printed number formats.
#include <gtest/gtest.h>

#include "common/files/numbers.h"

namespace {

// Checks rounding, 16-bit conversion, number printing, pattern output, clamping and number reading
// against fixed expected values. The table tests walk their rows in one loop and attach the row's
// input to a failure, so a mismatch names its case and the remaining rows still run. No state
// passes between the tests. Expected texts are compared exactly, so a lost sign place or trailing
// blank fails.
struct RoundCase {
  double value;
  double expected;
};

TEST(Numbers, RoundsHalvesToEven) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001 is no tie and gives
  // 3. For -0.4 a negative zero would pass too, because it compares equal to 0.
  const RoundCase cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
                             {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}, {-7.6, -8}};
  for (const auto& c : cases) EXPECT_EQ(kav::roundHalfEven(c.value), c.expected) << c.value;
}

TEST(Numbers, SixteenBitConversionsHoldTheRange) {
  EXPECT_EQ(kav::toInt16(40000.0), 32767);
  EXPECT_EQ(kav::toInt16(-40000.0), -32768);
  EXPECT_EQ(kav::toInt16(32766.5), 32766);
  EXPECT_EQ(kav::floorInt16(-0.5), -1);
  EXPECT_EQ(kav::floorInt16(2.99), 2);
  // Wrapping keeps the low 16 bits where toInt16 stops at the limits: 32768 - 65536 = -32768 and
  // 65537 - 65536 = 1.
  EXPECT_EQ(kav::wrapInt16(32768), -32768);
  EXPECT_EQ(kav::wrapInt16(65537), 1);
}

struct TextCase {
  double value;
  const char* expected;
};

TEST(Numbers, PrintNumberHasLeadingSignPlaceAndTrailingBlank) {
  // Whole values print plainly up to seven digits: 1234567 stays as it is, 10000000 has eight and
  // becomes 1E+07.
  const TextCase cases[] = {{5, " 5 "},       {-3, "-3 "},         {0.5, " .5 "},     {-0.25, "-.25 "},
                            {0, " 0 "},       {12.25, " 12.25 "},  {1.0f / 3, " .3333333 "},
                            {1234567, " 1234567 "}, {10000000, " 1E+07 "}, {32767, " 32767 "},
                            {87.5f, " 87.5 "}, {10, " 10 "}, {50, " 50 "}, {100, " 100 "},
                            {-20, "-20 "}, {1000000, " 1000000 "}, {0.001f, " .001 "},
                            {1.5e7f, " 1.5E+07 "}, {1e-8f, " 1E-08 "}, {120.5f, " 120.5 "}};
  for (const auto& c : cases) EXPECT_EQ(kav::formatNumber(c.value), c.expected) << c.value;
}

TEST(Numbers, ShortestRealKeepsSingleValueInAtMostSevenDigits) {
  EXPECT_EQ(kav::shortestReal(0.1f), ".1");
  EXPECT_EQ(kav::shortestReal(2.0f / 3), ".6666667");
  EXPECT_EQ(kav::shortestReal(123.456f), "123.456");
  EXPECT_EQ(kav::shortestReal(-1), "-1");
}

struct UsingCase {
  const char* pattern;
  std::vector<double> values;
  const char* expected;
};

TEST(Numbers, FormattedOutputFillsEachFieldInTurn) {
  // A minus sign takes one of the # places, so -12.34 fills ### with -12. A zero before the point
  // needs a place too: #.## gives 0.50, .## gives .50.
  const UsingCase cases[] = {
      {"###", {5}, "  5"},
      {"##.##", {3.14159}, " 3.14"},
      {"##.#", {2.25}, " 2.2"},          // binary 2.25 rounds as printed
      {"###.#", {-12.34}, "-12.3"},
      {"#.##", {0.5}, "0.50"},
      {".##", {0.5}, ".50"},
      {"##", {123}, "%123"},             // too wide: whole, behind %
      {"Runs ### Balls ###", {45, 60}, "Runs  45 Balls  60"},
      {"#/#", {3, 4}, "3/4"},
      {"##.#", {-0.01}, " 0.0"},         // rounds to zero without a sign
      {"##. ", {7}, " 7. "},             // a point with no digits behind it is printed
      {"#.", {3}, "3."},
      {"##.", {123}, "%123."},
  };
  for (const auto& c : cases) EXPECT_EQ(kav::formatUsing(c.pattern, c.values), c.expected) << c.pattern;
}

struct ClampCase {
  int value, low, high, expected;
};

TEST(Numbers, ClampValueLimitsTheValueToItsBounds) {
  const ClampCase cases[] = {{25, 1, 20, 20}, {0, 1, 20, 1},  {1, 1, 20, 1},    {20, 1, 20, 20},
                             {7, 1, 20, 7},   {-9, -3, 3, -3}, {32767, 1, 20, 20}, {-32768, 1, 20, 1}};
  for (const ClampCase& c : cases)
    EXPECT_EQ(kav::clampValue(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
}

struct LeadingCase {
  const char* text;
  std::size_t from;
  double expected;
};

// The number a record or high-score text starts with, read from a place in it: blanks before it,
// a sign, decimals, and no number at all. The best-bowling texts are read after their " for".
TEST(Numbers, LeadingNumberReadsTheNumberATextStartsWith) {
  // Offset 4 in " for 23 X" is the blank after "for", so reading starts at " 23 X". Offset 99 lies
  // past the end and must give 0.
  const LeadingCase cases[] = {
      {" 87 not out ", 0, 87},  {" 112 ", 0, 112},  {"", 0, 0},          {" for 23 X", 0, 0},
      {" for 23 X", 4, 23},     {" for 23 X", 99, 0}, {"-7", 0, -7},     {"+7", 0, 7},
      {" 12.5 runs", 0, 12.5},  {".5", 0, 0.5},     {"3.", 0, 3},       {"  - 4", 0, 0},
  };
  for (const LeadingCase& c : cases)
    EXPECT_DOUBLE_EQ(kav::leadingNumber(c.text, c.from), c.expected) << '"' << c.text << "\" from " << c.from;
}

}  // namespace
