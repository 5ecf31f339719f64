// The bowling rows of the scorebook: a row for every bowler who has a spell in the innings, a
// bowler in his first over included even before its first ball, and none for the bowlers of the
// card who never came on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "match/rules/match_record.h"
#include "scorebook/scorebook_csv.h"

namespace kav {
namespace {

struct SpellCase {
  const char* name;
  BowlingLine line;
  bool hasRow;
};

void PrintTo(const SpellCase& c, std::ostream* out) { *out << c.name; }

class BowlingSpell : public testing::TestWithParam<SpellCase> {};

TEST_P(BowlingSpell, GivesARowOnlyToABowlerWhoCameOn) {
  const SpellCase& c = GetParam();
  MatchRecord record;
  record.inningsCount = 1;
  record.innings[0].fieldingTeamName = "Zimbabwe";
  // A bowler of the card who never came on beside the one of the case.
  record.innings[0].bowling[0] = BowlingLine{1, "N. Okafor", 12, 9, 0, 0, 0, 0, 0, false};
  record.innings[0].bowling[1] = c.line;
  const std::string rows = bowlingRows(record, 7);
  EXPECT_EQ(rows.find("N. Okafor"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("\"T. Mbeki-Hale\"") != std::string::npos, c.hasRow) << rows;
  // One row a spell, and nothing else.
  std::size_t lines = 0;
  for (std::size_t at = rows.find("\r\n"); at != std::string::npos; at = rows.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, c.hasRow ? 1U : 0U) << rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BowlingSpell,
    testing::Values(SpellCase{"neverCameOn", BowlingLine{2, "T. Mbeki-Hale", 14, 11, 0, 0, 0, 0, 0, false}, false},
                    // The bowler of the over just begun: no ball bowled yet, and yet a spell.
                    SpellCase{"firstOverBeforeItsFirstBall", BowlingLine{2, "T. Mbeki-Hale", 14, 11, 0, 0, 0, 0, 0, true}, true},
                    SpellCase{"firstOverPartBowled", BowlingLine{2, "T. Mbeki-Hale", 14, 11, 0, 4, 0, 3, 0, true}, true},
                    SpellCase{"offAfterPartOfAnOver", BowlingLine{2, "T. Mbeki-Hale", 14, 11, 0, 2, 0, 0, 1, false}, true},
                    SpellCase{"wholeOversDone", BowlingLine{2, "T. Mbeki-Hale", 14, 11, 3, 0, 1, 11, 0, false}, true}),
    [](const testing::TestParamInfo<SpellCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kav
