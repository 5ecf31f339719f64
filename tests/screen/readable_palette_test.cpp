// The readable palette of the window: every pair of a text colour and the colour it stands on
// that the game's screens show reaches a contrast ratio of 4.5 in it. The pairs are read off
// the dumps of the programs played through their screens (a new career to the first match) and
// off the pages of two whole matches of the user's (batting first and fielding first); the
// table of the hardest pairs, the game's ratio beside the readable one, is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/platform/window_scaler.h"
#include "common/platform/headless_backend.h"
#include "common/screen/readable_palette.h"
#include "common/screen/screen_dump.h"
#include "tournament/play_fixture.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/match_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

using ColourPair = std::pair<int, int>;  // text colour, colour behind it
using PairCounts = std::map<ColourPair, long>;

int colourIndexOf(std::uint32_t rgb) {
  for (int i = 0; i < 16; ++i) {
    if (kPalette[static_cast<std::size_t>(i)] == rgb) return i;
  }
  return -1;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Whether each of the 80 characters of a dump's text line (UTF-8) is a letter or a digit.
std::vector<bool> lettersOf(const std::string& line) {
  std::vector<bool> letters;
  for (unsigned char c : line) {
    if ((c & 0xC0) == 0x80) continue;  // the rest of a box-drawing character
    letters.push_back(c < 128 && std::isalnum(c) != 0);
  }
  letters.resize(kTextCols, false);
  return letters;
}

// The pairs of a picture of the page and its text dump: each cell that shows a letter or a
// digit in colour c on another colour b gives (c, b). (Lines of the pictures can look like the
// other characters, a stretch of the boundary like a bar, so only letters and digits count.)
void addPairs(const RgbPage& rgb, const std::vector<std::string>& lines, const std::vector<std::string>& colours,
              PairCounts& pairs) {
  for (int row = 0; row < kTextRows; ++row) {
    const std::vector<bool> letters = lettersOf(lines[static_cast<std::size_t>(row)]);
    for (int col = 0; col < kTextCols; ++col) {
      const int fg = hexDigit(colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
      if (fg < 0 || !letters[static_cast<std::size_t>(col)]) continue;
      int bg = -1;
      for (int y = 0; y < kCellHeight && bg < 0; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          const int c = colourIndexOf(rgb[static_cast<std::size_t>((row * kCellHeight + y) * kPageWidth + col * kCellWidth + x)]);
          if (c >= 0 && c != fg) {
            bg = c;
            break;
          }
        }
      }
      if (bg >= 0) ++pairs[{fg, bg}];
    }
  }
}

void addPairsOfPage(const Page& page, PairCounts& pairs) {
  RgbPage rgb;
  renderPage(page, rgb);
  const ScreenText text = readScreenText(page);
  addPairs(rgb, std::vector<std::string>(text.lines.begin(), text.lines.end()),
           std::vector<std::string>(text.colours.begin(), text.colours.end()), pairs);
}

void addPairsOfDumps(const fs::path& dumps, PairCounts& pairs) {
  for (const auto& entry : fs::directory_iterator(dumps)) {
    if (entry.path().extension() != ".txt") continue;
    const test::Dump dump = test::parseDump(test::readFile(entry.path()));
    RgbPage rgb;
    int w = 0;
    int h = 0;
    fs::path png = entry.path();
    png.replace_extension(".png");
    ASSERT_TRUE(test::readPng(png.string(), rgb, w, h)) << png;
    addPairs(rgb, dump.lines, dump.colours, pairs);
  }
}

// The career's and the tournament's screens from a new career to the first match and through
// it, with a dump of each.
std::string screensOfACareer() {
  std::string script = "<wait 100> x\n"
                       "<when \"Enter Your Name\"> \"Kit Marlowe\" <shot name> <Enter>\n"
                       "<when \"Select The Team\"> <shot teams> <Down> <Space>\n"
                       "<when \"MAIN MENU\"> <shot menu> 5 <when \"C - Continue\"> <shot batting> B <shot bowling> R"
                       " <shot recent> C\n"
                       "<when \"MAIN MENU\"> 4 <when \"INTERNATIONAL\"> <shot table> x\n"
                       "<when \"MAIN MENU\"> 3 <wait 200> <shot tournaments> x\n"
                       "<when \"MAIN MENU\"> 6 <wait 200> <shot career> x\n"
                       "<when \"MAIN MENU\"> 1 <when \"HISTORY\"> <shot champions> x\n"
                       "<when \"Begin Next Match\"> <shot tournament> 2 <when \"Team Selection\"> <shot selection> E\n"
                       "<when \"Begin Next Match\"> 1 <when \"wins toss\"> <shot toss>\n";
  script += test::wholeRunAnswers("End Of Innings", 200000, "<Space>") + "<shot card1> B <wait 100> <shot bowling1> C\n";
  script += test::wholeRunAnswers("End Of Innings", 200000, "<Space>") + "<shot card2> B <wait 100> <shot bowling2>\n";
  script += "<when \"Press 'C' to continue...\"> <shot result> C <when \"Begin Next Match\">\n";
  return script;
}

// Headless, adding the pairs of the page every so many looks at the keyboard.
class SamplingBackend : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  PairCounts* pairs = nullptr;
  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services != nullptr && pairs != nullptr && ++looks_ % 400 == 0) addPairsOfPage(services->page(), *pairs);
  }

 private:
  long looks_ = 0;
};

void addPairsOfAMatch(char toss, PairCounts& pairs) {
  TournamentState t = test::makeTournamentState({1, 1, 3});
  auto owned = std::make_unique<SamplingBackend>();
  SamplingBackend* backend = owned.get();
  test::AnswerPolicy p;
  p.toss = toss;
  // The field and strategy screens at every bowler prompt, when the user fields.
  p.bowlers = "F S 1 F S 2 F S 3 F S 4 F S 5";
  HarnessSettings settings;
  settings.scriptText = test::standingAnswers(p);
  settings.seed = 3;
  auto s = std::make_unique<ScreenServices>(std::move(owned), settings);
  s->setScreenMode(ScreenMode::Graphics);
  backend->services = s.get();
  backend->pairs = &pairs;
  test::prepareUserMatch(t, *s);
  s->setKeyTrap(TrapKey::F9, [] {});
  s->enableKeyTrap(TrapKey::F9, true);
  EXPECT_EQ(test::runScreen([&] { playFixture(*s, t, 12); }), test::kScreenReturned);
}

const PairCounts& pairsOfTheScreens() {
  static const PairCounts pairs = [] {
    PairCounts found;
    fs::path dir = test::makeGameDirectory("readable-pairs");
    test::RunOptions options;
    options.gameDir = dir;
    options.seed = "5";
    const test::Run run = test::runHeadless((dir / "kavstart").string(), screensOfACareer(), options);
    EXPECT_EQ(run.exitCode, kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
    addPairsOfDumps(run.dumpDir, found);
    addPairsOfAMatch('b', found);
    addPairsOfAMatch('f', found);
    return found;
  }();
  return pairs;
}

TEST(ReadablePalette, EveryTextAndBackgroundPairOfTheScreensReachesFourAndAHalf) {
  const PairCounts& pairs = pairsOfTheScreens();
  ASSERT_GT(pairs.size(), 20u);
  struct Row {
    ColourPair pair;
    double game;
    double readable;
  };
  std::vector<Row> rows;
  for (const auto& [pair, count] : pairs) {
    (void)count;
    const auto fg = static_cast<std::size_t>(pair.first);
    const auto bg = static_cast<std::size_t>(pair.second);
    rows.push_back({pair, contrastRatio(kPalette[fg], kPalette[bg]), contrastRatio(kReadablePalette[fg], kReadablePalette[bg])});
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.game < b.game; });
  std::printf("text on background: game's ratio -> readable ratio (hardest first)\n");
  for (const Row& r : rows) {
    std::printf("  %2d on %2d: %5.2f -> %5.2f\n", r.pair.first, r.pair.second, r.game, r.readable);
  }
  for (const Row& r : rows) {
    EXPECT_GE(r.readable, 4.5) << r.pair.first << " on " << r.pair.second;
  }
}


// --- three screens in both palettes, as the window shows them ---

struct ShownScreen {
  const char* name;
  std::string script;  // the page when the script has run out is the screen
};
std::ostream& operator<<(std::ostream& os, const ShownScreen& c) { return os << c.name; }
class BothPalettes : public ::testing::TestWithParam<ShownScreen> {};

TEST_P(BothPalettes, TheWindowShowsTheScreenInTheGamesColoursOrTheReadableOnes) {
  TournamentState t = test::makeTournamentState({1, 1, 3});
  HarnessSettings settings;
  settings.scriptText = GetParam().script;
  settings.seed = 3;
  auto s = std::make_unique<ScreenServices>(std::make_unique<HeadlessBackend>(), settings);
  s->setScreenMode(ScreenMode::Graphics);
  test::prepareUserMatch(t, *s);
  ASSERT_EQ(test::runScreen([&] { playFixture(*s, t, 12); }), kExitScriptRanOut);
  const Page& page = static_cast<const ScreenServices&>(*s).page();
  const PixelRect whole{0, 0, kPageWidth, kPageHeight};
  RgbPage game;
  RgbPage readable;
  renderPageArea(page, whole, game, paletteOf(PaletteChoice::Game));
  renderPageArea(page, whole, readable, paletteOf(PaletteChoice::Readable));
  // The game's colours are those of the dumps.
  RgbPage dumped;
  renderPage(page, dumped);
  EXPECT_TRUE(game == dumped);
  const std::string name = std::string("palette_") + GetParam().name;
  EXPECT_TRUE(test::matchesGoldenImage(game, kPageWidth, kPageHeight, name + "_game"));
  EXPECT_TRUE(test::matchesGoldenImage(readable, kPageWidth, kPageHeight, name + "_readable"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BothPalettes,
    ::testing::Values(ShownScreen{"head_to_head", "<when \"bat/field\">"},
                      ShownScreen{"match_screen", "<when \"bat/field\"> b <when \"Enter New Batsman\"> \"1\" <Enter>"
                                                  " <when \"Enter New Batsman\"> \"2\" <Enter> <when \"Press 'R' To Run\">"},
                      ShownScreen{"field_placings",
                                  "<when \"bat/field\"> f <when \"Enter Bowler Number\"> F <when \"CHANGE YOUR FIELD\"> <Down>"}),
    [](const ::testing::TestParamInfo<ShownScreen>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace kav
