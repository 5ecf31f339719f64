// Help on F1: the table has one page for every screen, each fitting the box; the box shows the
// page of the screen named at the moment over a graphics page and a text page, any key takes it
// away, and the page comes back exactly as it was, with only the box's cells redrawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/platform/headless_backend.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"

namespace kav {
namespace {

TEST(HelpPages, OnePageForEveryScreenInTheOrderOfTheScreensAndEachFitsTheBox) {
  const auto& pages = helpPages();
  const std::size_t width = static_cast<std::size_t>(kHelpRightColumn - kHelpLeftColumn - 3);
  for (int i = 0; i < kHelpScreenCount; ++i) {
    const HelpPage& page = pages[static_cast<std::size_t>(i)];
    SCOPED_TRACE(std::string(page.title));
    EXPECT_EQ(static_cast<int>(page.screen), i);
    EXPECT_FALSE(page.title.empty());
    EXPECT_FALSE(page.rows[0].line.empty());
    for (const KeyRow& row : page.rows) EXPECT_LE(row.line.size(), width) << row.line;
  }
  EXPECT_LE(kHelpQuitLine.size(), width);
  // A value that names no screen gets the silent wait's page.
  EXPECT_EQ(&helpPageOf(static_cast<HelpScreen>(kHelpScreenCount)), &pages[0]);
}

// A page full of drawing: text in several colours over pixels of every colour.
void fillPage(ScreenServices& s) {
  for (int y = 0; y < kPageHeight; y += 7) s.fillBox(0, y, kPageWidth - 1, y + 6, (y / 7) % 16);
  for (int row = 1; row <= kTextRows; ++row) {
    s.setColor(row % 15 + 1);
    s.locate(row, 1);
    s.printText(std::string(kTextCols, static_cast<char>('A' + row % 26)));
  }
}

struct ModeCase {
  const char* name;
  ScreenMode mode;
};
// A case prints as its name where a test names its parameter.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }
class HelpBox : public ::testing::TestWithParam<ModeCase> {};

// Headless, keeping the text of the page each time the program looks at the keyboard while the
// help's footer shows.
class HelpReadingBackend : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  ScreenText shown;
  int looksWithHelp = 0;
  int cursorThroughTheBox = 0;  // looks with the box up and the text cursor drawn
  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services == nullptr) return;
    ScreenText text = readScreenText(services->page());
    for (const auto& line : text.lines) {
      if (line.find(kHelpFooter) != std::string::npos) {
        shown = text;
        ++looksWithHelp;
        if (services->page().cursorVisible) ++cursorThroughTheBox;
        return;
      }
    }
  }
};

struct HelpRun {
  HelpReadingBackend* backend = nullptr;
  std::unique_ptr<ScreenServices> s;
  explicit HelpRun(const std::string& script, ScreenMode mode) {
    auto owned = std::make_unique<HelpReadingBackend>();
    backend = owned.get();
    HarnessSettings settings;
    settings.scriptText = script;
    s = std::make_unique<ScreenServices>(std::move(owned), settings);
    backend->services = s.get();
    s->setScreenMode(mode);
    if (mode == ScreenMode::Graphics) s->setColor(std::nullopt, 2);
    fillPage(*s);
  }
};

// F1 while a line is being typed: the text cursor is not drawn through the box, and the typing
// goes on after it.
TEST_P(HelpBox, TheTextCursorIsNotDrawnThroughTheBox) {
  HelpRun run("<F1> x \"ab\" <Enter>", GetParam().mode);
  ScreenServices& s = *run.s;
  installHelpKey(s, false);
  s.locate(12, 20);
  EXPECT_EQ(s.readLine("Name: "), "ab") << "the keys after the box went on into the line";
  ASSERT_GT(run.backend->looksWithHelp, 0);
  EXPECT_EQ(run.backend->cursorThroughTheBox, 0);
}

TEST_P(HelpBox, ShowsThePageOfTheScreenUntilAnyKeyThenPutsThePageBack) {
  HelpRun run("<F1> x y", GetParam().mode);
  ScreenServices& s = *run.s;
  installHelpKey(s, true);
  HelpScope scope(s, HelpScreen::BowlerPrompt);
  const auto before = std::make_unique<Page>(s.page());
  s.page().damage.clear();

  EXPECT_EQ(s.waitKey(), "y") << "x closed the help and was dropped";
  const Page& after = static_cast<const ScreenServices&>(s).page();
  ASSERT_GT(run.backend->looksWithHelp, 0);

  // The box showed the bowler prompt's page, the tournament's quit line and the footer.
  std::string box;
  for (const auto& line : run.backend->shown.lines) box += line + "\n";
  const HelpPage& page = helpPageOf(HelpScreen::BowlerPrompt);
  EXPECT_NE(box.find(page.title), std::string::npos) << box;
  for (const KeyRow& row : page.rows) {
    const std::string_view line = row.line;
    if (!line.empty()) {
      EXPECT_NE(box.find(line), std::string::npos) << line;
    }
  }
  EXPECT_NE(box.find(kHelpQuitLine), std::string::npos);

  // The page as it was, and only the box's cells drawn on.
  EXPECT_TRUE(after.pixels == before->pixels);
  EXPECT_EQ(after.background, before->background);
  EXPECT_TRUE(after.cells == before->cells);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      const bool inBox = row >= kHelpTopRow && row <= kHelpBottomRow && col >= kHelpLeftColumn && col <= kHelpRightColumn;
      if (!inBox) {
        ASSERT_FALSE(after.damage.cells[row - 1][col - 1]) << row << "," << col;
      }
    }
  }
  EXPECT_TRUE(after.damage.cells[kHelpTopRow - 1][kHelpLeftColumn - 1]);
  EXPECT_EQ(s.helpScreen(), static_cast<int>(HelpScreen::BowlerPrompt));
}

TEST_P(HelpBox, AnotherTrapKeyClosesTheBoxWithoutRunningItsHandlerAndTheCareerHelpHasNoQuitLine) {
  HelpRun run("<F1> <F9> y", GetParam().mode);
  ScreenServices& s = *run.s;
  installHelpKey(s, false);
  int quits = 0;
  s.setKeyTrap(TrapKey::F9, [&] { ++quits; });
  s.enableKeyTrap(TrapKey::F9, true);
  EXPECT_EQ(s.waitKey(), "y");
  EXPECT_EQ(quits, 0);
  std::string box;
  for (const auto& line : run.backend->shown.lines) box += line + "\n";
  EXPECT_NE(box.find(helpPageOf(HelpScreen::AnyKey).title), std::string::npos) << box;
  EXPECT_EQ(box.find(kHelpQuitLine), std::string::npos);
}

// At the tournament's quit question the page has no line telling what F9 does: the player has
// just pressed it.
TEST_P(HelpBox, TheTournamentsQuitPageHasNoF9Line) {
  HelpRun run("<F1> x y", GetParam().mode);
  ScreenServices& s = *run.s;
  installHelpKey(s, true);
  HelpScope scope(s, HelpScreen::TournamentQuit);
  EXPECT_EQ(s.waitKey(), "y");
  std::string box;
  for (const auto& line : run.backend->shown.lines) box += line + "\n";
  EXPECT_NE(box.find(helpPageOf(HelpScreen::TournamentQuit).title), std::string::npos) << box;
  EXPECT_EQ(box.find(kHelpQuitLine), std::string::npos) << box;
}

INSTANTIATE_TEST_SUITE_P(Modes, HelpBox,
                         ::testing::Values(ModeCase{"graphics", ScreenMode::Graphics}, ModeCase{"text", ScreenMode::Text}),
                         [](const ::testing::TestParamInfo<ModeCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace kav
