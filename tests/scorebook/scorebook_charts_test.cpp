// The scorebook's over-by-over part: overs.csv's rows (one per over begun, both innings, none
// for a match decided at once), appended to the file on the disk like the other CSV files, and
// the charts' PNGs of each match beside its scorecard, drawn to the overs of its kind.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/files/safe_save.h"
#include "match/match_charts.h"
#include "scorebook/scorebook_csv.h"
#include "scorebook/scorebook_files.h"
#include "tests/support/game_directory.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

OverTally tallyOf(std::initializer_list<std::pair<int, int>> overs) {
  OverTally tally;
  int over = 0;
  for (const auto& [runs, wickets] : overs) tallyOver(tally, over++, runs, wickets);
  return tally;
}

// A simulated World Cup match of three-over innings: Fenwick 23 for 1, Marlow 24 for 2 in 2.4.
MatchRecord overByOverMatch(int fixture) {
  MatchRecord r;
  r.kind = MatchKind::Simulated;
  r.year = 4;
  r.tournamentKind = kKindWorldCup;
  r.fixture = static_cast<Int16>(fixture);
  r.nameA = "Fenwick";
  r.nameB = "Marlow";
  r.sideA = 3;
  r.sideB = 6;
  r.inningsCount = 2;
  r.innings[0].team = 3;
  r.innings[0].teamName = "Fenwick";
  r.innings[0].tally = tallyOf({{7, 0}, {4, 1}, {12, 0}});
  r.innings[0].total = 23;
  r.innings[0].wickets = 1;
  r.innings[0].overs = 3;
  r.innings[1].team = 6;
  r.innings[1].teamName = "Marlow";
  r.innings[1].tally = tallyOf({{9, 2}, {0, 0}, {15, 0}});
  r.innings[1].total = 24;
  r.innings[1].wickets = 2;
  r.innings[1].overs = 2;
  r.innings[1].balls = 4;
  return r;
}

MatchRecord quickResult() {
  MatchRecord r;
  r.kind = MatchKind::Quick;
  r.year = 4;
  r.tournamentKind = kKindWorldCup;
  r.nameA = "Fenwick";
  r.nameB = "Marlow";
  r.totalsKept = true;
  return r;
}

TEST(OversCsv, OneRowPerOverBegunOfBothInningsAndNoneForAQuickResult) {
  EXPECT_EQ(oversRows(overByOverMatch(0), 12),
            "12,1,1,7,0\r\n12,1,2,4,1\r\n12,1,3,12,0\r\n"
            "12,2,1,9,2\r\n12,2,2,0,0\r\n12,2,3,15,0\r\n");
  EXPECT_EQ(oversRows(quickResult(), 13), "");
  EXPECT_EQ(kOversHeader, "match,innings,over,runs,wickets");
}

TEST(OversCsv, IsAppendedToTheFileOnTheDiskLikeTheOtherRows) {
  const fs::path dir = test::scratchDirectory("overs-csv");
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    const Squad squad{};
    const std::vector<MatchRecord> first = {overByOverMatch(0), quickResult()};
    const ScorebookSave save = scorebookSave(first, squad);
    ASSERT_TRUE(commitSaveFiles(save.files).ok());
    const std::vector<MatchRecord> second = {overByOverMatch(4)};
    ASSERT_TRUE(commitSaveFiles(scorebookSave(second, squad).files).ok());
    const std::string overs = test::readFile("scorebook/overs.csv");
    EXPECT_EQ(overs, std::string(kOversHeader) + "\r\n" + oversRows(first[0], 1) + oversRows(second[0], 3));
  });
}

TEST(ScorebookCharts, TheWormAndTheManhattanOfEachMatchStandBesideItsScorecard) {
  const std::vector<MatchRecord> matches = {overByOverMatch(0), quickResult(), overByOverMatch(4)};
  const std::vector<std::string> scorecards = {"scorebook\\0001-y4-wc-f00-fenwick-v-marlow.txt",
                                               "scorebook\\0002-y4-wc-f00-fenwick-v-marlow.txt",
                                               "scorebook\\0003-y4-wc-f04-fenwick-v-marlow.txt"};
  std::array<Int16, kKindCount> oversOfKind{};
  oversOfKind.fill(50);
  oversOfKind[kKindWorldCup] = 6;
  const std::vector<SaveFile> files = chartSaveFiles(matches, scorecards, oversOfKind);
  ASSERT_EQ(files.size(), 4u);  // none for the quick result
  EXPECT_EQ(files[0].name, "scorebook\\0001-y4-wc-f00-fenwick-v-marlow-worm.png");
  EXPECT_EQ(files[1].name, "scorebook\\0001-y4-wc-f00-fenwick-v-marlow-manhattan.png");
  EXPECT_EQ(files[2].name, "scorebook\\0003-y4-wc-f04-fenwick-v-marlow-worm.png");
  EXPECT_EQ(files[3].name, "scorebook\\0003-y4-wc-f04-fenwick-v-marlow-manhattan.png");
  // The pictures of the match drawn across the six overs of its kind.
  const ChartInput input = chartInputOf(matches[0], 6);
  EXPECT_EQ(files[0].bytes, chartPng(input, ChartKind::Worm));
  EXPECT_EQ(files[1].bytes, chartPng(input, ChartKind::Manhattan));
  EXPECT_NE(files[0].bytes, chartPng(chartInputOf(matches[0], 50), ChartKind::Worm));
  for (const SaveFile& file : files) EXPECT_FALSE(file.remove);

  // They go into the save's commit with the rest of the scorebook.
  const fs::path dir = test::scratchDirectory("scorebook-charts");
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    ASSERT_TRUE(commitSaveFiles(files).ok());
    EXPECT_EQ(test::readFile("scorebook/0003-y4-wc-f04-fenwick-v-marlow-manhattan.png"), files[3].bytes);
  });
}

}  // namespace
}  // namespace kav
