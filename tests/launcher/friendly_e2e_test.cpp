// The launcher and the scorebook, through the real program. The friendly match, `kavstart
// --friendly TEAM TEAM [OVERS]`: a match played whole by standing answers keeps its scorecard in
// scorebook/friendlies, numbered on from the ones there, and leaves a saved career byte for byte
// as it was; a request the game cannot play is refused before any window opens. A new career
// moves the old scorebook aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/harness/exit_codes.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "tests/support/answer_scripts.h"
#include "tests/support/csv_rows.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

test::Run friendly(const fs::path& dir, std::vector<std::string> args, const std::string& script) {
  args.insert(args.begin(), "--friendly");
  return test::runInGameDirectory(dir, "kavstart", script, "3", args);
}

TEST(FriendlyMatch, IsPlayedWholeAndKeepsItsScorecardBesideAnUntouchedCareer) {
  const fs::path dir = test::makeGameDirectory("friendly-match");
  test::writeSaveSet(dir, test::saveSetFromGameData(dir, 3));
  const auto savesBefore = test::filesUnder(dir / "kavsaves");
  test::writeFile(dir / "scorebook" / "friendlies" / "0001-friendly-an-earlier-one.txt", "kept\n");

  const std::string script = test::wholeRunAnswers("Press 'C' to continue...", 300000) + "<shot result> C\n";
  const test::Run run = friendly(dir, {"New Zealand", "sri-lanka", "3"}, script);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  const test::Dump result = test::parseDump(run.readDump("result.txt"));
  const fs::path card = dir / "scorebook" / "friendlies" / "0002-friendly-new-zealand-v-sri-lanka.txt";
  ASSERT_TRUE(fs::exists(card)) << run.readDump("result.txt");
  const std::string text = test::readFile(card);
  EXPECT_EQ(text.substr(0, text.find('\n')), "New Zealand v. Sri Lanka") << "the user's side batted first, or not";
  EXPECT_NE(text.find("Friendly match"), std::string::npos);
  EXPECT_NE(text.find("New Zealand innings"), std::string::npos);
  EXPECT_NE(text.find("Sri Lanka innings"), std::string::npos);
  EXPECT_NE(text.find("Fall of Wickets"), std::string::npos);
  // Both sides' batsmen are numbered on the card.
  for (const char* innings : {"New Zealand innings", "Sri Lanka innings"}) {
    const std::size_t at = text.find(innings);
    ASSERT_NE(at, std::string::npos) << innings;
    EXPECT_NE(text.find("   1. ", at), std::string::npos) << innings;
    EXPECT_LT(text.find("  11. ", at), text.find("bowling", at)) << innings << " numbers its eleventh man";
  }
  // Three overs a side: neither innings goes past them.
  EXPECT_EQ(text.find("Overs  4"), std::string::npos) << text;
  const std::string resultLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_TRUE(result.contains(resultLine.substr(0, resultLine.size() - 1))) << resultLine << run.readDump("result.txt");
  // A friendly gives no points, on the screen or on the card.
  EXPECT_EQ(resultLine.find("pts)"), std::string::npos) << resultLine;
  EXPECT_TRUE(resultLine.find(" beat ") != std::string::npos || resultLine.find(" drew with ") != std::string::npos)
      << resultLine;

  // Beside it, its two charts as pictures.
  const std::string worm = test::readFile(dir / "scorebook" / "friendlies" / "0002-friendly-new-zealand-v-sri-lanka-worm.png");
  const std::string manhattan =
      test::readFile(dir / "scorebook" / "friendlies" / "0002-friendly-new-zealand-v-sri-lanka-manhattan.png");
  EXPECT_EQ(worm.substr(0, 4), "\x89PNG");
  EXPECT_EQ(manhattan.substr(0, 4), "\x89PNG");
  EXPECT_NE(worm, manhattan);

  EXPECT_EQ(test::readFile(dir / "scorebook" / "friendlies" / "0001-friendly-an-earlier-one.txt"), "kept\n");
  EXPECT_EQ(test::filesUnder(dir / "kavsaves"), savesBefore) << "no save file is written";
  EXPECT_FALSE(fs::exists(dir / "scorebook" / "matches.csv")) << "a friendly is no match of the career";
  // Its own CSV rows and its JSON file in the friendlies' folder, numbered as its scorecard, and
  // all of them agree with the card when an analyst's reader reads them.
  const auto matches = test::csvRows(dir / "scorebook" / "friendlies" / "matches.csv");
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0][0], "2");
  EXPECT_EQ(matches[0][27], "0002-friendly-new-zealand-v-sri-lanka.json");
  const test::ScorebookAudit audit = test::auditScorebook(dir / "scorebook" / "friendlies");
  EXPECT_TRUE(audit.agrees) << audit.report;
  EXPECT_NE(audit.report.find("1 matches, 1 JSON files"), std::string::npos) << audit.report;
}

TEST(FriendlyMatch, F1ShowsTheHelpOfTheScreenInFrontOfThePlayer) {
  const fs::path dir = test::makeGameDirectory("friendly-help");
  const test::Run run = friendly(dir, {"New Zealand", "sri-lanka", "3"},
                                 "<when \"wins toss\"> <wait 1500> <shot toss> <F1> <shot help> x <shot after>");
  ASSERT_EQ(run.exitCode, kav::kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
  const test::Dump help = test::parseDump(run.readDump("help.txt"));
  EXPECT_TRUE(help.contains(std::string(kav::kHelpFooter))) << run.readDump("help.txt");
  // The right-hand header, where a tournament's menu names the tournament, names the match.
  const test::Dump toss = test::parseDump(run.readDump("toss.txt"));
  EXPECT_EQ(toss.line(3).substr(40, 33), "      F R I E N D L Y   M A T C H") << run.readDump("toss.txt");
  EXPECT_TRUE(help.contains(std::string(kav::kFriendlyHelpLine))) << "the page says what the mode is";
  EXPECT_FALSE(help.contains("tournament"));
  EXPECT_EQ(run.readDump("after.png"), run.readDump("toss.png"));
}

// F9 answered N leaves the page as it was, the bottom right corner included; F1 during the
// question shows the question's own help at once, and the keys after it are taken.
TEST(FriendlyMatch, TheQuitQuestionAnsweredNoLeavesThePageAndF1ShowsItsHelpAtOnce) {
  const fs::path dir = test::makeGameDirectory("friendly-quit");
  const test::Run run = friendly(dir, {"New Zealand", "sri-lanka", "3"},
                                 "<when \"wins toss\"> <wait 1500> <shot toss> <F9> <when \"QUIT(Y/N)?\"> <shot question>"
                                 " <F1> <shot help> x <shot back> n <shot after>");
  ASSERT_EQ(run.exitCode, kav::kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");
  // A friendly is no tournament: the row under the question says that this match is not kept.
  const test::Dump question = test::parseDump(run.readDump("question.txt"));
  EXPECT_TRUE(question.contains(std::string(kav::kQuitWarning))) << run.readDump("question.txt");
  EXPECT_FALSE(question.contains("tournament")) << run.readDump("question.txt");
  const test::Dump help = test::parseDump(run.readDump("help.txt"));
  EXPECT_TRUE(help.contains(std::string(kav::helpPageOf(kav::HelpScreen::QuitQuestion).rows[0].line)))
      << run.readDump("help.txt");
  EXPECT_TRUE(help.contains("QUIT(Y/N)?")) << "the box shows while the question waits";
  EXPECT_EQ(run.readDump("back.txt"), run.readDump("question.txt"));
  EXPECT_EQ(run.readDump("back.png"), run.readDump("question.png"));
  EXPECT_EQ(run.readDump("after.txt"), run.readDump("toss.txt"));
  EXPECT_EQ(run.readDump("after.png"), run.readDump("toss.png")) << "nothing of the question is left";
}

// In a game directory that holds no career the scorecard and its charts are kept all the same,
// and no "kavsaves" is made for them.
TEST(FriendlyMatch, WithoutACareerKeepsItsScorecardAndChartsAndMakesNoSaves) {
  const fs::path dir = test::makeGameDirectory("friendly-no-career");
  const std::string script = test::wholeRunAnswers("Press 'C' to continue...", 300000) + "C\n";
  const test::Run run = friendly(dir, {"India", "Zimbabwe", "2"}, script);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";
  const fs::path book = dir / "scorebook" / "friendlies";
  for (const char* name : {"0001-friendly-india-v-zimbabwe.txt", "0001-friendly-india-v-zimbabwe-worm.png",
                           "0001-friendly-india-v-zimbabwe-manhattan.png"}) {
    EXPECT_TRUE(fs::exists(book / name)) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "kavsaves"));
}

TEST(FriendlyMatch, ARequestThatCannotBePlayedIsRefusedBeforeAnyWindow) {
  const fs::path dir = test::makeGameDirectory("friendly-refused");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"England"}, "two teams"},
      {{"England", "Mars"}, "no team is called \"Mars\""},
      {{"england", "ENGLAND"}, "cannot play itself"},
      {{"England", "India", "0"}, "1 to 50"},
      {{"England", "India", "51"}, "1 to 50"},
      {{"England", "India", "ten"}, "1 to 50"},
      {{"England", "India", "20", "more"}, "two teams"},
  };
  for (const Case& c : cases) {
    const test::Run run = friendly(dir, c.args, "");
    EXPECT_EQ(run.exitCode, kav::kExitFailure) << c.says;
    EXPECT_NE(run.stderrText.find(c.says), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("--friendly TEAM TEAM [OVERS]"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(dir / "scorebook"));
  EXPECT_FALSE(fs::exists(dir / "kavsaves"));
}

// A new career moves the scorebook of the career given up aside, under that career's start date
// (after the names already taken), and begins its own; nothing of the old one is lost.
TEST(NewCareer, MovesTheOldScorebookAsideUnderItsStartDate) {
  const fs::path dir = test::makeGameDirectory("scorebook-aside");
  test::writeFile(dir / "scorebook" / "career.txt", "Name: Jo Bloggs\r\nStarted: 04-02-2026\r\n");
  test::writeFile(dir / "scorebook" / "0001-y1-eng-f00-england-v-india.txt", "an old match\n");
  test::writeFile(dir / "scorebook-2026-04-02" / "career.txt", "an older career of the same day\n");
  const auto old = test::filesUnder(dir / "scorebook");

  test::RunOptions options;
  options.gameDir = dir;
  options.date = "06-15-1999";
  const std::string script = "<wait 100> x\n<when \"Enter Your Name\"> \"Kit Marlowe\" <Enter>\n"
                             "<when \"Select The Team\"> <Space>\n<when \"MAIN MENU\"> q <when \"QUIT(Y/N)?\"> y\n";
  const test::Run run = test::runHeadless((dir / "kavstart").string(), script, options);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  EXPECT_EQ(run.keysLeft(), 0) << "the run ended where its script ends";

  EXPECT_EQ(test::filesUnder(dir / "scorebook-2026-04-02-2"), old);
  EXPECT_EQ(test::readFile(dir / "scorebook-2026-04-02" / "career.txt"), "an older career of the same day\n");
  // The new career's own scorebook, from the menu's save at the quit: no match yet.
  EXPECT_EQ(test::readFile(dir / "scorebook" / "career.txt"), "Name: Kit Marlowe\r\nStarted: 06-15-1999\r\n");
  EXPECT_TRUE(fs::exists(dir / "scorebook" / "career.csv"));
  EXPECT_FALSE(fs::exists(dir / "scorebook" / "0001-y1-eng-f00-england-v-india.txt"));
}

// A new career whose old scorebook cannot be moved aside (here every name beside it is taken):
// the player is told, the new career is saved whole, and the old scorebook stays as it was, its
// career.txt and career.csv still the old career's, never the new one's over the old matches.
TEST(NewCareer, AnOldScorebookThatCannotBeMovedAsideIsToldAndKeepsItsCareersName) {
  const fs::path dir = test::makeGameDirectory("scorebook-not-aside");
  test::writeFile(dir / "scorebook" / "career.txt", "Name: Jo Bloggs\r\nStarted: 04-02-2026\r\n");
  test::writeFile(dir / "scorebook" / "career.csv", "the old career's players\r\n");
  test::writeFile(dir / "scorebook" / "0001-y1-eng-f00-england-v-india.txt", "an old match\n");
  fs::create_directories(dir / "scorebook-2026-04-02");
  for (int n = 2; n <= 99; ++n) fs::create_directories(dir / ("scorebook-2026-04-02-" + std::to_string(n)));
  const auto old = test::filesUnder(dir / "scorebook");

  test::RunOptions options;
  options.gameDir = dir;
  options.date = "06-15-1999";
  const std::string script = "<wait 100> x\n<when \"Enter Your Name\"> \"Kit Marlowe\" <Enter>\n"
                             "<when \"Select The Team\"> <Space>\n<when \"Press Any Key To Continue...\"> <shot told> x\n"
                             "<when \"MAIN MENU\"> q <when \"QUIT(Y/N)?\"> y\n";
  const test::Run run = test::runHeadless((dir / "kavstart").string(), script, options);
  ASSERT_EQ(run.exitCode, kav::kExitNormal) << run.stderrText << run.readDump("last.txt");
  const std::string told = run.readDump("told.txt");
  for (const char* text : {"THE OLD SCOREBOOK COULD NOT BE MOVED ASIDE", "too many old scorebooks", "The new career is saved.",
                           "move the old scorebook away by hand"}) {
    EXPECT_NE(told.find(text), std::string::npos) << text << " in\n" << told;
  }
  // The new career saved whole; the old scorebook byte for byte as it was.
  EXPECT_NE(test::readFile(dir / "kavsaves" / "user.sav").find("Kit Marlowe"), std::string::npos);
  EXPECT_EQ(test::filesUnder(dir / "scorebook"), old);
  EXPECT_TRUE(test::filesUnder(dir / "scorebook-2026-04-02-99").empty());
}

}  // namespace
}  // namespace kav
