// The common prompts and the match pictures: the quit questions, the key waits with keys typed
// before them, the arrow-key switch, and the seven panel pictures with the run-out
// animation's frames and waits.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/page_drawing.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "common/ui/panel_pictures.h"
#include "common/ui/prompts.h"
#include "tests/support/golden.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

// Headless services in graphics mode, fed by the key script.
std::unique_ptr<ScreenServices> servicesWithKeys(const std::string& script) {
  return test::headlessServices(script, ScreenMode::Graphics);
}

using test::textAt;

// --- askQuit ---

struct QuitCase {
  const char* answer;  // the key script after the prompt shows
  bool quits;
};
std::ostream& operator<<(std::ostream& out, const QuitCase& c) { return out << c.answer; }

class PromptAskQuit : public ::testing::TestWithParam<QuitCase> {};

TEST_P(PromptAskQuit, EndsOnYesAndOtherwiseClearsThePrompt) {
  const QuitCase& c = GetParam();
  // The answer is typed only once the question is on the screen.
  auto s = servicesWithKeys(std::string("<when \"QUIT(Y/N)?\"> ") + c.answer);
  if (c.quits) {
    EXPECT_EQ(test::runScreen([&] { askQuit(*s); }), kav::kExitNormal) << "the program ended after " << c.answer;
    EXPECT_EQ(textAt(*s, 24, 70, 10), "QUIT(Y/N)?");
    // The warning stood under the question, ending at the last column.
    EXPECT_EQ(textAt(*s, 25, 25, 56), "Y ends the game at once and keeps nothing of this match.");
  } else {
    // Something on the warning's row, to be put back after the answer.
    s->setColor(4, 1);
    s->locate(25, 20);
    s->printText("a row that the warning covers and gives back");
    const auto before = std::make_unique<Page>(static_cast<const ScreenServices&>(*s).page());
    askQuit(*s);
    EXPECT_EQ(textAt(*s, 24, 70, 11), std::string(11, ' '));
    const Page& after = static_cast<const ScreenServices&>(*s).page();
    EXPECT_TRUE(after.pixels == before->pixels);
    EXPECT_TRUE(after.cells == before->cells);
    EXPECT_EQ(s->cursorRow(), 24);
    EXPECT_EQ(s->cursorColumn(), 80);
  }
  EXPECT_EQ(s->foreground(), 15);
}

INSTANTIATE_TEST_SUITE_P(PromptAnswers, PromptAskQuit,
                         ::testing::Values(QuitCase{"y", true}, QuitCase{"Y", true}, QuitCase{"n", false},
                                           QuitCase{"N", false}, QuitCase{"<Esc>", false},
                                           QuitCase{"<Up>", false}, QuitCase{"<Enter>", false}));

// --- waitForKey ---

struct WaitCase {
  int mode;
  bool typedBefore;  // the script's first key is already waiting when the wait begins
  const char* script;
  const char* nextKey;  // the key the program reads after the wait
};
std::ostream& operator<<(std::ostream& out, const WaitCase& c) {
  return out << "mode " << c.mode << (c.typedBefore ? ", typed before: " : ": ") << c.script;
}

class PromptWaitForKey : public ::testing::TestWithParam<WaitCase> {};

TEST_P(PromptWaitForKey, DropsKeysTypedBeforeAndWaitsAsItsModeSays) {
  const WaitCase& c = GetParam();
  auto s = servicesWithKeys(c.script);
  if (c.typedBefore) {
    ASSERT_EQ(s->pollKey(), "");  // the typist presses its first key now
  }
  waitForKey(*s, c.mode);
  EXPECT_EQ(s->waitKey(), c.nextKey);
  bool prompt = textAt(*s, 7, 48, 24) == "Press 'C' To Continue...";
  EXPECT_EQ(prompt, c.mode == 1);
  if (c.mode == 1) {
    EXPECT_EQ(readScreenText(s->page()).colours[6].substr(47, 5), "fffff");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PromptWaitForKey,
    ::testing::Values(
        // A "c" typed before the wait does not answer it; only a C typed during it does.
        WaitCase{1, true, "c x C M", "M"}, WaitCase{1, false, "a b <Enter> C M", "M"},
        WaitCase{1, false, "x c M", "M"}, WaitCase{1, true, "C <Up> 7 c M", "M"},
        WaitCase{0, true, "k a M", "M"}, WaitCase{0, false, "a M", "M"},
        WaitCase{2, true, "k M", "M"}, WaitCase{2, false, "M", "M"}));

// --- setArrowKeyEvents ---

TEST(PromptArrowKeyEvents, SwitchesTheUpAndDownTrapsTogether) {
  auto s = servicesWithKeys("<Up> <KP8> <Down> <KP2> M <Up> <Down> Z");
  int ups = 0;
  int downs = 0;
  s->setKeyTrap(TrapKey::Up, [&] { ++ups; });
  s->setKeyTrap(TrapKey::Down, [&] { ++downs; });
  setArrowKeyEvents(*s, true);
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Up));
  EXPECT_TRUE(s->keyTrapEnabled(TrapKey::Down));
  EXPECT_EQ(s->waitKey(), "M");  // both keypads' arrows went to the traps
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 2);
  setArrowKeyEvents(*s, false);
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Up));
  EXPECT_FALSE(s->keyTrapEnabled(TrapKey::Down));
  EXPECT_EQ(s->waitKey(), keys::kUp);
  EXPECT_EQ(s->waitKey(), keys::kDown);
  EXPECT_EQ(s->waitKey(), "Z");
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(downs, 2);
}

// --- drawPanelPicture ---

class PanelPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    s.setScreenMode(ScreenMode::Graphics);
    s.setColor(std::nullopt, 1);  // the match screen's background
    s.setSpeedCount(1000);
  }
  int at(int x, int y) const { return pixelAt(std::as_const(s).page(), x, y); }
  const Page& page() const { return std::as_const(s).page(); }

  ScreenServices s{std::make_unique<HeadlessBackend>(), HarnessSettings{}};
};

TEST_F(PanelPictures, MarkTheMatchScreenForRedrawBeforePaintingThePanel) {
  for (int picture = 0; picture <= 6; ++picture) {
    s.setScreenMode(ScreenMode::Graphics);
    int marks = 0;
    drawPanelPicture(s, static_cast<PanelPicture>(picture), 3, [&] {
      ++marks;
      EXPECT_EQ(at(kPanelLeft, kPanelTop), 0) << "picture " << picture << ": the panel was painted first";
    });
    EXPECT_EQ(marks, 1) << picture;
  }
}

TEST_F(PanelPictures, ANumberOutsideTheSevenLeavesAnEmptyPanel) {
  for (int picture : {-1, 7, 1000}) {
    s.setScreenMode(ScreenMode::Graphics);
    drawPanelPicture(s, static_cast<PanelPicture>(picture), 3, {});
    int panel = 0;
    int elsewhere = 0;
    for (int y = 0; y < kPageHeight; ++y)
      for (int x = 0; x < kPageWidth; ++x) {
        bool inside = x >= kPanelLeft && x <= kPanelRight && y >= kPanelTop && y <= kPanelBottom;
        (inside ? panel : elsewhere) += at(x, y) == (inside ? kPanelColour : 0) ? 0 : 1;
      }
    EXPECT_EQ(panel, 0) << picture;
    EXPECT_EQ(elsewhere, 0) << picture;
  }
}

class StillPictures : public PanelPictures, public ::testing::WithParamInterface<int> {};

TEST_P(StillPictures, MatchTheirGoldenImagesAndTakeNoTime) {
  int picture = GetParam();
  std::int64_t before = s.nowMicros();
  drawPanelPicture(s, static_cast<PanelPicture>(picture), 0, {});
  EXPECT_EQ(s.nowMicros(), before);
  EXPECT_TRUE(test::matchesGoldenImage(page(), "panel_picture_" + std::to_string(picture)));
}

INSTANTIATE_TEST_SUITE_P(PanelStill, StillPictures, ::testing::Range(0, 6));

struct RunOutCase {
  int p;
  std::int64_t micros;  // both waits, at one millisecond a pass
};
std::ostream& operator<<(std::ostream& out, const RunOutCase& c) { return out << "p = " << c.p; }

class RunOutWaits : public PanelPictures, public ::testing::WithParamInterface<RunOutCase> {};

TEST_P(RunOutWaits, TheSecondFrameStaysLongestForTheClosestCall) {
  const RunOutCase& c = GetParam();
  std::int64_t before = s.nowMicros();
  drawPanelPicture(s, PanelPicture::RunOutDecision, c.p, {});
  EXPECT_EQ(s.nowMicros() - before, c.micros) << "p = " << c.p;
}

INSTANTIATE_TEST_SUITE_P(PanelRunOut, RunOutWaits,
                         ::testing::Values(RunOutCase{3, (600 + 1000) * 1000}, RunOutCase{0, (600 + 100) * 1000},
                                           RunOutCase{6, (600 + 100) * 1000}, RunOutCase{2, (600 + 700) * 1000},
                                           RunOutCase{5, (600 + 400) * 1000}, RunOutCase{1, (600 + 400) * 1000},
                                           RunOutCase{9, (600 + 1) * 1000}));

TEST_F(PanelPictures, TheRunOutFramesMatchTheirGoldenImages) {
  for (int p : {0, 3}) {
    std::string name = "panel_picture_6_p" + std::to_string(p);
    s.setScreenMode(ScreenMode::Graphics);
    s.setColor(std::nullopt, 1);
    s.fillBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanelColour);
    drawRunOutFrame(s, 1, p);
    EXPECT_TRUE(test::matchesGoldenImage(page(), name + "_frame1"));
    s.setScreenMode(ScreenMode::Graphics);
    s.setColor(std::nullopt, 1);
    drawPanelPicture(s, PanelPicture::RunOutDecision, p, {});
    EXPECT_TRUE(test::matchesGoldenImage(page(), name));
  }
}

TEST_F(PanelPictures, ARunOutWithNoStepsDrawsTheFirstBatBelowTheCrease) {
  // p = 0 gives h = -12: the bat's sides go 12 pixels down from the crease at y 257, below the
  // panel, where the second frame's fill does not reach.
  drawPanelPicture(s, PanelPicture::RunOutDecision, 0, {});
  for (int y = 258; y <= 269; ++y) {
    EXPECT_EQ(at(35, y), 8) << y;
    EXPECT_EQ(at(65, y), 8) << y;
  }
  EXPECT_EQ(at(50, 269), 8);
  s.setScreenMode(ScreenMode::Graphics);
  s.setColor(std::nullopt, 1);
  drawPanelPicture(s, PanelPicture::RunOutDecision, 1, {});  // h = 3: the bat stays above the crease
  EXPECT_EQ(at(35, 260), 0);
  EXPECT_EQ(at(35, 255), 8);
}

// On the match screen the panel sits in a red frame beside the blue strips and the green field.
// Some outlines leave one-pixel gaps at the panel's edge; their fills must still stop at the
// panel, so outside it nothing changes but the strokes of the outlines themselves.
TEST_F(PanelPictures, FillsStayInsideThePanelOnTheMatchScreen) {
  struct Case {
    int picture, p;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {6, 1}, {6, 3}, {6, 6}};
  for (const Case& c : cases) {
    s.setScreenMode(ScreenMode::Graphics);
    s.fillBox(0, 0, 639, 349, 4);
    s.fillBox(5, 6, 634, 32, 1);
    s.fillBox(175, 37, 634, 313, 2);
    s.fillBox(5, 261, 170, 284, 1);
    s.fillBox(5, 317, 634, 341, 1);
    const Page before = page();
    drawPanelPicture(s, static_cast<PanelPicture>(c.picture), c.p, {});
    int changed = 0;
    for (int y = 0; y < kPageHeight; ++y)
      for (int x = 0; x < kPageWidth; ++x) {
        bool inside = x >= kPanelLeft && x <= kPanelRight && y >= kPanelTop && y <= kPanelBottom;
        if (!inside && at(x, y) != pixelAt(before, x, y) && at(x, y) != 8) ++changed;
      }
    EXPECT_EQ(changed, 0) << "picture " << c.picture << " p = " << c.p;
  }
}

// The fill of the six's coat starts inside an outline that is open at the foot of the panel:
// it paints the coat and stops at the panel's edge instead of reaching the rest of the figure.
TEST_F(PanelPictures, TheSixsCoatIsFilledWithinThePanel) {
  drawPanelPicture(s, PanelPicture::Six, 0, {});
  EXPECT_EQ(at(85, 150), 15);   // the coat
  EXPECT_EQ(at(10, 250), 7);    // the panel round the umpire, filled from his head
  EXPECT_EQ(at(85, 300), 0);    // below the panel: untouched
  EXPECT_EQ(at(400, 100), 0);
}

}  // namespace
}  // namespace kav
