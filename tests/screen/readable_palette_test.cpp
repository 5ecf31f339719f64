// The readable palette of the window, measured on what it shows: the screens of a new career
// to the first match and through it (their dumps, the charts among them) and the pages of two
// whole matches of the user's (batting first and fielding first), each turned into the readable
// view. On every screen each letter and digit reaches a contrast of 4.5 with the ground it
// stands on; every two text colours one screen prints on the same background stay apart, and
// so do every two colours of its pictures; a picture keeps one colour from cell to cell. The
// table of the pairs, the game's figures beside the readable ones, is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/platform/window_scaler.h"
#include "common/screen/colour_difference.h"
#include "common/screen/font_8x14.h"
#include "common/screen/page_drawing.h"
#include "common/screen/readable_palette.h"
#include "common/screen/screen_dump.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/match_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"
#include "tournament/play_fixture.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

using ColourPage = std::vector<std::uint8_t>;  // the game's colour numbers, 640 x 350

// One screen as the game shows it and as the readable palette does, with the colour of the
// text in each cell that shows a character (-1 elsewhere) and the cells that show a letter or
// a digit, as its dump reads them. (Lines of the pictures can look like the other characters,
// a stretch of the boundary like a bar, so only letters and digits count as text.)
struct Screen {
  std::string name;
  ColourPage game;
  RgbPage readable;
  std::vector<int> textColour;  // 80 x 25
  std::vector<bool> letter;
};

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

// The text colour of each cell of a text dump that shows a character (-1 where it shows none),
// from its colour lines, and whether the character is a letter or a digit, from its lines
// (UTF-8).
std::vector<int> textColoursOf(const std::vector<std::string>& colours) {
  std::vector<int> out(static_cast<std::size_t>(kTextRows * kTextCols), -1);
  for (int row = 0; row < kTextRows; ++row)
    for (int col = 0; col < kTextCols; ++col)
      out[static_cast<std::size_t>(row * kTextCols + col)] = hexDigit(colours[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
  return out;
}

std::vector<bool> lettersOf(const std::vector<std::string>& lines) {
  std::vector<bool> out(static_cast<std::size_t>(kTextRows * kTextCols), false);
  for (int row = 0; row < kTextRows; ++row) {
    int col = 0;
    for (unsigned char c : lines[static_cast<std::size_t>(row)]) {
      if ((c & 0xC0) == 0x80) continue;  // the rest of a box-drawing character
      if (col < kTextCols) out[static_cast<std::size_t>(row * kTextCols + col)] = c < 128 && std::isalnum(c) != 0;
      ++col;
    }
  }
  return out;
}

ColourPage coloursOf(const RgbPage& rgb) {
  ColourPage out(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); ++i) out[i] = static_cast<std::uint8_t>(colourIndexOf(rgb[i]));
  return out;
}

// A page as the window shows it in the readable palette, and the same page read back from its
// picture in the game's colours (as a dump or the window test reads it): the two agree.
Screen screenOfPage(const std::string& name, const Page& page) {
  Screen s;
  s.name = name;
  RgbPage game;
  renderPage(page, game);
  s.game = coloursOf(game);
  renderPageArea(page, PixelRect{0, 0, kPageWidth, kPageHeight}, s.readable, PaletteChoice::Readable);
  RgbPage fromPicture;
  readableImage(s.game, fromPicture);
  EXPECT_TRUE(fromPicture == s.readable) << name;
  const ScreenText text = readScreenText(page);
  s.textColour = textColoursOf(std::vector<std::string>(text.colours.begin(), text.colours.end()));
  s.letter = lettersOf(std::vector<std::string>(text.lines.begin(), text.lines.end()));
  return s;
}

void addScreensOfDumps(const fs::path& dumps, std::vector<Screen>& screens) {
  for (const auto& entry : fs::directory_iterator(dumps)) {
    if (entry.path().extension() != ".txt" || entry.path().stem() == "last") continue;
    const test::Dump dump = test::parseDump(test::readFile(entry.path()));
    RgbPage rgb;
    int w = 0;
    int h = 0;
    fs::path png = entry.path();
    png.replace_extension(".png");
    ASSERT_TRUE(test::readPng(png.string(), rgb, w, h)) << png;
    Screen s;
    s.name = entry.path().stem().string();
    s.game = coloursOf(rgb);
    readableImage(s.game, s.readable);
    s.textColour = textColoursOf(dump.colours);
    s.letter = lettersOf(dump.lines);
    screens.push_back(std::move(s));
  }
}

// The career's and the tournament's screens from a new career to the first match and through
// it, the two charts of the match among them, with a dump of each.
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
  script += "<when \"Press 'C' to continue...\"> <shot result> G <when \"G - The Manhattan\"> <shot worm> G"
            " <when \"G - The Worm\"> <shot manhattan> C\n"
            "<when \"Press 'C' to continue...\"> C <when \"Begin Next Match\">\n";
  return script;
}

// Headless, keeping the page every so many looks at the keyboard.
class SamplingBackend : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  std::vector<Screen>* screens = nullptr;
  std::string name;
  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services != nullptr && screens != nullptr && ++looks_ % 400 == 0)
      screens->push_back(screenOfPage(name + " " + std::to_string(looks_ / 400), services->page()));
  }

 private:
  long looks_ = 0;
};

void addScreensOfAMatch(char toss, std::vector<Screen>& screens) {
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
  backend->screens = &screens;
  backend->name = toss == 'b' ? "match batting" : "match fielding";
  const RandomDraw random = test::prepareUserMatch(t, *s);
  s->setKeyTrap(TrapKey::F9, [] {});
  s->enableKeyTrap(TrapKey::F9, true);
  EXPECT_EQ(test::runScreen([&] { playFixture(*s, t, random, 12); }), test::kScreenReturned);
}

const std::vector<Screen>& theScreens() {
  static const std::vector<Screen> screens = [] {
    std::vector<Screen> found;
    fs::path dir = test::makeGameDirectory("readable-screens");
    test::RunOptions options;
    options.gameDir = dir;
    options.seed = "5";
    const test::Run run = test::runHeadless((dir / "kavstart").string(), screensOfACareer(), options);
    EXPECT_EQ(run.exitCode, kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
    addScreensOfDumps(run.dumpDir, found);
    addScreensOfAMatch('b', found);
    addScreensOfAMatch('f', found);
    return found;
  }();
  return screens;
}

std::size_t at(int row, int col, int y, int x) {
  return static_cast<std::size_t>((row * kCellHeight + y) * kPageWidth + col * kCellWidth + x);
}

// What one screen shows: for each background, the colours of the letters on it, and the
// colours of its pictures (the pixels of cells that show no character), each as the game's
// colour number with the readable colours it is shown in.
struct Shown {
  std::map<int, std::map<int, std::set<std::uint32_t>>> textOn;  // background -> text -> shown
  std::map<int, std::set<std::uint32_t>> pictures;
};

Shown shownOn(const Screen& s, double& leastContrast, std::string& leastWhere) {
  Shown out;
  for (int row = 0; row < kTextRows; ++row) {
    for (int col = 0; col < kTextCols; ++col) {
      const int fg = s.textColour[static_cast<std::size_t>(row * kTextCols + col)];
      if (fg >= 0 && !s.letter[static_cast<std::size_t>(row * kTextCols + col)]) continue;
      if (fg < 0) {
        for (int y = 0; y < kCellHeight; ++y)
          for (int x = 0; x < kCellWidth; ++x) out.pictures[s.game[at(row, col, y, x)]].insert(s.readable[at(row, col, y, x)]);
        continue;
      }
      // The letter's strokes and the ground around them.
      int bg = -1;
      std::set<std::uint32_t> strokes;
      std::set<std::uint32_t> ground;
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          const int c = s.game[at(row, col, y, x)];
          (c == fg ? strokes : ground).insert(s.readable[at(row, col, y, x)]);
          if (c != fg) bg = c;
        }
      }
      EXPECT_EQ(strokes.size(), 1u) << s.name << " row " << row + 1 << " col " << col + 1;
      EXPECT_EQ(ground.size(), 1u) << s.name << " row " << row + 1 << " col " << col + 1;
      if (strokes.size() != 1 || ground.size() != 1 || bg < 0) continue;
      const double ratio = contrastRatio(*strokes.begin(), *ground.begin());
      if (ratio < leastContrast) {
        leastContrast = ratio;
        leastWhere = s.name + ": colour " + std::to_string(fg) + " on " + std::to_string(bg);
      }
      out.textOn[bg][fg].insert(*strokes.begin());
    }
  }
  return out;
}

// A pair of colours one screen tells apart, where it does, and its figures in both palettes.
struct PairRow {
  std::set<std::string> where;
  std::uint32_t readableA = 0;
  std::uint32_t readableB = 0;
};

// The screen a page is of: its name without the number of the shot.
std::string kindOf(const std::string& screen) {
  std::string kind = screen.substr(0, screen.find_first_of("0123456789"));
  while (!kind.empty() && kind.back() == ' ') kind.pop_back();
  return kind;
}

TEST(ReadablePalette, EveryScreenKeepsItsTextReadableAndItsColoursApart) {
  const std::vector<Screen>& screens = theScreens();
  ASSERT_GT(screens.size(), 30u);
  double leastContrast = 99.0;
  std::string leastWhere;
  std::map<std::pair<int, int>, std::set<std::uint32_t>> strokeColours;  // (text, background)
  std::map<int, std::set<std::uint32_t>> pictureColours;
  std::map<std::string, std::map<std::pair<int, int>, PairRow>> pairs;  // "text on N" or "pictures"
  for (const Screen& s : screens) {
    const Shown shown = shownOn(s, leastContrast, leastWhere);
    for (const auto& [bg, texts] : shown.textOn) {
      for (const auto& [fg, colours] : texts) strokeColours[{fg, bg}].insert(colours.begin(), colours.end());
      for (auto a = texts.begin(); a != texts.end(); ++a) {
        for (auto b = std::next(a); b != texts.end(); ++b) {
          PairRow& row = pairs["text on " + std::to_string(bg)][{a->first, b->first}];
          row.where.insert(kindOf(s.name));
          row.readableA = *a->second.begin();
          row.readableB = *b->second.begin();
        }
      }
    }
    for (const auto& [c, colours] : shown.pictures) pictureColours[c].insert(colours.begin(), colours.end());
    for (auto a = shown.pictures.begin(); a != shown.pictures.end(); ++a) {
      for (auto b = std::next(a); b != shown.pictures.end(); ++b) {
        PairRow& row = pairs["pictures"][{a->first, b->first}];
        row.where.insert(kindOf(s.name));
        row.readableA = *a->second.begin();
        row.readableB = *b->second.begin();
      }
    }
  }
  std::printf("least contrast of a letter or digit with its ground: %.2f (%s)\n", leastContrast, leastWhere.c_str());
  EXPECT_GE(leastContrast, kReadableContrast) << leastWhere;

  // A colour is shown alike wherever it writes on one background, and wherever it draws.
  for (const auto& [pair, colours] : strokeColours) EXPECT_EQ(colours.size(), 1u) << pair.first << " on " << pair.second;
  for (const auto& [c, colours] : pictureColours) EXPECT_EQ(colours.size(), 1u) << "pictures in " << c;

  std::printf("pair: lightness ratio and ΔE, game -> readable (where)\n");
  for (const auto& [kind, rows] : pairs) {
    for (const auto& [pair, row] : rows) {
      const std::uint32_t gameA = kPalette[static_cast<std::size_t>(pair.first)];
      const std::uint32_t gameB = kPalette[static_cast<std::size_t>(pair.second)];
      std::string where;
      for (const std::string& w : row.where) where += (where.empty() ? "" : ", ") + w;
      std::printf("  %-11s %2d / %2d: %5.2f %5.1f -> %5.2f %5.1f  (%s)\n", kind.c_str(), pair.first, pair.second,
                  contrastRatio(gameA, gameB), deltaE76(gameA, gameB), contrastRatio(row.readableA, row.readableB),
                  deltaE76(row.readableA, row.readableB), where.c_str());
      EXPECT_TRUE(distinguishable(row.readableA, row.readableB))
          << kind << ": " << pair.first << " / " << pair.second << " on " << where;
    }
  }
}

// --- the rule on a small page ---

// A character in a colour on another, cell row and column from 0.
void drawTextCell(Page& page, int row, int col, char ch, int fg, int bg) {
  const Glyph& g = font8x14()[static_cast<std::uint8_t>(ch)];
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      plotPixel(page, col * kCellWidth + x, row * kCellHeight + y, (g[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0 ? fg : bg);
}

TEST(ReadablePalette, AColourWritesLightAndIsWrittenOnDark) {
  Page page;
  page.background = kBlack;
  // Row 1: "G" in green on black, then a cell filled green, then "W" in white on green.
  drawTextCell(page, 0, 0, 'G', kGreen, kBlack);
  fillBoxOnPage(page, 8, 0, 15, 13, kGreen);
  drawTextCell(page, 0, 2, 'W', kWhite, kGreen);
  // Row 2: a cell that is green and red and black, no character.
  fillBoxOnPage(page, 0, 14, 3, 27, kGreen);
  fillBoxOnPage(page, 4, 14, 5, 27, kRed);
  RgbPage shown;
  renderPageArea(page, PixelRect{0, 0, kPageWidth, kPageHeight}, shown, PaletteChoice::Readable);
  auto pixel = [&](int x, int y) { return shown[static_cast<std::size_t>(y * kPageWidth + x)]; };
  const std::uint32_t greenText = kReadableText[kGreen];
  const std::uint32_t greenGround = kReadablePictures[kGreen];
  ASSERT_NE(greenText, greenGround);
  std::set<std::uint32_t> inG;
  std::set<std::uint32_t> inW;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      inG.insert(pixel(x, y));
      EXPECT_EQ(pixel(8 + x, y), greenGround);
      inW.insert(pixel(16 + x, y));
    }
  }
  EXPECT_EQ(inG, (std::set<std::uint32_t>{greenText, kReadablePictures[kBlack]}));
  EXPECT_EQ(inW, (std::set<std::uint32_t>{kReadableText[kWhite], greenGround}));
  EXPECT_GE(contrastRatio(greenText, kReadablePictures[kBlack]), kReadableContrast);
  EXPECT_GE(contrastRatio(kReadableText[kWhite], greenGround), kReadableContrast);
  // A picture keeps its colours: the green of the mixed cell is the field's, not a letter's.
  EXPECT_EQ(pixel(0, 14), greenGround);
  EXPECT_EQ(pixel(4, 14), kReadablePictures[kRed]);
  EXPECT_EQ(pixel(7, 14), kReadablePictures[kBlack]);
}

TEST(ReadablePalette, ATextPageIsReadCellByCellAsTheGraphicsPageIs) {
  Page page;
  page.mode = ScreenMode::Text;
  page.cells[0] = TextCell{'Y', kYellow, kGreen};
  page.cells[1] = TextCell{' ', kWhite, kGreen};   // a blank: only its background shows
  page.cells[2] = TextCell{'G', kGreen, kBlack};
  RgbPage shown;
  renderPageArea(page, PixelRect{0, 0, 3 * kCellWidth, kCellHeight}, shown, PaletteChoice::Readable);
  std::array<std::set<std::uint32_t>, 3> inCell;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < 3 * kCellWidth; ++x) inCell[static_cast<std::size_t>(x / kCellWidth)].insert(shown[static_cast<std::size_t>(y * kPageWidth + x)]);
  EXPECT_EQ(inCell[0], (std::set<std::uint32_t>{kReadableText[kYellow], kReadablePictures[kGreen]}));
  EXPECT_EQ(inCell[1], (std::set<std::uint32_t>{kReadablePictures[kGreen]}));
  EXPECT_EQ(inCell[2], (std::set<std::uint32_t>{kReadableText[kGreen], kReadablePictures[kBlack]}));
}

TEST(ReadablePalette, ARectangleThroughCellsShowsWhatTheWholePageShows) {
  // The window shows a few cells again after a change: a rectangle that cuts through cells
  // must show their pixels as the whole page does, the cells read whole.
  Page page;
  page.background = kBlue;
  for (int col = 0; col < 20; ++col) drawTextCell(page, 3, col, static_cast<char>('A' + col), kYellow, kGreen);
  fillBoxOnPage(page, 0, 70, 200, 80, kLightCyan);
  RgbPage whole;
  renderPageArea(page, PixelRect{0, 0, kPageWidth, kPageHeight}, whole, PaletteChoice::Readable);
  RgbPage parts(whole.size(), 0x123456);
  for (const PixelRect& r : {PixelRect{0, 40, 3, 9}, PixelRect{3, 40, 50, 9}, PixelRect{53, 40, 70, 40},
                             PixelRect{0, 49, 3, 31}, PixelRect{3, 49, 50, 31}})
    renderPageArea(page, r, parts, PaletteChoice::Readable);
  for (int y = 40; y < 80; ++y)
    for (int x = 0; x < 123; ++x)
      ASSERT_EQ(parts[static_cast<std::size_t>(y * kPageWidth + x)], whole[static_cast<std::size_t>(y * kPageWidth + x)]) << x << "," << y;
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
  const RandomDraw random = test::prepareUserMatch(t, *s);
  ASSERT_EQ(test::runScreen([&] { playFixture(*s, t, random, 12); }), kExitScriptRanOut);
  const Page& page = static_cast<const ScreenServices&>(*s).page();
  const PixelRect whole{0, 0, kPageWidth, kPageHeight};
  RgbPage game;
  RgbPage readable;
  renderPageArea(page, whole, game, PaletteChoice::Game);
  renderPageArea(page, whole, readable, PaletteChoice::Readable);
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
