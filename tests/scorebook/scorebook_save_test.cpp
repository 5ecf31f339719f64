// The scorebook on the disk: the names a save may write beside "kavsaves", the files a save
// appends to and numbers on from, the quoting of its CSV, and a save of the year's results killed
// at every step, after which the scorebook always goes with the save set that loads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <map>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/safe_save.h"
#include "common/files/save_set.h"
#include "common/platform/host/i_files.h"
#include "scorebook/scorebook_csv.h"
#include "scorebook/scorebook_files.h"
#include "scorebook/scorebook_follow.h"
#include "tests/support/career_saves.h"
#include "scorebook/scorecard_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"
#include "tests/support/saved_career.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::readFile;

// A match decided at once between two of the game's teams.
MatchRecord quickMatch(int fixture, const std::string& a, const std::string& b, int totalA, int totalB) {
  MatchRecord r;
  r.kind = MatchKind::Quick;
  r.year = 2;
  r.tournamentKind = 4;
  r.tournament = "India / Pakistan";
  r.stage = "Group 1";
  r.fixture = static_cast<Int16>(fixture);
  r.sideA = 1;
  r.sideB = 2;
  r.nameA = a;
  r.nameB = b;
  r.totalsKept = true;
  r.innings[0].total = static_cast<Int16>(totalA);
  r.innings[0].overs = 50;
  r.innings[1].total = static_cast<Int16>(totalB);
  r.innings[1].overs = 50;
  r.winner = totalA > totalB ? r.sideA : r.sideB;
  r.resultLine = (totalA > totalB ? a : b) + " beat " + (totalA > totalB ? b : a);
  r.margin = std::to_string(totalA > totalB ? totalA - totalB : totalB - totalA) + " runs";
  r.marginNumber = static_cast<Int16>(totalA > totalB ? totalA - totalB : totalB - totalA);
  r.marginUnit = "runs";
  return r;
}

// One innings a side with one batsman and one bowler each, for the innings and bowling rows.
MatchRecord simulatedMatch(int fixture) {
  MatchRecord r = quickMatch(fixture, "England", "India", 101, 99);
  r.kind = MatchKind::Simulated;
  r.totalsKept = false;
  r.inningsCount = 2;
  for (int k = 0; k < 2; ++k) {
    InningsRecord& in = r.innings[static_cast<std::size_t>(k)];
    in.teamName = k == 0 ? "England" : "India";
    in.fieldingTeamName = k == 0 ? "India" : "England";
    in.batting[0] = BattingLine{1, "A. \"Ace\" Quill", "OUT", "", in.total, 0, 0, 0, true, false};
    in.bowling[0] = BowlingLine{1, "B. Dunmore", 0, 0, 10, 0, 1, in.total, 1, false};
  }
  return r;
}

int rowsOf(const fs::path& file) { return fs::exists(file) ? csvRowCount(readFile(file)) : 0; }

std::vector<std::string> scorecardsIn(const fs::path& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // A scorecard's name begins with its number ("0007-"): a match kept aside begins otherwise.
    if (entry.is_regular_file() && name.size() > 4 && name.substr(name.size() - 4) == ".txt" &&
        std::isdigit(static_cast<unsigned char>(name[0]))) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ScorebookNames, ASaveWritesInsideTheScorebookAndNowhereElseBesideTheSaves) {
  const fs::path dir = test::scratchDirectory("scorebook-names");
  struct Case {
    const char* name;
    bool saved;
  };
  const Case cases[] = {
      {"scorebook\\matches.csv", true},
      {"scorebook\\friendlies\\0001-friendly-a-v-b.txt", true},
      {"scorebook\\..\\kavstart", false},
      {"scorebook\\other\\x.txt", false},
      {"scorebook\\", false},
      {"scorebook\\x.txt.new", false},
      {"scorebookx\\x.txt", false},
      {"kavteams\\england.dat", false},
  };
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    for (const Case& c : cases) {
      const std::vector<SaveFile> files = {SaveFile{c.name, "bytes", false}};
      const FileError e = commitSaveFiles(files);
      EXPECT_EQ(e.ok(), c.saved) << c.name << ": " << e.message();
    }
    EXPECT_EQ(readFile("scorebook/matches.csv"), "bytes");
    EXPECT_EQ(readFile("scorebook/friendlies/0001-friendly-a-v-b.txt"), "bytes");
    EXPECT_FALSE(fs::exists("scorebook/other"));
  });
}

TEST(ScorebookSave, AppendsToTheFilesOnTheDiskAndNumbersOnFromThem) {
  const fs::path dir = test::scratchDirectory("scorebook-append");
  Squad squad{};
  squad[1].name = "C. Varley";
  squad[1].playerStats[kStatRuns] = 57;
  squad[1].highScoreText[2] = " 57 not out ";
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    const std::vector<MatchRecord> first = {quickMatch(0, "England", "India", 240, 201),
                                            simulatedMatch(1)};
    ScorebookSave save = scorebookSave(first, squad);
    ASSERT_TRUE(save.ok);
    ASSERT_TRUE(commitSaveFiles(save.files).ok());
    ASSERT_EQ(save.numbers, (std::vector<int>{1, 2}));

    const std::vector<MatchRecord> second = {quickMatch(5, "New Zealand", "Pakistan", 180, 199)};
    save = scorebookSave(second, squad);
    ASSERT_TRUE(commitSaveFiles(save.files).ok());
    ASSERT_EQ(save.numbers, (std::vector<int>{3}));

    EXPECT_EQ(scorecardsIn("scorebook"),
              (std::vector<std::string>{"0001-y2-ip-f00-england-v-india.txt", "0002-y2-ip-f01-england-v-india.txt",
                                        "0003-y2-ip-f05-new-zealand-v-pakistan.txt"}));
    const std::string matches = readFile("scorebook/matches.csv");
    EXPECT_EQ(matches.substr(0, kMatchesHeader.size() + 2), std::string(kMatchesHeader) + "\r\n");
    EXPECT_EQ(csvRowCount(matches), 3);
    // A quick result: two totals, nobody batting first, no wickets or overs, the margin the
    // difference of the totals.
    EXPECT_NE(matches.find("\r\n3,2,\"India / Pakistan\",\"Group 1\",5,\"\",\"\",\"quick\",\"New Zealand\",\"Pakistan\","
                           "\"\",\"\",\"\",180,,\"\",,199,,\"\",,\"won\",\"Pakistan\",19,\"runs\",\"Pakistan beat New Zealand\","
                           "\"0003-y2-ip-f05-new-zealand-v-pakistan.txt\",\"\"\r\n"),
              std::string::npos)
        << matches;
    // The quotes in a name are doubled; a simulated innings keeps no balls, fours or sixes.
    const std::string innings = readFile("scorebook/innings.csv");
    EXPECT_EQ(csvRowCount(innings), 2);
    EXPECT_NE(innings.find("2,1,\"England\",1,\"A. \"\"Ace\"\" Quill\",\"unknown\",\"\",\"\",101,,,\r\n"), std::string::npos) << innings;
    EXPECT_EQ(csvRowCount(readFile("scorebook/bowling.csv")), 2);
    const std::string career = readFile("scorebook/career.csv");
    EXPECT_EQ(csvRowCount(career), 3 * kSquadSize);
    EXPECT_NE(career.find("\r\n1,\"C. Varley\",\"recent\",0,0,57,0,\"0\",0,0,0,0,0,0,\"\"\r\n"), std::string::npos) << career;
    EXPECT_NE(career.find("\r\n1,\"C. Varley\",\"career\",0,0,0,0,\"0\",0,0,0,0,0,0,\"57 not out\"\r\n"), std::string::npos);
  });
}

// career.csv adds the user's bowlers' part-overs, which the statistics' whole overs lose, to
// each block: the whole career's, the World Cup's in the tournament block, the cycle's in the
// recent block until the menu clears it at the cycle's end, then the new cycle's only.
TEST(ScorebookSave, CareerCsvAddsThePartOversToEachBlock) {
  const fs::path dir = test::scratchDirectory("scorebook-part-overs");
  const auto spell = [](int year, int kind, int overs, int balls) {
    MatchRecord r = simulatedMatch(0);
    r.year = static_cast<Int16>(year);
    r.tournamentKind = static_cast<Int16>(kind);
    r.innings[1].fieldingTeamName = "England";
    r.innings[1].bowling[0] = BowlingLine{1, "C. Varley", 0, 0, static_cast<Int16>(overs), static_cast<Int16>(balls), 0, 99, 1, false};
    r.innings[0].bowling[0] = BowlingLine{1, "C. Varley", 0, 0, 4, 5, 0, 10, 0, false};  // India's own C. Varley
    return r;
  };
  const auto careerRow = [](const std::string& block) {
    const std::string career = readFile("scorebook/career.csv");
    const std::size_t at = career.find("\r\n1,\"C. Varley\",\"" + block + "\",");
    return at == std::string::npos ? std::string() : career.substr(at + 2, career.find("\r\n", at + 2) - at - 2);
  };
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    Squad squad{};
    squad[1].name = "C. Varley";
    for (int block = 0; block < 3; ++block) squad[1].playerStats[static_cast<std::size_t>(block * kStatsPerBlock + kStatOversBowled)] = 9;
    const std::vector<MatchRecord> worldCup = {spell(4, kKindWorldCup, 9, 3)};
    ASSERT_TRUE(commitSaveFiles(scorebookSave(worldCup, squad, nullptr, "England").files).ok());
    EXPECT_EQ(careerRow("recent"), "1,\"C. Varley\",\"recent\",0,0,0,0,\"9.3\",57,0,0,0,0,0,\"\"");
    EXPECT_EQ(careerRow("tournament"), "1,\"C. Varley\",\"tournament\",0,0,0,0,\"9.3\",57,0,0,0,0,0,\"\"");
    EXPECT_EQ(careerRow("career"), "1,\"C. Varley\",\"career\",0,0,0,0,\"9.3\",57,0,0,0,0,0,\"\"");

    // The menu's save after the cycle: the recent and tournament blocks are cleared.
    for (int block = 0; block < 2; ++block) squad[1].playerStats[static_cast<std::size_t>(block * kStatsPerBlock + kStatOversBowled)] = 0;
    ASSERT_TRUE(commitSaveFiles(scorebookSave({}, squad, nullptr, "England").files).ok());
    EXPECT_EQ(careerRow("recent"), "1,\"C. Varley\",\"recent\",0,0,0,0,\"0\",0,0,0,0,0,0,\"\"");
    EXPECT_EQ(careerRow("tournament"), "1,\"C. Varley\",\"tournament\",0,0,0,0,\"0\",0,0,0,0,0,0,\"\"");
    EXPECT_EQ(careerRow("career"), "1,\"C. Varley\",\"career\",0,0,0,0,\"9.3\",57,0,0,0,0,0,\"\"");

    // The next cycle's first match: 2.4 more, the recent block holds the new cycle's only.
    squad[1].playerStats[kStatOversBowled] = 2;
    squad[1].playerStats[2 * kStatsPerBlock + kStatOversBowled] = 11;
    const std::vector<MatchRecord> yearOne = {spell(1, 2, 2, 4)};
    ASSERT_TRUE(commitSaveFiles(scorebookSave(yearOne, squad, nullptr, "England").files).ok());
    EXPECT_EQ(careerRow("recent"), "1,\"C. Varley\",\"recent\",0,0,0,0,\"2.4\",16,0,0,0,0,0,\"\"");
    EXPECT_EQ(careerRow("tournament"), "1,\"C. Varley\",\"tournament\",0,0,0,0,\"0\",0,0,0,0,0,0,\"\"");
    // 11 whole overs and the part-overs 3 + 4 balls: 73 balls.
    EXPECT_EQ(careerRow("career"), "1,\"C. Varley\",\"career\",0,0,0,0,\"12.1\",73,0,0,0,0,0,\"\"");
  });
}

// A scorebook an earlier version wrote, with other columns: its files are kept whole beside
// (never over an earlier one), the new rows go under today's header, and the matches go on
// from its numbers, at this save and the next.
TEST(ScorebookSave, AnEarlierScorebooksColumnsAreKeptAsideAndItsNumbersGoOn) {
  const fs::path dir = test::scratchDirectory("scorebook-earlier");
  test::inDirectory(dir, [&] {
    fs::create_directories("kavsaves");
    const std::string earlier = "match,year,tournament\r\n1,1,\"X\"\r\n2,1,\"X\"\r\n";
    test::writeFile("scorebook/matches.csv", earlier);
    test::writeFile("scorebook/matches-old.csv", "kept\r\n");
    test::writeFile("scorebook/bowling.csv", "match,innings,team,bowler,overs,maidens,runs,wickets\r\n");
    ScorebookSave save = scorebookSave(std::vector<MatchRecord>{simulatedMatch(3)}, Squad{});
    ASSERT_TRUE(commitSaveFiles(save.files).ok());
    EXPECT_EQ(save.numbers, (std::vector<int>{3}));
    EXPECT_EQ(readFile("scorebook/matches-old.csv"), "kept\r\n");
    EXPECT_EQ(readFile("scorebook/matches-old2.csv"), earlier);
    EXPECT_EQ(readFile("scorebook/bowling-old.csv"), "match,innings,team,bowler,overs,maidens,runs,wickets\r\n");
    const std::string matches = readFile("scorebook/matches.csv");
    EXPECT_EQ(matches.substr(0, kMatchesHeader.size() + 6), std::string(kMatchesHeader) + "\r\n3,2,");
    EXPECT_EQ(readFile("scorebook/bowling.csv").substr(0, kBowlingHeader.size()), kBowlingHeader);

    save = scorebookSave(std::vector<MatchRecord>{simulatedMatch(4)}, Squad{});
    ASSERT_TRUE(commitSaveFiles(save.files).ok());
    EXPECT_EQ(save.numbers, (std::vector<int>{4}));
    EXPECT_FALSE(fs::exists("scorebook/matches-old3.csv")) << "today's files are appended to";
    EXPECT_EQ(csvRowCount(readFile("scorebook/matches.csv")), 2);
  });
}

// The text card of a simulated innings gives its last bowler's part-over beside his whole
// overs, as the ball-by-ball card gives its bowler's, so that the card's overs add up to the
// innings' length.
TEST(ScorecardText, ASimulatedInningsShowsItsLastBowlersPartOver) {
  MatchRecord r = simulatedMatch(0);
  r.innings[1].bowling[0].overs = 8;
  r.innings[1].bowling[0].balls = 3;
  const std::string text = scorecardText(r);
  const std::size_t second = text.find("England bowling");
  ASSERT_NE(second, std::string::npos) << text;
  const std::size_t line = text.find("B. Dunmore", second);
  ASSERT_NE(line, std::string::npos) << text;
  const std::string row = text.substr(line, text.find('\n', line) - line);
  EXPECT_NE(row.find("  8.3  "), std::string::npos) << row;
  const std::size_t first = text.find("B. Dunmore");
  EXPECT_EQ(text.substr(first, text.find('\n', first) - first).find('.', 3), std::string::npos)
      << "the first innings' bowler has whole overs only";
}

// The matches of two saves one after the other: two, then three (two of them simulated, with
// innings rows).
std::vector<MatchRecord> firstSaveMatches() { return {quickMatch(0, "England", "India", 240, 201), simulatedMatch(1)}; }
std::vector<MatchRecord> secondSaveMatches() {
  return {simulatedMatch(2), quickMatch(3, "India", "Pakistan", 150, 151), simulatedMatch(4)};
}

// Whether the scorebook's numbers are 1..count, each once, in matches.csv and the scorecards.
void expectNumbersOnce(int count) {
  const std::vector<std::string> cards = scorecardsIn("scorebook");
  ASSERT_EQ(cards.size(), static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    const std::string prefix = (n < 10 ? "000" : "00") + std::to_string(n) + "-";
    EXPECT_EQ(cards[static_cast<std::size_t>(n - 1)].rfind(prefix, 0), 0u) << cards[static_cast<std::size_t>(n - 1)];
    EXPECT_NE(readFile("scorebook/matches.csv").find("\r\n" + std::to_string(n) + ",2,"), std::string::npos) << n;
  }
  EXPECT_EQ(rowsOf("scorebook/matches.csv"), count);
}

// A scorebook that cannot be written now: the save is made with its entries kept due in the
// save set's directory, nothing of the scorebook is written over, and the next save that can
// write it adds them in order before its own, numbered on from the highest scorecard.
TEST(ScorebookSave, AScorebookThatCannotBeWrittenNowLosesNoMatchAndCatchesUpAtTheNextSave) {
  struct Case {
    const char* name;
    std::function<void()> spoil;  // run after the first save
    std::function<void()> mend;   // run before the third
    const char* named;            // the file the reason names
    int seen = 2;                 // the earlier scorecards the numbers follow
  };
  const std::vector<Case> cases = {
      {"a directory where innings.csv goes", [] { fs::rename("scorebook/innings.csv", "innings.csv"); fs::create_directory("scorebook/innings.csv"); },
       [] { fs::remove("scorebook/innings.csv"); fs::rename("innings.csv", "scorebook/innings.csv"); }, "scorebook\\innings.csv"},
      {"a FIFO where matches.csv goes", [] { fs::rename("scorebook/matches.csv", "matches.csv"); ::mkfifo("scorebook/matches.csv", 0644); },
       [] { fs::remove("scorebook/matches.csv"); fs::rename("matches.csv", "scorebook/matches.csv"); }, "scorebook\\matches.csv"},
      {"a dangling link where matches.csv goes", [] { fs::rename("scorebook/matches.csv", "matches.csv"); fs::create_symlink("gone", "scorebook/matches.csv"); },
       [] { fs::remove("scorebook/matches.csv"); fs::rename("matches.csv", "scorebook/matches.csv"); }, "scorebook\\matches.csv"},
      {"matches.csv over the size a CSV may have", [] { fs::rename("scorebook/matches.csv", "matches.csv"); test::writeFile("scorebook/matches.csv", ""); fs::resize_file("scorebook/matches.csv", (std::uintmax_t{256} << 20) + 1); },
       [] { fs::remove("scorebook/matches.csv"); fs::rename("matches.csv", "scorebook/matches.csv"); }, "scorebook\\matches.csv"},
      // The player's scorebook taken away, a file of his in its place: it starts again once the
      // name is free.
      {"a stray file where the scorebook's directory goes", [] { fs::rename("scorebook", "kept"); test::writeFile("scorebook", "stray"); },
       [] { fs::remove("scorebook"); }, "scorebook", 0},
      {"one EIO looking at matches.csv", [] { host::failFileCallOn("scorebook/matches.csv", EIO); }, [] {}, "scorebook\\matches.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = test::scratchDirectory("scorebook-behind");
    test::inDirectory(dir, [&] {
      fs::create_directories("kavsaves");
      const std::vector<MatchRecord> first = firstSaveMatches();
      const std::vector<MatchRecord> second = secondSaveMatches();
      const std::vector<MatchRecord> third = {quickMatch(5, "New Zealand", "Pakistan", 180, 199)};
      ASSERT_TRUE(commitSaveFiles(scorebookSave(first, Squad{}).files).ok());
      c.spoil();
      const std::map<std::string, std::string> before = test::filesOf(".");
      const ScorebookSave behind = scorebookSave(second, Squad{});
      ASSERT_TRUE(behind.ok) << behind.failure.message();
      EXPECT_EQ(behind.notWritten.file, c.named) << behind.notWritten.message();
      // The due file, and the mark of how far the scorebook has got beside the set.
      ASSERT_EQ(behind.files.size(), 2u);
      EXPECT_EQ(behind.files[0].name, kScorebookDueFile);
      EXPECT_EQ(behind.files[1].name, kScorebookMarkFile);
      EXPECT_EQ(behind.numbers, (std::vector<int>{c.seen + 1, c.seen + 2, c.seen + 3}));
      ASSERT_TRUE(commitSaveFiles(behind.files).ok());
      std::map<std::string, std::string> after = test::filesOf(".");
      EXPECT_EQ(after.count("scorebook.due"), 1u);
      after.erase("scorebook.due");
      after.erase("scorebook.mark");
      std::map<std::string, std::string> beforeMark = before;
      beforeMark.erase("scorebook.mark");
      EXPECT_EQ(after, beforeMark) << "nothing else written";
      c.mend();
      EXPECT_EQ(scorecardsIn("scorebook").size(), static_cast<std::size_t>(c.seen)) << "nothing of the scorebook written";
      EXPECT_EQ(rowsOf("scorebook/matches.csv"), c.seen);
      const ScorebookSave caughtUp = scorebookSave(third, Squad{});
      ASSERT_TRUE(caughtUp.ok);
      EXPECT_TRUE(caughtUp.notWritten.ok()) << caughtUp.notWritten.message();
      EXPECT_EQ(caughtUp.numbers, (std::vector<int>{c.seen + 4}));
      ASSERT_TRUE(commitSaveFiles(caughtUp.files).ok());
      expectNumbersOnce(c.seen + 4);
      EXPECT_EQ(rowsOf("scorebook/innings.csv"), c.seen + 2 * 2);
      EXPECT_FALSE(fs::exists("kavsaves/scorebook.due")) << "caught up, the due entries go";
    });
  }
}

// The scorebook follows the set that loads: after a save of three matches, the set before it
// put back with its mark (as a damaged file makes the previous generation the set), the next
// save moves those three aside whole and its own match takes the first of their numbers. The
// three may be on the disk or still due, and the scorebook may be behind again at that save;
// without a mark nothing is moved.
TEST(ScorebookSave, TheMatchesOfASetGivenUpForTheOneBeforeItAreMovedAsideWholeAndTheirNumbersTakenAgain) {
  enum class Third { Writes, Behind, CsvUnread, OtherCareer };
  struct Case {
    const char* name;
    bool behindAtSecond;  // the three matches kept due
    Third third;          // the save after the set put back: behind, it is caught up at a fourth
    bool markPutBack = true;
  };
  const std::vector<Case> cases = {
      {"the matches on the disk", false, Third::Writes},
      {"the matches still due", true, Third::Writes},
      {"the matches still due and the scorebook behind again", true, Third::Behind},
      {"the matches on the disk and the scorebook behind at the save after", false, Third::Behind},
      // Rows that cannot be read cannot be moved: nothing is, and the matches follow them.
      {"a CSV file that cannot be read at the save after", false, Third::CsvUnread},
      {"no mark put back", false, Third::Writes, false},
      // A set brought without its scorebook (a copy, the web page's import) beside the
      // scorebook of another career: the mark speaks of another scorebook, nothing is moved.
      {"the scorebook another career's", false, Third::OtherCareer},
  };
  // A directory where innings.csv goes (it cannot be read), or where career.csv goes (the CSV
  // files read, the scorebook cannot be written).
  const auto spoil = [](const char* file) {
    const fs::path path = fs::path("scorebook") / file;
    if (fs::exists(path)) fs::rename(path, file);
    fs::create_directory(path);
  };
  const auto mend = [](const char* file) {
    const fs::path path = fs::path("scorebook") / file;
    fs::remove(path);
    if (fs::exists(file)) fs::rename(file, path);
  };
  const auto numberedIn = [](const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("scorebook")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() && std::isdigit(static_cast<unsigned char>(name[prefix.size()]))) {
        names.push_back(name.substr(prefix.size()));
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = test::scratchDirectory("scorebook-follows");
    test::inDirectory(dir, [&] {
      fs::create_directories("kavsaves");
      const std::vector<MatchRecord> first = firstSaveMatches();
      const std::vector<MatchRecord> given = secondSaveMatches();
      const std::vector<MatchRecord> again = {simulatedMatch(2)};
      ASSERT_TRUE(commitSaveFiles(scorebookSave(first, Squad{}).files).ok());
      const std::string markBefore = readFile("kavsaves/scorebook.mark");
      EXPECT_EQ(markBefore, writeScorebookMark(2));
      const std::string matchesBefore = readFile("scorebook/matches.csv");
      if (c.behindAtSecond) spoil("innings.csv");
      const ScorebookSave second = scorebookSave(given, Squad{});
      ASSERT_TRUE(commitSaveFiles(second.files).ok());
      if (c.behindAtSecond) mend("innings.csv");
      EXPECT_EQ(readFile("kavsaves/scorebook.mark"), writeScorebookMark(5));
      const std::string matchesGiven = readFile("scorebook/matches.csv");
      const std::vector<std::string> givenCards = numberedIn("");
      // The set before the second save put back, with its mark, or without one.
      if (c.markPutBack) {
        test::writeFile("kavsaves/scorebook.mark", markBefore);
      } else {
        fs::remove("kavsaves/scorebook.mark");
      }
      const char* spoiledAtThird = c.third == Third::Behind ? "career.csv" : "innings.csv";
      if (c.third == Third::Behind || c.third == Third::CsvUnread) spoil(spoiledAtThird);
      UserRecord user;
      user.userName = "Tam Orrin";
      user.startDate = "03-01-2027";
      const std::string otherNote = "Name: Wil Bessary\r\nStarted: 11-02-2025\r\n";
      if (c.third == Third::OtherCareer) test::writeFile("scorebook/career.txt", otherNote);
      const ScorebookSave third = c.third == Third::OtherCareer ? scorebookSave(again, Squad{}, &user) : scorebookSave(again, Squad{});
      ASSERT_TRUE(third.ok) << third.failure.message();
      ASSERT_TRUE(commitSaveFiles(third.files).ok());
      if (c.third == Third::OtherCareer) {
        EXPECT_EQ(readFile("scorebook/career.txt"), otherNote) << "another career's note is kept";
      }
      if (!c.markPutBack || c.third == Third::CsvUnread || c.third == Third::OtherCareer) {
        EXPECT_FALSE(third.followed.moved);
        EXPECT_EQ(third.numbers, (std::vector<int>{6}));
        if (c.third == Third::CsvUnread) {
          mend(spoiledAtThird);
          ASSERT_TRUE(commitSaveFiles(scorebookSave(std::vector<MatchRecord>{}, Squad{}).files).ok());
        }
        EXPECT_TRUE(numberedIn("abandoned-").empty());
        expectNumbersOnce(6);
        return;
      }
      EXPECT_TRUE(third.followed.moved);
      EXPECT_EQ(third.followed.first, 3);
      EXPECT_EQ(third.followed.last, 5);
      EXPECT_EQ(third.numbers, (std::vector<int>{3}));
      EXPECT_EQ(readFile("kavsaves/scorebook.mark"), writeScorebookMark(3));
      if (c.third == Third::Behind) {
        EXPECT_EQ(third.notWritten.file, "scorebook\\career.csv") << third.notWritten.message();
        EXPECT_TRUE(numberedIn("abandoned-").empty()) << "nothing written while the scorebook is behind";
        mend(spoiledAtThird);
        const ScorebookSave fourth = scorebookSave(std::vector<MatchRecord>{}, Squad{});
        ASSERT_TRUE(fourth.ok);
        EXPECT_FALSE(fourth.followed.moved) << "moved aside once";
        ASSERT_TRUE(commitSaveFiles(fourth.files).ok());
      }
      EXPECT_FALSE(fs::exists("kavsaves/scorebook.due"));
      // The three kept whole under their names after "abandoned-1-", their rows as written.
      EXPECT_EQ(numberedIn("abandoned-1-").size(), 3u);
      EXPECT_EQ(rowsOf("scorebook/abandoned-1-matches.csv"), 3);
      EXPECT_EQ(rowsOf("scorebook/abandoned-1-innings.csv"), 2 * 2);
      if (!c.behindAtSecond) {
        for (const std::string& card : givenCards) {
          if (std::stoi(card.substr(0, 4)) >= 3) {
            EXPECT_TRUE(fs::exists("scorebook/abandoned-1-" + card)) << card;
          }
        }
        // The rows the second save added, byte for byte under the header.
        EXPECT_EQ(readFile("scorebook/abandoned-1-matches.csv"),
                  matchesBefore.substr(0, matchesBefore.find("\r\n") + 2) + matchesGiven.substr(matchesBefore.size()));
      }
      // The scorebook lists the matches of the set that loaded, each number once.
      expectNumbersOnce(3);
      EXPECT_EQ(readFile("scorebook/matches.csv").substr(0, matchesBefore.size()), matchesBefore);
      EXPECT_EQ(rowsOf("scorebook/innings.csv"), 2 + 2);
    });
  }
}

// Numbers follow the highest scorecard on the disk, whatever matches.csv holds: missing, empty
// or cut, it never brings a number used twice.
TEST(ScorebookSave, NumbersFollowTheHighestScorecardWhateverMatchesCsvHolds) {
  for (const char* spoil : {"missing", "empty", "cut"}) {
    SCOPED_TRACE(spoil);
    const fs::path dir = test::scratchDirectory("scorebook-numbers");
    test::inDirectory(dir, [&] {
      fs::create_directories("kavsaves");
      ASSERT_TRUE(commitSaveFiles(scorebookSave(std::vector<MatchRecord>{quickMatch(0, "England", "India", 240, 201), simulatedMatch(1), simulatedMatch(2)}, Squad{}).files).ok());
      const std::string matches = readFile("scorebook/matches.csv");
      if (std::string(spoil) == "missing") fs::remove("scorebook/matches.csv");
      if (std::string(spoil) == "empty") test::writeFile("scorebook/matches.csv", "");
      if (std::string(spoil) == "cut") test::writeFile("scorebook/matches.csv", matches.substr(0, matches.find("\r\n") + 2));
      const ScorebookSave save = scorebookSave(std::vector<MatchRecord>{simulatedMatch(3)}, Squad{});
      EXPECT_EQ(save.numbers, (std::vector<int>{4}));
      ASSERT_TRUE(commitSaveFiles(save.files).ok());
      EXPECT_EQ(scorecardsIn("scorebook").size(), 4u);
    });
  }
}

// The year's results saved by the tournament program with its scorebook, over a career whose
// scorebook already holds two matches; killed at every step boundary of the save, the next
// start's recovery leaves either the old set with the old scorebook or the new with the new.
TEST(ScorebookSave, KilledAtEveryStepOfTheTournamentsSaveTheScorebookGoesWithTheSaveSet) {
  const fs::path origin = test::makeGameDirectory("scorebook-kill-origin");
  SaveSetContents set = test::saveSetFromGameData(origin, 3);
  set.user.year = 2;
  const std::vector<MatchRecord> earlier = {quickMatch(0, "England", "India", 240, 201), simulatedMatch(1)};
  const std::vector<MatchRecord> year = {simulatedMatch(2), quickMatch(3, "India", "Pakistan", 150, 151),
                                         simulatedMatch(4)};
  std::string oldCareer;
  std::string newCareer;
  test::inDirectory(origin, [&] {
    test::writeSaveSet(origin, set);
    const ScorebookSave before = scorebookSave(earlier, set.squad);
    ASSERT_TRUE(saveMenuSaveSet(set, kResumeAfterMenuSave, before.files).ok());
    oldCareer = careerCsv(set.squad);
  });
  SaveSetContents after = set;
  after.squad[1].playerStats[2 * kStatsPerBlock + kStatRuns] += 75;  // the career runs of player 1
  newCareer = careerCsv(after.squad);
  ASSERT_NE(oldCareer, newCareer);
  const std::string newSquad = writeSquad(after.squad);

  const fs::path dir = test::scratchDirectory("scorebook-kill");
  int kills = 0;
  int oldSets = 0;
  int newSets = 0;
  for (int step = 0;; ++step) {
    fs::remove_all(dir);
    fs::copy(origin, dir, fs::copy_options::recursive);
    const int status = test::exitCodeInChild(dir, [&] {
      static int passed = 0;
      passed = 0;
      setSaveStepHook([step](int, std::string_view) {
        if (passed++ == step) ::_exit(42);
      });
      const ScorebookSave book = scorebookSave(year, after.squad);
      return saveTournamentSaveSet(after, book.files).ok() ? 0 : 1;
    });
    if (status == 0) break;
    ASSERT_EQ(status, 42) << "step " << step;
    ++kills;
    test::inDirectory(dir, [&] { ASSERT_TRUE(recoverSaveSet().ok()); });
    SCOPED_TRACE("killed at step " + std::to_string(step));
    const bool newSet = readFile(dir / "kavsaves" / "userteam.dat") == newSquad;
    (newSet ? newSets : oldSets)++;
    EXPECT_EQ(rowsOf(dir / "scorebook" / "matches.csv"), newSet ? 5 : 2);
    EXPECT_EQ(scorecardsIn(dir / "scorebook").size(), newSet ? 5u : 2u);
    EXPECT_EQ(rowsOf(dir / "scorebook" / "innings.csv"), newSet ? 6 : 2);
    EXPECT_EQ(readFile(dir / "scorebook" / "career.csv"), newSet ? newCareer : oldCareer);
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
    }
  }
  std::printf("tournament's save with its scorebook: %d kills, %d left the old set, %d the new\n", kills, oldSets, newSets);
  EXPECT_GT(oldSets, 0);
  EXPECT_GT(newSets, 0);
  EXPECT_GE(kills, 20) << "every file of the set and of the scorebook, step by step";
}

}  // namespace
}  // namespace kav
