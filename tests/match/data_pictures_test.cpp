// The pictures the data draws, as the game draws them: the grounds map of each tournament kind
// on the tournament menu's frame, and each field placing on the match screen's field. The golden
// images under tests/golden were looked at before they were kept.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "common/files/data_files.h"
#include "common/platform/headless_backend.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_services.h"
#include "match/field_picture.h"
#include "tests/support/golden.h"
#include "tournament/grounds_map.h"

namespace kav {
namespace {

class DataPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(loadMatchData(match, teams, KAV_SOURCE_DIR "/data/kavmatch.dat").ok());
    ASSERT_TRUE(loadMasterStats(KAV_SOURCE_DIR "/data/kav.dat", master, teams).ok());
    s.setScreenMode(ScreenMode::Graphics);
  }
  int at(int x, int y) const { return pixelAt(std::as_const(s).page(), x, y); }

  MatchData match;
  MasterStats master;
  Teams teams{};
  ScreenServices s{std::make_unique<HeadlessBackend>(), HarnessSettings{}};
};

class GroundsMapPicture : public DataPicturesTest, public ::testing::WithParamInterface<int> {};

TEST_P(GroundsMapPicture, MatchesItsGoldenImage) {
  const int kind = GetParam();
  drawMenuFrame(s);
  drawGroundsMap(s, match.groundsMaps[kind], master.venueNames[kind]);
  const GroundsMap& map = match.groundsMaps[kind];
  for (int v = 1; v <= kGroundCount; ++v) {
    // The marker's circle, dark grey, four pixels either side of its point.
    EXPECT_EQ(at(map.grounds[v].markerX - 4, map.grounds[v].markerY), 8) << "ground " << v;
    EXPECT_EQ(at(map.grounds[v].markerX + 4, map.grounds[v].markerY), 8) << "ground " << v;
  }
  EXPECT_TRUE(test::matchesGoldenImage(std::as_const(s).page(), "map_kind" + std::to_string(kind)));
}

TEST_F(DataPicturesTest, TheCurrentGroundIsLabelledInWhite) {
  const GroundsMap& map = match.groundsMaps[3];
  drawMenuFrame(s);
  drawGroundsMap(s, map, master.venueNames[3], 2);
  auto labelColours = [&](int v) {
    std::set<int> colours;
    int x0 = (map.grounds[v].labelColumn - 1) * kCellWidth;
    int y0 = (map.grounds[v].labelRow - 1) * kCellHeight;
    for (int y = y0; y < y0 + kCellHeight; ++y) {
      for (int x = x0; x < x0 + kCellWidth * static_cast<int>(master.venueNames[3][v].size()); ++x)
        colours.insert(at(x, y));
    }
    return colours;
  };
  EXPECT_EQ(labelColours(2), (std::set<int>{0, 15}));
  EXPECT_EQ(labelColours(1), (std::set<int>{0, 7}));
}

INSTANTIATE_TEST_SUITE_P(DataPictures, GroundsMapPicture, ::testing::Range(0, kVenueKindCount));

class FieldPlacingPicture : public DataPicturesTest, public ::testing::WithParamInterface<int> {};

TEST_P(FieldPlacingPicture, MatchesItsGoldenImage) {
  const int f = GetParam();
  const FieldPlacing& placing = match.fieldPlacings[f];
  drawFieldPlacing(s, placing);
  // Each figure's octagon has its top edge two pixels above its point, in the figure's colour.
  for (int i = 0; i < kFieldFigureCount; ++i) {
    int colour = i == 0 ? 8 : i == 1 ? 6 : i <= 10 ? 15 : 1;
    EXPECT_EQ(at(placing.positions[i].x, placing.positions[i].y - 2), colour) << "figure " << i;
    EXPECT_EQ(at(placing.positions[i].x, placing.positions[i].y), 2) << "figure " << i << " is not hollow";
  }
  EXPECT_EQ(at(407, 137), 15);  // the far crease
  EXPECT_EQ(at(407, 202), 15);  // the striker's crease
  EXPECT_TRUE(test::matchesGoldenImage(std::as_const(s).page(), "field_placing" + std::to_string(f)));
}

INSTANTIATE_TEST_SUITE_P(DataPictures, FieldPlacingPicture, ::testing::Range(0, kFieldPlacingCount));

TEST_F(DataPicturesTest, ABallFigureOffTheFieldIsNotDrawn) {
  EXPECT_FALSE(drawBallFigure(s, 179, 100, 15, false));
  EXPECT_FALSE(drawBallFigure(s, 300, 311, 15, false));
  EXPECT_TRUE(drawBallFigure(s, 180, 310, 15, true));
  EXPECT_EQ(at(180, 310), 15);  // filled
  EXPECT_EQ(at(300, 309), 0);
}

}  // namespace
}  // namespace kav
