// The measures of colour difference pinned to published values: the contrast ratios every
// contrast calculator gives and the L*a*b* of the sRGB primaries, so that a fault in a formula
// (a gamma left in, a channel weighed wrongly, the 0.05 left out, a white point missed) cannot
// pass by agreeing with itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "common/screen/colour_difference.h"

namespace kav {
namespace {

struct KnownRatio {
  std::uint32_t a;
  std::uint32_t b;
  double ratio;  // as the calculators round it, to two places
};

void PrintTo(const KnownRatio& k, std::ostream* out) {
  *out << std::hex << std::setfill('0') << "#" << std::setw(6) << k.a << " on #" << std::setw(6) << k.b;
}

class ContrastRatio : public testing::TestWithParam<KnownRatio> {};

TEST_P(ContrastRatio, IsTheKnownValueEitherWayRound) {
  const KnownRatio& k = GetParam();
  EXPECT_NEAR(contrastRatio(k.a, k.b), k.ratio, 0.005);
  EXPECT_DOUBLE_EQ(contrastRatio(k.b, k.a), contrastRatio(k.a, k.b));
}

INSTANTIATE_TEST_SUITE_P(Known, ContrastRatio,
                         testing::Values(KnownRatio{0xFFFFFF, 0x000000, 21.0}, KnownRatio{0x123456, 0x123456, 1.0},
                                         KnownRatio{0x767676, 0xFFFFFF, 4.54}, KnownRatio{0x777777, 0xFFFFFF, 4.48},
                                         KnownRatio{0x808080, 0x000000, 5.32}, KnownRatio{0xFF0000, 0xFFFFFF, 4.00},
                                         KnownRatio{0x0000FF, 0xFFFFFF, 8.59}, KnownRatio{0x00FF00, 0x000000, 15.30}));

TEST(RelativeLuminance, WeighsEachChannelAsTheEyeDoes) {
  EXPECT_DOUBLE_EQ(relativeLuminance(0x000000), 0.0);
  EXPECT_NEAR(relativeLuminance(0xFFFFFF), 1.0, 1e-12);
  EXPECT_NEAR(relativeLuminance(0xFF0000), 0.2126, 1e-12);
  EXPECT_NEAR(relativeLuminance(0x00FF00), 0.7152, 1e-12);
  EXPECT_NEAR(relativeLuminance(0x0000FF), 0.0722, 1e-12);
  // Mid grey is far darker than half: the gamma is undone.
  EXPECT_NEAR(relativeLuminance(0x808080), 0.2159, 0.0001);
}

struct KnownLab {
  std::uint32_t rgb;
  double l, a, b;
};

TEST(Lab, OfTheNamedColoursIsThePublishedOne) {
  for (const KnownLab& k : {KnownLab{0xFF0000, 53.24, 80.09, 67.20}, KnownLab{0x00FF00, 87.73, -86.18, 83.18},
                            KnownLab{0x0000FF, 32.30, 79.19, -107.86}, KnownLab{0xFFFFFF, 100.0, 0.0, 0.0},
                            KnownLab{0x000000, 0.0, 0.0, 0.0}, KnownLab{0x808080, 53.59, 0.0, 0.0}}) {
    const auto lab = labOf(k.rgb);
    EXPECT_NEAR(lab[0], k.l, 0.01) << std::hex << k.rgb;
    EXPECT_NEAR(lab[1], k.a, 0.01) << std::hex << k.rgb;
    EXPECT_NEAR(lab[2], k.b, 0.01) << std::hex << k.rgb;
  }
  // The distance is taken in all three: red to green is the straight line between them.
  EXPECT_NEAR(deltaE76(0xFF0000, 0x00FF00), 170.57, 0.02);
  EXPECT_NEAR(deltaE76(0xFFFFFF, 0x000000), 100.0, 0.01);
}

TEST(Distinguishable, TakesEitherALightnessOrAHueDifference) {
  // White and yellow: as light as each other, far apart in hue.
  EXPECT_LT(contrastRatio(0xFFFFFF, 0xFFFF55), kDistinctLightness);
  EXPECT_TRUE(distinguishable(0xFFFFFF, 0xFFFF55));
  // Two greys: no hue, told apart by lightness alone.
  EXPECT_TRUE(distinguishable(0xFFFFFF, 0xC8C8C8));
  EXPECT_FALSE(distinguishable(0xFFFFFF, 0xE0E0E0));
  // Near-white tints of cyan and yellow pass for white, yellow's though 22 from it.
  EXPECT_FALSE(distinguishable(0xFFFFFF, 0xF2FFFF));
  EXPECT_NEAR(deltaE76(0xFFFFFF, 0xFFFFD4), 21.76, 0.01);
  EXPECT_FALSE(distinguishable(0xFFFFFF, 0xFFFFD4));
}

}  // namespace
}  // namespace kav
