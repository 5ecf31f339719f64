// What the user's match leaves on the screen around its prompts: the field and the strategy
// screens after a shot the computer's batsman played out of sight still show the fielders and
// the creases; a field placing's description leaves no tail of a longer one; the run prompt
// stands alone on its row; a batsman's answer stays on its row and Backspace puts back what it
// covered; F1 on every screen of the match that waits for keys shows that screen's help, and
// any key puts the page back as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/platform/headless_backend.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"
#include "common/ui/help_pages.h"
#include "tournament/play_fixture.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/golden.h"
#include "tests/support/match_fixture.h"
#include "tests/support/page_text.h"
#include "tests/support/scripted_services.h"
#include "tests/support/tournament_fixture.h"

namespace kav {
namespace {

constexpr double kUserWinsToss = 3;  // the seed of the match tests in which the user calls

// The field as the field-placing and strategy screens show it, looked at whenever the program
// looks at the keyboard with one of the two screens waiting for its keys while the user fields.
struct FieldLook {
  bool afterOutOfSightShot = false;  // the over's last ball was a shot decided out of sight
  int fieldersShown = 0;             // of the nine fielders of the placing inside the field
  int fieldersPlaced = 0;
  bool creasesShown = false;
};

class FieldWatchingBackend : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  const TournamentState* state = nullptr;
  std::vector<FieldLook> looks;

  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services == nullptr || state == nullptr) return;
    const InningsState& in = state->innings;
    if (in.battingSide == state->userTeam) return;
    // The over's last ball, decided out of sight (the flag is up while it flies).
    if (in.pendingCatch == 1) outOfSightBall_ = in.over * 6 + in.ball;
    const bool onFieldScreen = state->listKind == kListFieldPlacings || state->listKind == kListRiskLevels;
    if (!onFieldScreen || !services->keyTrapEnabled(TrapKey::Up)) {
      lookedThisScreen_ = false;
      return;
    }
    if (lookedThisScreen_) return;
    lookedThisScreen_ = true;
    const Page& page = services->page();
    auto pixel = [&page](int x, int y) { return page.pixels[static_cast<std::size_t>(y * kPageWidth + x)]; };
    FieldLook look;
    look.afterOutOfSightShot = outOfSightBall_ == in.over * 6 + 5 || outOfSightBall_ == (in.over - 1) * 6 + 5;
    const FieldPlacing& placing = state->save.match.fieldPlacings[in.fieldSetting];
    for (int i = 2; i <= 10; ++i) {
      const ScreenPoint& at = placing.positions[i];
      if (at.x > 630 || at.x < 180 || at.y < 40 || at.y > 310) continue;
      ++look.fieldersPlaced;
      // The figure's top edge runs from x - 1 to x + 1, two pixels above its centre.
      if (pixel(at.x, at.y - 2) == 15) ++look.fieldersShown;
    }
    // The creases: white on the field away from every figure (a turn angle left by an earlier
    // picture may tilt them, so they are looked for anywhere on the field).
    int creasePixels = 0;
    for (int y = 37; y <= 313; ++y) {
      for (int x = 175; x <= 634; ++x) {
        if (pixel(x, y) != 15) continue;
        bool onFigure = false;
        for (const ScreenPoint& at : placing.positions) onFigure = onFigure || (std::abs(at.x - x) <= 2 && std::abs(at.y - y) <= 2);
        if (!onFigure) ++creasePixels;
      }
    }
    look.creasesShown = creasePixels >= 14;
    looks.push_back(look);
  }

 private:
  int outOfSightBall_ = -100;
  bool lookedThisScreen_ = false;
};

// The England series' first fixture with the user's team in it, in-process, on a backend given
// by the test, with dumps written into the run's own directory.
struct PromptRun {
  TournamentState t;
  std::unique_ptr<ScreenServices> s;
  std::filesystem::path dumps;
  int exitCode = -1;
  RandomDraw random;  // the run's draws where the squads left them

  PromptRun(const std::string& script, std::unique_ptr<HeadlessBackend> backend = std::make_unique<HeadlessBackend>())
      : t(test::makeTournamentState({1, 1, 3})) {
    dumps = test::scratchDirectory("match-prompts");
    HarnessSettings settings;
    settings.scriptText = script;
    settings.dumpDirectory = dumps.string();
    settings.seed = static_cast<std::int64_t>(kUserWinsToss);
    s = std::make_unique<ScreenServices>(std::move(backend), settings);
    s->setScreenMode(ScreenMode::Graphics);
    random = test::prepareUserMatch(t, *s);
  }
  void play() { exitCode = test::runScreen([this] { playFixture(*s, t, random, 12); }); }
};

TEST(MatchPromptRows, FieldAndStrategyScreensShowTheFieldAfterAShotDecidedOutOfSight) {
  // Fielding first, F and then S at every bowler prompt before the bowler is chosen: every
  // field-placing and strategy screen of the innings is looked at.
  auto owned = std::make_unique<FieldWatchingBackend>();
  FieldWatchingBackend* backend = owned.get();
  PromptRun run("<when \"bat/field\"> f\n"
                "<answer until \"End Of Innings\" within 200000>\n"
                "  <on \"CHANGE YOUR FIELD\"> <Space>\n"
                "  <on \"CHANGE RISK FACTOR\"> C\n"
                "  <on \"Enter Bowler Number\"> F S 1 F S 2 F S 3 F S 4 F S 5\n"
                "  <on \"Continue Game\"> C\n"
                "  <on \"\"> x\n"
                "</answer>\n",
                std::move(owned));
  backend->services = run.s.get();
  backend->state = &run.t;
  run.play();
  ASSERT_EQ(run.exitCode, kExitScriptRanOut) << test::screenText(*run.s);
  ASSERT_GT(backend->looks.size(), 40u);
  int afterOutOfSight = 0;
  for (std::size_t i = 0; i < backend->looks.size(); ++i) {
    const FieldLook& look = backend->looks[i];
    SCOPED_TRACE("screen " + std::to_string(i) + (look.afterOutOfSightShot ? " after a shot out of sight" : ""));
    afterOutOfSight += look.afterOutOfSightShot ? 1 : 0;
    EXPECT_TRUE(look.creasesShown);
    EXPECT_EQ(look.fieldersShown, look.fieldersPlaced);
    EXPECT_GT(look.fieldersPlaced, 5);
  }
  EXPECT_GT(afterOutOfSight, 0) << "the innings must hold an over that ended on a shot decided out of sight";
}

TEST(MatchPromptRows, EachFieldDescriptionFillsRow24AloneWhateverCameBefore) {
  // Down moves through the five placings and back to the first: each description is printed
  // over the one before, longer or shorter.
  for (int downs = 0; downs <= kFieldPlacingCount; ++downs) {
    std::string script = "<when \"bat/field\"> f <when \"Enter Bowler Number\"> F <when \"CHANGE YOUR FIELD\">";
    for (int i = 0; i < downs; ++i) script += " <Down>";
    PromptRun run(script);
    run.play();
    ASSERT_EQ(run.exitCode, kExitScriptRanOut);
    const int setting = downs % kFieldPlacingCount;
    ASSERT_EQ(run.t.innings.fieldSetting, setting);
    std::string expected = run.t.save.match.fieldPlacings[static_cast<std::size_t>(setting)].description;
    expected.resize(78, ' ');
    SCOPED_TRACE("after " + std::to_string(downs) + " Down");
    EXPECT_EQ(test::textAt(*run.s, 24, 2, 78), expected);
    const std::string colours = test::colourLine(*run.s, 24);
    const std::size_t length = run.t.save.match.fieldPlacings[static_cast<std::size_t>(setting)].description.size();
    EXPECT_EQ(colours.find_first_not_of(". ", 1 + length), std::string::npos) << colours;
  }
}

TEST(MatchPromptRows, TheRunPromptStandsAloneWhereTheStrategyPromptWas) {
  PromptRun run("<when \"bat/field\"> b <when \"Enter New Batsman\"> \"1\" <Enter> <when \"Enter New Batsman\"> \"2\" <Enter>"
                " <when \"Press 'R' To Run\">");
  run.play();
  ASSERT_EQ(run.exitCode, kExitScriptRanOut);
  EXPECT_EQ(test::textAt(*run.s, 24, 57, 23), "      Press 'R' To Run ");
  EXPECT_EQ(test::colourLine(*run.s, 24).substr(56, 23), std::string(6, '.') + "fffff.fff.ff.fff.");
}

// The page rows y0..y1 of a dump's picture.
std::vector<std::uint32_t> pixelRows(const std::filesystem::path& png, int y0, int y1) {
  RgbPage rgb;
  int w = 0;
  int h = 0;
  EXPECT_TRUE(test::readPng(png.string(), rgb, w, h)) << png;
  if (w != kPageWidth || h != kPageHeight) return {};
  return std::vector<std::uint32_t>(rgb.begin() + y0 * kPageWidth, rgb.begin() + (y1 + 1) * kPageWidth);
}

TEST(MatchPromptRows, ABatsmansAnswerStaysOnItsRowAndBackspaceRestoresIt) {
  std::string erase;
  for (int i = 0; i < 3; ++i) erase += " <Backspace>";
  PromptRun run("<when \"bat/field\"> b <when \"Enter New Batsman\"> <shot prompt> \"1234567890\" <shot typed>" + erase +
                " <shot erased> \"3\" <shot again>");
  run.play();
  ASSERT_EQ(run.exitCode, kExitScriptRanOut);
  const test::Dump prompt = test::parseDump(test::readFile(run.dumps / "prompt.txt"));
  const test::Dump typed = test::parseDump(test::readFile(run.dumps / "typed.txt"));
  const test::Dump erased = test::parseDump(test::readFile(run.dumps / "erased.txt"));
  const test::Dump again = test::parseDump(test::readFile(run.dumps / "again.txt"));
  const std::string question = "Enter New Batsman No. Or 'B' Bowling, 'S' Strategy ? ";
  // The answer takes three characters (a position such as 2.6) and no more: it stays inside the
  // bottom strip, short of the screen's edge.
  EXPECT_EQ(typed.line(22).substr(23), question + "123 ");
  EXPECT_EQ(typed.line(23), prompt.line(23));
  // Backspace puts back what the typed characters covered, pixel for pixel, on both rows.
  const int top = 21 * kCellHeight;
  const int bottom = 23 * kCellHeight - 1;
  EXPECT_EQ(pixelRows(run.dumps / "erased.png", top, bottom), pixelRows(run.dumps / "prompt.png", top, bottom));
  EXPECT_EQ(erased.line(22), prompt.line(22));
  // A character typed after them lands where the first one did.
  EXPECT_EQ(again.line(22).substr(23), question + "3   ");
}


// --- F1 on the match's screens ---

// The page around each showing of the help (taken by the test's own F1 handler, which shows
// the help as the program's does), and the text of the box while it waited.
struct HelpShown {
  int screen = -1;
  std::unique_ptr<Page> before;
  std::unique_ptr<Page> after;
  std::string box;
};

class BoxReadingBackend : public HeadlessBackend {
 public:
  const ScreenServices* services = nullptr;
  std::string box;
  void pumpEvents(std::vector<KeyEvent>& keys, bool& close) override {
    HeadlessBackend::pumpEvents(keys, close);
    if (services == nullptr || !services->keyTrapEnabled(TrapKey::F1) || !helpUp) return;
    box.clear();
    for (const auto& line : readScreenText(services->page()).lines) box += line + "\n";
  }
  bool helpUp = false;
};

struct HelpCase {
  const char* name;
  std::string script;  // reaches the screen; "<F1> x" follows
  HelpScreen screen;
};
std::ostream& operator<<(std::ostream& os, const HelpCase& c) { return os << c.name; }

std::string answersUntil(const std::string& text, char toss) {
  test::AnswerPolicy p;
  p.toss = toss;
  std::string script = test::standingAnswers(p);
  script.replace(script.find("<answer>"), 8, "<answer until \"" + text + "\">");
  return script;
}

const std::string kBatting = "<when \"bat/field\"> b <when \"Enter New Batsman\"> \"1\" <Enter> <when \"Enter New Batsman\"> \"2\" <Enter>";
const std::string kFielding = "<when \"bat/field\"> f <when \"Enter Bowler Number\">";

class MatchHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(MatchHelp, F1ShowsTheScreensHelpAndAnyKeyPutsThePageBack) {
  const HelpCase& c = GetParam();
  auto owned = std::make_unique<BoxReadingBackend>();
  BoxReadingBackend* backend = owned.get();
  PromptRun run(c.script + " <F1> x", std::move(owned));
  backend->services = run.s.get();
  ScreenServices& s = *run.s;
  installHelpKey(s, true);
  std::vector<HelpShown> shown;
  s.setKeyTrap(TrapKey::F1, [&] {
    HelpShown h;
    h.screen = s.helpScreen();
    h.before = std::make_unique<Page>(static_cast<const ScreenServices&>(s).page());
    backend->helpUp = true;
    showHelp(s, static_cast<HelpScreen>(s.helpScreen()), true);
    backend->helpUp = false;
    h.after = std::make_unique<Page>(static_cast<const ScreenServices&>(s).page());
    h.box = backend->box;
    shown.push_back(std::move(h));
  });
  run.play();
  ASSERT_EQ(run.exitCode, kExitScriptRanOut) << test::screenText(s);
  ASSERT_EQ(shown.size(), 1u);
  const HelpShown& h = shown[0];
  EXPECT_EQ(h.screen, static_cast<int>(c.screen));
  const HelpPage& page = helpPageOf(c.screen);
  EXPECT_NE(h.box.find(page.title), std::string::npos) << h.box;
  EXPECT_NE(h.box.find(page.rows[0].line), std::string::npos) << h.box;
  EXPECT_NE(h.box.find(kHelpQuitLine), std::string::npos) << h.box;
  EXPECT_TRUE(h.after->pixels == h.before->pixels);
  EXPECT_TRUE(h.after->cells == h.before->cells);
  EXPECT_EQ(h.after->background, h.before->background);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MatchHelp,
    ::testing::Values(
        HelpCase{"toss", "<when \"bat/field\">", HelpScreen::Toss},
        HelpCase{"new_batsman", "<when \"bat/field\"> b <when \"Enter New Batsman\">", HelpScreen::BatsmanPrompt},
        HelpCase{"run_up", kBatting + " <when \"takes strike to face\">", HelpScreen::Delivery},
        HelpCase{"bowler", kFielding, HelpScreen::BowlerPrompt},
        HelpCase{"field_placings", kFielding + " F <when \"CHANGE YOUR FIELD\">", HelpScreen::FieldPlacings},
        HelpCase{"strategy", kFielding + " S <when \"CHANGE RISK FACTOR\">", HelpScreen::Strategy},
        HelpCase{"batting_card", kFielding + " B <when \"Extras\">", HelpScreen::AnyKey},
        HelpCase{"computers_batsman", answersUntil("Continue Game", 'f'), HelpScreen::ComputerBatsman},
        HelpCase{"innings_end", answersUntil("End Of Innings", 'f'), HelpScreen::InningsEnd},
        HelpCase{"first_innings_over", answersUntil("End Of Innings", 'f') + " B <when \"Press 'C' To Continue...\">",
                 HelpScreen::PressC},
        HelpCase{"result", answersUntil("Press 'C' to continue...", 'f'), HelpScreen::MatchResult},
        HelpCase{"appeal", answersUntil("Not Out", 'f'), HelpScreen::Appeal},
        HelpCase{"charts", answersUntil("Press 'C' to continue...", 'f') + " G <when \"Any Other Key - The Result\">",
                 HelpScreen::Charts}),
    [](const ::testing::TestParamInfo<HelpCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace kav
