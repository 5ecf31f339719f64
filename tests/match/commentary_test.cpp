// The commentary line: which phrases each mode puts together for each direction and each draw
// (shown with phrases that name their own numbers), and every line the game's own phrases make,
// with its longest player name, fitting the commentary row and spaced as English.
#include "match/rules/commentary.h"

#include <gtest/gtest.h>

#include <string>

#include "common/files/data_files.h"

namespace kav {
namespace {

// Phrase n reads "<n>"; selection-table entry i is i mod 6, so each entry shows which it was.
MatchData numberedPhrases() {
  MatchData data;
  for (int n = 0; n < kPhraseCount; ++n) data.commentary[n] = "<" + std::to_string(n) + ">";
  for (int i = 0; i < kPhrasePairCount; ++i) data.phrasePairs[i] = static_cast<Int16>(i % 6);
  return data;
}

struct AssemblyCase {
  const char* occasion;
  CommentaryCall call;
  const char* expected;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const AssemblyCase& c, std::ostream* out) { *out << c.occasion; }

class Assembly : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(Assembly, TakesThePhrasesOfItsModeAndDirection) {
  EXPECT_EQ(assembleCommentary(numberedPhrases(), GetParam().call), GetParam().expected);
}

using M = CommentaryMode;

// Sectors are eighths of 6.28 from the right: 0.785 wide. Table entry s + 8k is (s + 8k) mod 6.
const AssemblyCase kAssemblyCases[] = {
    // A short shot (fewer than 9 steps): one of the three short strokes by the first draw.
    {"short, sector 0, off side", {M::FieldShot, "S", "", 0.1f, 3, 2, 0}, "S<12><17><25>"},
    {"short, second table row", {M::FieldShot, "S", "", 0.1f, 8, 0, 1}, "S<10><19><25>"},
    // A long shot (9 or more): the stroke of its sector.
    {"long, sector 2, in front", {M::FieldShot, "S", "", 2.0f, 9, 1, 0}, "S<2><19><24>"},
    {"long, sector 2, row 1", {M::FieldShot, "S", "", 2.0f, 15, 1, 1}, "S<2><21><24>"},
    {"long, sector 4, leg side behind", {M::FieldShot, "S", "", 3.5f, 12, 0, 1}, "S<4><17><23>"},
    {"long, sector 7", {M::FieldShot, "S", "", 6.27f, 20, 0, 0}, "S<7><18><25>"},
    // Where the ball went: off side below 1.2 and above 4.7, in front from 1.2 to 3.1.
    {"just below 1.2", {M::FieldShot, "S", "", 1.19f, 12, 0, 0}, "S<1><18><25>"},
    {"at 1.2", {M::FieldShot, "S", "", 1.2f, 12, 0, 0}, "S<1><18><24>"},
    {"at 3.1", {M::FieldShot, "S", "", 3.1f, 12, 0, 0}, "S<3><20><24>"},
    {"just above 3.1", {M::FieldShot, "S", "", 3.11f, 12, 0, 0}, "S<3><20><23>"},
    {"at 4.7", {M::FieldShot, "S", "", 4.7f, 12, 0, 0}, "S<5><22><23>"},
    {"above 4.7", {M::FieldShot, "S", "", 4.75f, 12, 0, 0}, "S<6><17><25>"},
    {"appeal, first ending", {M::AppealDenied, "S", "", 0, 0, 0, 0}, "<26><27>"},
    {"appeal, last ending", {M::AppealDenied, "S", "", 0, 0, 2, 0}, "<26><29>"},
    // Run-out calls and dropped catches name the position by direction index g: phrase 36 + g.
    {"close call, short, sector 0", {M::CloseRunOut, "S", "", 0.1f, 0, 0, 0}, "<30><32><37><33><35>"},
    {"close call, long, sector 3", {M::CloseRunOut, "S", "", 2.5f, 9, 0, 0}, "<30><32><48><33><35>"},
    {"miss, short, sector 7", {M::ThrowMisses, "S", "", 6.0f, 8, 0, 0}, "<31><32><44><34><35>"},
    {"miss, past a boundary's flight", {M::ThrowMisses, "S", "", 6.0f, 25, 0, 0}, "<31><32><52><34><35>"},
    {"dropped, long, sector 5", {M::DroppedCatch, "S", "F. Ielder", 4.2f, 10, 0, 0}, "<36><50> by F. Ielder"},
    // Sixes: 1 by default, 0 between 1.9 and 4, then 1 between 0.7 and 2.1, then 2 above 5 or below 0.8.
    {"six, leg side", {M::Six, "S", "", 3.0f, 15, 0, 0}, "S<14>"},
    {"six, 2.0: the later rule wins", {M::Six, "S", "", 2.0f, 15, 0, 0}, "S<15>"},
    {"six, 0.75: the last rule wins", {M::Six, "S", "", 0.75f, 15, 0, 0}, "S<16>"},
    {"six, 4.5: the default", {M::Six, "S", "", 4.5f, 15, 0, 0}, "S<15>"},
    {"six, 5.5", {M::Six, "S", "", 5.5f, 15, 0, 0}, "S<16>"},
    {"four byes", {M::FourByes, "S", "", 2.0f, 0, 0, 0}, "S<13>"},
};

std::string caseName(const ::testing::TestParamInfo<AssemblyCase>& info) {
  std::string name = info.param.occasion;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Commentary, Assembly, ::testing::ValuesIn(kAssemblyCases), caseName);

TEST(CommentaryTest, DirectionIndexCountsSectorsAndLongShots) {
  EXPECT_EQ(directionIndex(0, 0.0f), 1);
  EXPECT_EQ(directionIndex(8, 0.79f), 2);   // 8 steps is still short
  EXPECT_EQ(directionIndex(9, 0.79f), 10);  // 9 is long
  EXPECT_EQ(directionIndex(40, 6.279f), 16);
  EXPECT_EQ(shotSector(3.13f), 3);
  EXPECT_EQ(shotSector(3.15f), 4);
}

// ---- the game's own phrases ----

class GamePhrases : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(loadMatchData(match, teams, KAV_SOURCE_DIR "/data/kavmatch.dat").ok());
    for (const TeamRecord& team : teams) {
      for (int p = 1; p <= kElevenSize; ++p) {
        if (team.eleven[p].name.size() > longest.size()) longest = team.eleven[p].name;
      }
    }
  }
  // A line as the row shows it: from column 2, at most 78 characters, single blanks.
  void expectFits(const CommentaryCall& call) {
    std::string line = assembleCommentary(match, call);
    SCOPED_TRACE("mode " + std::to_string(static_cast<int>(call.mode)) + ": \"" + line + "\"");
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 78u);
    EXPECT_EQ(line.find("  "), std::string::npos);
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
  }
  MatchData match;
  Teams teams{};
  std::string longest;
};

TEST_F(GamePhrases, EveryModeAndDirectionFitsTheRow) {
  ASSERT_FALSE(longest.empty());
  for (int g = 1; g <= 16; ++g) {
    int sector = (g - 1) % 8;
    int flight = g > 8 ? 12 : 4;
    // Every band of the where-it-went and six rules inside the sector.
    for (float within : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
      Real angle = (static_cast<Real>(sector) + within) * 6.28f / 8;
      ASSERT_EQ(directionIndex(flight, angle), g);
      for (int choice = 0; choice < 3; ++choice) {
        for (int row = 0; row < 2; ++row)
          expectFits({M::FieldShot, longest, longest, angle, flight, choice, row});
      }
      expectFits({M::CloseRunOut, longest, longest, angle, flight, 0, 0});
      expectFits({M::ThrowMisses, longest, longest, angle, flight, 0, 0});
      expectFits({M::DroppedCatch, longest, longest, angle, flight, 0, 0});
      expectFits({M::Six, longest, longest, angle, 15, 0, 0});
    }
  }
  for (int choice = 0; choice < 3; ++choice) expectFits({M::AppealDenied, longest, longest, 0, 0, choice, 0});
  expectFits({M::FourByes, longest, longest, 0, 0, 0, 0});
}

}  // namespace
}  // namespace kav
