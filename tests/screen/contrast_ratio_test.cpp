// The contrast measure pinned to the ratios every published contrast calculator gives, so that a
// fault in the formula (a gamma left in, a channel weighed wrongly, the 0.05 left out) cannot
// pass by agreeing with itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "common/screen/readable_palette.h"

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

}  // namespace
}  // namespace kav
