// The screen services at pixel level and their timing, on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/rules/random_generator.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace {

using kav::Page;
using kav::pixelAt;

// Headless services in graphics mode, fed by the key script.
std::unique_ptr<kav::ScreenServices> services(const std::string& script = "") {
  return kav::test::headlessServices(script, kav::ScreenMode::Graphics);
}

using kav::test::countColour;

TEST(PageDrawing, LinesIncludeBothEndPixels) {
  struct Case { int x1, y1, x2, y2, count; } cases[] = {
      {10, 10, 10, 10, 1}, {10, 10, 20, 10, 11}, {10, 10, 10, 5, 6}, {0, 0, 5, 5, 6}, {20, 3, 0, 13, 21}};
  for (const auto& c : cases) {
    Page page;
    kav::drawLineOnPage(page, c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(pixelAt(page, c.x1, c.y1), 9);
    EXPECT_EQ(pixelAt(page, c.x2, c.y2), 9);
    EXPECT_EQ(countColour(page, 9), c.count) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(PageDrawing, ColoursAboveFifteenCountAsFifteen) {
  Page page;
  kav::drawLineOnPage(page, 0, 0, 3, 0, 16);
  kav::fillBoxOnPage(page, 0, 2, 1, 3, 200);
  EXPECT_EQ(pixelAt(page, 2, 0), 15);
  EXPECT_EQ(pixelAt(page, 1, 3), 15);
}

TEST(PageDrawing, EllipseRadiiFollowTheAspectRule) {
  // Below 1 the horizontal radius is the radius; above 1 the vertical one is.
  Page wide;
  kav::drawEllipseOnPage(wide, 320, 175, 100, 4, std::nullopt, std::nullopt, 0.5);
  EXPECT_EQ(pixelAt(wide, 420, 175), 4);
  EXPECT_EQ(pixelAt(wide, 320, 125), 4);
  EXPECT_EQ(pixelAt(wide, 320, 75), 0);
  Page tall;
  kav::drawEllipseOnPage(tall, 320, 175, 100, 4, std::nullopt, std::nullopt, 2.0);
  EXPECT_EQ(pixelAt(tall, 320, 75), 4);
  EXPECT_EQ(pixelAt(tall, 370, 175), 4);
  Page standard;  // default aspect 187/256: vertical radius 73
  kav::drawEllipseOnPage(standard, 320, 175, 100, 4, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(pixelAt(standard, 320, 175 - 73), 4);
}

TEST(PageDrawing, ArcsRunCounterClockwiseAndThroughZeroWhenEndIsSmaller) {
  // From 0 to pi: the upper half only.
  Page upper;
  kav::drawEllipseOnPage(upper, 100, 100, 50, 2, 0.0, 3.14159, 1.0);
  EXPECT_EQ(pixelAt(upper, 100, 50), 2);
  EXPECT_EQ(pixelAt(upper, 100, 150), 0);
  // From 3*pi/2 to pi/2 passes through 0: the right half only.
  Page right;
  kav::drawEllipseOnPage(right, 100, 100, 50, 2, 4.71239, 1.5708, 1.0);
  EXPECT_EQ(pixelAt(right, 150, 100), 2);
  EXPECT_EQ(pixelAt(right, 50, 100), 0);
  EXPECT_EQ(pixelAt(right, 100, 50), 2);
  EXPECT_EQ(pixelAt(right, 100, 150), 2);
}

TEST(PageDrawing, FloodFillStopsAtTheBorderAndNotOnOtherColours) {
  Page page;
  kav::drawBoxOnPage(page, 10, 10, 30, 30, 8);
  kav::drawLineOnPage(page, 15, 20, 25, 20, 4);  // another colour inside: filled over
  kav::floodFillOnPage(page, 20, 15, 14, 8);
  EXPECT_EQ(pixelAt(page, 11, 11), 14);
  EXPECT_EQ(pixelAt(page, 20, 20), 14);
  EXPECT_EQ(pixelAt(page, 10, 10), 8);
  EXPECT_EQ(pixelAt(page, 31, 31), 0);
  EXPECT_EQ(countColour(page, 14), 19 * 19);
}

TEST(PageDrawing, FloodFillOnABorderPixelPaintsNothing) {
  Page page;
  kav::drawBoxOnPage(page, 10, 10, 30, 30, 8);
  Page before = page;
  kav::floodFillOnPage(page, 10, 20, 14, 8);
  EXPECT_EQ(page.pixels, before.pixels);
}

TEST(PageDrawing, FloodFillIsFourConnected) {
  // A diagonal wall of border pixels is closed for a 4-connected fill.
  Page page;
  for (int i = 0; i < 350; ++i) kav::plotPixel(page, i, i, 8);
  kav::floodFillOnPage(page, 300, 10, 5, 8);
  EXPECT_EQ(pixelAt(page, 10, 300), 0);
  EXPECT_EQ(pixelAt(page, 639, 0), 5);
}

TEST(ScreenServices, BackgroundShowsThroughPixelValueZero) {
  auto s = services();
  s->setColor(15, 2);
  s->drawLine(0, 0, 9, 0, 4);
  kav::RgbPage rgb;
  kav::renderPage(s->page(), rgb);
  EXPECT_EQ(rgb[5], kav::kPalette[4]);
  EXPECT_EQ(rgb[700], kav::kPalette[2]);
  s->setColor(std::nullopt, 1);  // the whole screen at once
  kav::renderPage(s->page(), rgb);
  EXPECT_EQ(rgb[700], kav::kPalette[1]);
  EXPECT_EQ(rgb[5], kav::kPalette[4]);
}

TEST(ScreenServices, TextOnTheGraphicsPagePaintsValueZeroBehindTheGlyph) {
  auto s = services();
  s->fillBox(0, 0, 639, 349, 4);
  s->setColor(14, 2);
  s->locate(3, 10);
  s->printText("Hi");
  const Page& page = s->page();
  int x0 = 9 * 8;
  int y0 = 2 * 14;
  int zeros = 0;
  int glyph = 0;
  for (int y = y0; y < y0 + 14; ++y)
    for (int x = x0; x < x0 + 16; ++x) {
      zeros += pixelAt(page, x, y) == 0;
      glyph += pixelAt(page, x, y) == 14;
    }
  EXPECT_EQ(zeros + glyph, 14 * 16);
  EXPECT_GT(glyph, 10);
  EXPECT_EQ(pixelAt(page, x0 - 1, y0), 4);
  kav::ScreenText text = kav::readScreenText(page);
  EXPECT_EQ(text.lines[2].substr(9, 2), "Hi");
  EXPECT_EQ(text.colours[2].substr(8, 4), ".ee.");
}

TEST(ScreenServices, TextModeCellsAndBoxCharactersInTheDump) {
  auto s = services();
  s->setScreenMode(kav::ScreenMode::Text);
  s->setColor(14, 1);
  s->locate(1, 1);
  s->printText(std::string{kav::box::kTopLeft, kav::box::kHorizontal, kav::box::kTopRight});
  s->setColor(1, 1);
  s->printText("hidden");  // text in its own background colour shows nothing
  kav::ScreenText text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[0].substr(0, 9), "\u250C\u2500\u2510");
  EXPECT_EQ(text.colours[0].substr(0, 10), "eee.......");
}

TEST(ScreenServices, PrintingMovesTheCursorAndEndsLines) {
  auto s = services();
  s->locate(5, 78);
  s->printText("abcd");  // wraps after column 80
  EXPECT_EQ(s->cursorRow(), 6);
  EXPECT_EQ(s->cursorColumn(), 2);
  s->printNumber(-3, true);
  EXPECT_EQ(s->cursorRow(), 7);
  EXPECT_EQ(s->cursorColumn(), 1);
  s->tabTo(20);
  EXPECT_EQ(s->cursorColumn(), 20);
  kav::ScreenText text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[4].substr(77, 3), "abc");
  EXPECT_EQ(text.lines[5].substr(0, 5), "d-3  ");
}

TEST(ScreenServices, PenStandsWhereTheLastDrawingLeftIt) {
  auto s = services();
  EXPECT_EQ(s->pen().x(), 320);
  EXPECT_EQ(s->pen().y(), 175);
  s->drawEllipse(100, 90, 20, 4);
  EXPECT_EQ(s->pen().x(), 100);
  EXPECT_EQ(s->pen().y(), 90);
  s->drawLine(1, 2, 30, 40, 4);
  EXPECT_EQ(s->pen().x(), 30);
  EXPECT_EQ(s->pen().y(), 40);
  s->fillBox(5, 6, 7, 8, 4);
  EXPECT_EQ(s->pen().x(), 7);
  s->floodFill(300, 300, 2, 4);
  EXPECT_EQ(s->pen().x(), 300);
  EXPECT_EQ(s->pen().y(), 300);
  s->setScreenMode(kav::ScreenMode::Graphics);
  EXPECT_EQ(s->pen().x(), 320);
  EXPECT_EQ(s->pen().y(), 175);
}

TEST(ScreenServices, DelayIsPassesOfSpeedCountMicroseconds) {
  auto s = services();
  struct Case { int speed, n; std::int64_t micros; } cases[] = {
      {1000, 30, 30'000}, {1000, 0, 1'000}, {1000, -5, 1'000}, {250, 400, 100'000}, {4000, 17, 68'000}};
  for (const auto& c : cases) {
    s->setSpeedCount(c.speed);
    std::int64_t start = s->nowMicros();
    s->delay(c.n);
    EXPECT_EQ(s->nowMicros() - start, c.micros) << c.speed << " x " << c.n;
  }
}

TEST(ScreenServices, EnabledTrapRunsInsideADelayAndItsKeyNeverReachesPollKey) {
  auto s = services("<Up> <KP2> <Up> x");
  int ups = 0;
  int downs = 0;
  s->setKeyTrap(kav::TrapKey::Up, [&] { ++ups; });
  s->setKeyTrap(kav::TrapKey::Down, [&] { ++downs; });
  s->enableKeyTrap(kav::TrapKey::Up, true);
  s->enableKeyTrap(kav::TrapKey::Down, true);
  s->delay(100);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(s->waitKey(), "x");
}

TEST(ScreenServices, ATrapThatReplacesItselfFinishesAndTheNextPressRunsTheNewOne) {
  // The first handler installs the second for its own key and then still reads what it holds.
  auto s = services("<Up> <Up> x");
  std::vector<std::string> calls;
  const std::string name = "first handler, still running";
  s->setKeyTrap(kav::TrapKey::Up, [&s, &calls, name] {
    s->setKeyTrap(kav::TrapKey::Up, [&calls] { calls.emplace_back("second"); });
    calls.push_back(name);
  });
  s->enableKeyTrap(kav::TrapKey::Up, true);
  EXPECT_EQ(s->waitKey(), "x");
  EXPECT_EQ(calls, (std::vector<std::string>{name, "second"}));
}

TEST(ScreenServices, TheTypistPressesOnlyAtLooksSoAFlushAfterADelayLosesNoScriptedKey) {
  // A wait is no look at the keyboard: x is pressed at the flush's empty look, after the
  // emptying, and so answers the key wait that follows.
  auto s = services("x y");
  s->delay(100);
  s->flushKeys();
  EXPECT_EQ(s->waitKey(), "x");
  EXPECT_EQ(s->waitKey(), "y");
}

TEST(ScreenServices, WaitsCountFromWhenTheyAreReached) {
  // The first token is reached at the program's start, a later one when the key before it was
  // taken. Each empty look moves the clock on by a millisecond.
  struct Case {
    const char* script;
    int keysBefore;     // keys taken before the delay
    int delayBefore;    // milliseconds of delay, with no look, before the program looks again
    int emptyLooks;     // looks that find nothing before the awaited key is taken
  } cases[] = {
      {"<wait 100> x", 0, 150, 1},  // due already: pressed at the first look, taken at the next
      {"<wait 100> x", 0, 40, 61},  // 60 more milliseconds of looks, then the press
      {"a <wait 100> x", 1, 60, 41},
      {"a <wait 100> x", 1, 0, 101},
  };
  for (const auto& c : cases) {
    auto s = services(c.script);
    for (int k = 0; k < c.keysBefore; ++k) s->waitKey();
    if (c.delayBefore > 0) s->delay(c.delayBefore);
    int empty = 0;
    std::string key;
    while ((key = s->pollKey()).empty() && empty < 1000) ++empty;
    EXPECT_EQ(key, "x") << c.script;
    EXPECT_EQ(empty, c.emptyLooks) << c.script << " after a delay of " << c.delayBefore;
  }
}

TEST(ScreenServices, AShotIsWrittenAtTheNextLookIntoADirectoryMadeForIt) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kav-shot-" + std::to_string(getpid())) / "dumps";
  fs::remove_all(dir.parent_path());
  kav::HarnessSettings settings;
  settings.scriptText = "<shot mid> x";
  settings.dumpDirectory = dir.string();
  kav::ScreenServices s(std::make_unique<kav::HeadlessBackend>(), settings);
  s.printText("BEFORE");
  s.delay(50);  // no look: the dump waits
  EXPECT_FALSE(fs::exists(dir / "mid.txt"));
  s.locate(1, 1);
  s.printText("AFTER ");
  EXPECT_EQ(s.pollKey(), "");
  std::ifstream in(dir / "mid.txt");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.substr(0, 6), "AFTER ");
  EXPECT_TRUE(fs::exists(dir / "mid.png"));
  fs::remove_all(dir.parent_path());
}

// A window that records what it is given to show, on a clock of its own.
class RecordingWindow : public kav::Backend {
 public:
  bool isHeadless() const override { return false; }
  std::int64_t nowMicros() override { return now; }
  void sleepUntil(std::int64_t micros) override { now = std::max(now, micros); }
  void pumpEvents(std::vector<kav::KeyEvent>&, bool&) override {}
  void present(const kav::Page& page) override { shown.emplace_back(now, page.pixels[0]); }
  void playTone(double, double) override {}
  std::string shutdown() override { return {}; }
  std::int64_t now = 1'000'000;
  std::vector<std::pair<std::int64_t, int>> shown;  // when, and the top-left pixel then
};

TEST(ScreenServices, AWindowShowsAPageDrawnRightAfterAPresentEarlyInTheDelayThatFollows) {
  auto window = std::make_unique<RecordingWindow>();
  RecordingWindow* w = window.get();
  kav::ScreenServices s(std::move(window), kav::HarnessSettings{});
  s.setScreenMode(kav::ScreenMode::Graphics);
  EXPECT_EQ(s.pollKey(), "");  // shows the empty page
  ASSERT_FALSE(w->shown.empty());
  std::int64_t start = w->now;
  s.fillBox(0, 0, 3, 3, 4);  // the first frame of an animation
  s.delay(600);
  std::int64_t shownAt = -1;
  for (const auto& [when, pixel] : w->shown)
    if (pixel == 4 && shownAt < 0) shownAt = when;
  ASSERT_GE(shownAt, 0);
  EXPECT_LE(shownAt - start, 10'000);  // within the present interval, not after the 600 ms
}

TEST(ScreenServices, TextInTheColourTheBackgroundShowsIsNotVisibleInTheDump) {
  auto s = services();
  s->setColor(2, 2);
  s->locate(1, 1);
  s->printText("Hid");
  kav::ScreenText text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[0].substr(0, 3), "   ");
  EXPECT_EQ(text.colours[0].substr(0, 3), "...");
  s->setColor(std::nullopt, 1);  // the same pixels on another background
  text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[0].substr(0, 3), "Hid");
  EXPECT_EQ(text.colours[0].substr(0, 3), "222");
}

TEST(ScreenServices, DisabledTrapLetsTheKeyThrough) {
  auto s = services("<Up> <F9>");
  int calls = 0;
  s->setKeyTrap(kav::TrapKey::Up, [&] { ++calls; });
  EXPECT_EQ(s->waitKey(), std::string("\0H", 2));
  EXPECT_EQ(s->waitKey(), std::string("\0C", 2));
  EXPECT_EQ(calls, 0);
}

TEST(ScreenServices, ReadLineEditsAndStripsOuterBlanks) {
  auto s = services(R"("  Ab" <Backspace> "cd, e  " <Enter>)");
  s->locate(10, 6);
  std::string line = s->readLine("Name", true);
  EXPECT_EQ(line, "Acd, e");
  kav::ScreenText text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[9].substr(5, 16), "Name?   Acd, e  ");
  EXPECT_EQ(s->cursorRow(), 11);
}

// F9's question asked while a line is typed prints at the bottom row in white and leaves the
// cursor there; the line goes on after the characters typed before it, in its own colour.
TEST(ScreenServices, ReadLineGoesOnWhereItStandsAfterATrapPrintedElsewhere) {
  auto s = services(R"("1" <F9> "2" <Backspace> "3" <Enter>)");
  s->setKeyTrap(kav::TrapKey::F9, [&s] {
    s->setColor(15);
    s->locate(24, 70);
    s->printText("QUIT(Y/N)?");
    s->locate(24, 70);
    s->printText(std::string(10, ' '));
  });
  s->enableKeyTrap(kav::TrapKey::F9, true);
  s->setColor(14);
  s->locate(10, 6);
  EXPECT_EQ(s->readLine("No", true), "13");
  const kav::ScreenText text = kav::readScreenText(s->page());
  EXPECT_EQ(text.lines[9].substr(5, 6), "No? 13");
  EXPECT_EQ(text.colours[9].substr(9, 2), "ee") << "the typed figures keep the line's colour";
  EXPECT_EQ(text.lines[23], std::string(80, ' ')) << "nothing typed went to the question's row";
}

TEST(RandomGenerator, DrawsAreSinglePrecisionInTheUnitIntervalAndReplay) {
  kav::RandomGenerator a;
  kav::RandomGenerator b;
  a.seed(12345);
  b.seed(12345);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    float r = a.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_EQ(r, b.next());
    sum += r;
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
  a.seed(12346);
  b.seed(12345);
  EXPECT_NE(a.next(), b.next());
}

// The seed a program body gives its generator: KAV_SEED when the harness sets it, else the time
// of day.
TEST(ScreenServices, TheStartingSeedIsTheHarnessSeedOrTheTimeOfDay) {
  kav::HarnessSettings seeded;
  seeded.seed = 42;
  kav::ScreenServices withSeed(std::make_unique<kav::HeadlessBackend>(), seeded);
  EXPECT_EQ(withSeed.startingSeed(), 42.0);
  kav::ScreenServices withoutSeed(std::make_unique<kav::HeadlessBackend>(), kav::HarnessSettings{});
  const double seed = withoutSeed.startingSeed();
  EXPECT_GE(seed, 0.0);
  EXPECT_LT(seed, 86400.0);
  EXPECT_NEAR(seed, withoutSeed.secondsSinceMidnight(), 1.0);
}

TEST(ScreenServices, DateAndClockOfAHeadlessRun) {
  kav::HarnessSettings settings;
  settings.date = "02-29-2000";
  kav::ScreenServices s(std::make_unique<kav::HeadlessBackend>(), settings);
  EXPECT_EQ(s.todayDate(), "02-29-2000");
  double before = s.secondsSinceMidnight();
  s.delay(1500);
  double after = s.secondsSinceMidnight();
  EXPECT_NEAR(std::fmod(after - before + 86400.0, 86400.0), 1.5, 1e-6);
  kav::ScreenServices plain(std::make_unique<kav::HeadlessBackend>(), kav::HarnessSettings{});
  std::string today = plain.todayDate();
  ASSERT_EQ(today.size(), 10u);
  EXPECT_EQ(today[2], '-');
  EXPECT_EQ(today[5], '-');
}

}  // namespace
