// The worm and the Manhattan drawn on the page: golden images of both charts of a small
// ten-over match (a side that batted its overs, a chase won in the ninth), the words and scales
// a player reads off them, each innings ending where it ended, the PNG the scorebook writes,
// and the chart view on the result box, which puts the page back exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "common/screen/page_drawing.h"
#include "common/screen/screen_dump.h"
#include "match/chart_frame.h"
#include "match/match_charts.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"
#include "tests/support/over_tallies.h"

namespace kav {
namespace {

using test::tallyOf;

// Ashcombe bat their ten overs for 76 for 7; Brindle Vale pass them on the fourth ball of the
// ninth over, five down, after losing three in the seventh.
ChartInput tenOverMatch() {
  ChartInput input;
  input.oversOfKind = 10;
  input.innings[0] = {"Ashcombe", kChartCyan,
                      tallyOf({{6, 0}, {4, 1}, {11, 0}, {2, 2}, {8, 0}, {14, 1}, {3, 0}, {9, 1}, {7, 0}, {12, 2}}), 10, 0};
  input.innings[1] = {"Brindle Vale", kChartRed,
                      tallyOf({{2, 1}, {9, 0}, {16, 0}, {5, 1}, {10, 0}, {7, 0}, {1, 3}, {12, 0}, {15, 0}}), 8, 4};
  return input;
}

std::string pageText(const Page& page) {
  const ScreenText text = readScreenText(page);
  std::string all;
  for (const std::string& line : text.lines) all += line + "\n";
  return all;
}

std::string pageLine(const Page& page, int row) { return readScreenText(page).lines[static_cast<std::size_t>(row - 1)]; }

// The rightmost column of the plot holding a pixel of the colour.
int rightmostOf(const Page& page, int colour) {
  int right = -1;
  for (int y = rowMiddle(kChartTopRow) - 10; y <= rowMiddle(kChartBaseRow); ++y) {
    for (int x = kChartLeft; x <= kChartRight + 2; ++x)
      if (pixelAt(page, x, y) == colour && x > right) right = x;
  }
  return right;
}

TEST(MatchCharts, TheWormAndTheManhattanOfATenOverMatch) {
  const ChartInput input = tenOverMatch();
  const auto worm = chartPage(input, ChartKind::Worm);
  const auto manhattan = chartPage(input, ChartKind::Manhattan);
  EXPECT_TRUE(test::matchesGoldenImage(*worm, "chart_worm_ten_overs"));
  EXPECT_TRUE(test::matchesGoldenImage(*manhattan, "chart_manhattan_ten_overs"));

  for (const Page* page : {worm.get(), manhattan.get()}) {
    const std::string sides = pageLine(*page, 3);
    EXPECT_NE(sides.find("Ashcombe  76 for 7 (10 Overs)"), std::string::npos) << sides;
    EXPECT_NE(sides.find("Brindle Vale  77 for 5 (8.4 Overs)"), std::string::npos) << sides;
    EXPECT_NE(pageLine(*page, kChartOverRow + 1).find("Overs"), std::string::npos);
  }
  EXPECT_NE(pageText(*worm).find("T H E   W O R M"), std::string::npos);
  EXPECT_NE(pageText(*manhattan).find("T H E   M A N H A T T A N"), std::string::npos);
  // The runs go up to the round number above the higher total (77: 80 in tens), and above the
  // biggest over (16: 20 in fives); nought stands on the axis's row.
  EXPECT_EQ(pageLine(*worm, kChartTopRow).substr(3, 3), " 80");
  EXPECT_EQ(pageLine(*worm, kChartBaseRow - 2).substr(3, 3), " 10");
  EXPECT_EQ(pageLine(*manhattan, kChartTopRow).substr(3, 3), " 20");
  EXPECT_EQ(pageLine(*manhattan, kChartBaseRow).substr(3, 3), "  0");
  // The worm numbers the overs 0..10 at the ends of the overs, the Manhattan 1..10 under its bars.
  EXPECT_NE(pageLine(*worm, kChartOverRow).find("0      1"), std::string::npos) << pageLine(*worm, kChartOverRow);
  EXPECT_EQ(pageLine(*manhattan, kChartOverRow).find(" 0 "), std::string::npos) << pageLine(*manhattan, kChartOverRow);
}

TEST(MatchCharts, EachWormEndsWhereItsInningsEnded) {
  ChartInput input = tenOverMatch();
  ChartFrame frame;
  frame.oversOfKind = 10;
  // The chase ends on the fourth ball of the ninth over, not at the tenth.
  EXPECT_EQ(rightmostOf(*chartPage(input, ChartKind::Worm), kChartRed), frame.xOfBall(52));
  EXPECT_EQ(rightmostOf(*chartPage(input, ChartKind::Worm), kChartCyan), frame.xOfBall(60));
  // A side bowled out in its sixth over ends there, on the line and on the bars.
  input.innings[0].tally = tallyOf({{6, 2}, {4, 1}, {11, 3}, {2, 2}, {8, 0}, {1, 2}});
  input.innings[0].overs = 5;
  input.innings[0].balls = 1;
  EXPECT_EQ(rightmostOf(*chartPage(input, ChartKind::Worm), kChartCyan), frame.xOfBall(31));
  EXPECT_LT(rightmostOf(*chartPage(input, ChartKind::Manhattan), kChartCyan), frame.xOfBall(36));
  EXPECT_GT(rightmostOf(*chartPage(input, ChartKind::Manhattan), kChartCyan), frame.xOfBall(30));
  EXPECT_NE(pageLine(*chartPage(input, ChartKind::Worm), 3).find("Ashcombe  32 a/o (5.1 Overs)"), std::string::npos);
}

TEST(MatchCharts, TheScorebooksPngIsThePageAsShown) {
  const ChartInput input = tenOverMatch();
  const std::string png = chartPng(input, ChartKind::Manhattan);
  ASSERT_FALSE(png.empty());
  const auto file = test::scratchDirectory("chart_png") / chartFileName("2027-1-england-00", ChartKind::Manhattan);
  EXPECT_EQ(file.filename(), "2027-1-england-00-manhattan.png");
  test::writeFile(file, png);
  EXPECT_TRUE(test::pngMatchesGoldenImage(file, "chart_manhattan_ten_overs"));
  EXPECT_EQ(chartFileName("x", ChartKind::Worm), "x-worm.png");
}

// A page like the result box of the user's match: the cards' green, text, a box and the
// cursor somewhere, on background 2.
void drawResultBoxStandIn(ScreenServices& s) {
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(14, 2);
  s.fillBox(20, 40, 620, 300, 1);
  s.locate(21, 24);
  s.printText("Ashcombe (0pts) lost to Brindle Vale (2pts)");
  s.locate(22, 55);
  s.printText("Press 'C' to continue...");
}

struct ViewRun {
  std::unique_ptr<ScreenServices> s;
  std::unique_ptr<Page> before;
  std::filesystem::path dumps;
  int exitCode = 0;
};

ViewRun viewWith(const std::string& script) {
  ViewRun run;
  run.dumps = test::scratchDirectory("chart_view");
  run.s = test::scriptedServices(script, run.dumps.string());
  drawResultBoxStandIn(*run.s);
  const ScreenServices& shown = *run.s;
  run.before = std::make_unique<Page>(shown.page());
  const ChartInput input = tenOverMatch();
  run.exitCode = test::runScreen([&] { viewMatchCharts(*run.s, input); });
  return run;
}

void expectPageAsBefore(const ViewRun& run) {
  const ScreenServices& shown = *run.s;
  const Page& now = shown.page();
  EXPECT_EQ(now.mode, run.before->mode);
  EXPECT_EQ(now.background, run.before->background);
  EXPECT_TRUE(now.pixels == run.before->pixels);
  EXPECT_TRUE(now.cells == run.before->cells);
  EXPECT_EQ(now.cursorVisible, run.before->cursorVisible);
  EXPECT_EQ(now.cursorRow, run.before->cursorRow);
  EXPECT_EQ(now.cursorCol, run.before->cursorCol);
  EXPECT_EQ(run.s->background(), 2);  // the services' colours were never touched
  EXPECT_EQ(run.s->foreground(), 14);
}

TEST(MatchChartView, GThenGThenCShowsBothChartsAndPutsTheResultBoxBack) {
  const ViewRun run = viewWith(R"(<when "T H E   W O R M"> <shot worm> g
                                  <when "T H E   M A N H A T T A N"> <shot manhattan> C)");
  ASSERT_EQ(run.exitCode, test::kScreenReturned);
  expectPageAsBefore(run);
  const std::string worm = test::readFile(run.dumps / "worm.txt");
  const std::string manhattan = test::readFile(run.dumps / "manhattan.txt");
  EXPECT_NE(worm.find("G - The Manhattan      Any Other Key - The Result"), std::string::npos);
  EXPECT_NE(manhattan.find("G - The Worm      Any Other Key - The Result"), std::string::npos);
  EXPECT_EQ(worm.find("Press 'C' to continue"), std::string::npos);
}

TEST(MatchChartView, AnyOtherKeyReturnsAndGGoesRoundTheTwoCharts) {
  struct Case {
    const char* what;
    const char* script;
  };
  const Case cases[] = {
      {"a key that is not G on the worm", R"(<when "T H E   W O R M"> x)"},
      {"C on the worm", R"(<when "T H E   W O R M"> c)"},
      {"Enter on the Manhattan", R"(<when "T H E   W O R M"> G <when "M A N H A T T A N"> <Enter>)"},
      {"the worm again after the Manhattan", R"(<when "T H E   W O R M"> G <when "M A N H A T T A N"> G
                                               <when "T H E   W O R M"> <shot again> C)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ViewRun run = viewWith(c.script);
    ASSERT_EQ(run.exitCode, test::kScreenReturned);
    expectPageAsBefore(run);
  }
}

}  // namespace
}  // namespace kav
