// Team selection inside the real programs: a new career started by the launcher hands over to
// the career menu and then to the tournament program, whose menu opens the team-selection
// screen; the arrow keys reach its list through the program's own traps, C is refused with a
// wrong eleven, E restores the roles, and a confirmed selection is kept for the next visit.
#include <gtest/gtest.h>

#include <string>

#include "common/harness/exit_codes.h"
#include "tests/support/dump_text.h"
#include "tests/support/game_directory.h"
#include "tests/support/run_program.h"

namespace kav {
namespace {

// The colour of the name of the player at squad-list position p (screen row p + 6).
char nameColour(const test::Dump& dump, int position) { return dump.colour(position + 6)[2]; }

TEST(TeamSelectionEndToEnd, RolesThroughTheTournamentMenu) {
  const auto dir = test::makeGameDirectory("team-selection");
  // England's default squad: positions 1..4 bat, 5 bowls, 6 keeps, 7..11 bowl, 12..16 are the
  // reserves; the reserve at 13 bowls.
  const test::Run run = test::runHeadless((dir / "kavstart").string(), R"(
      <wait 100> x
      <when "Enter Your Name"> "Tester" <Enter>
      <when "Select The Team"> <Down> <Space>
      <when "MAIN MENU"> 1
      <when "HISTORY"> x
      <when "Begin Next Match"> 2
      <when "Team Selection"> <shot entry> <Down> <Down> <Down> <Down> O C <shot refused> E
      <when "Begin Next Match"> 2
      <when "Team Selection"> <Up> <shot wrapped> <Down> <Down> <Down> <Down> <Down> D
          <Down> <Down> <Down> <Down> <Down> <Down> <Down> <Down> B C
      <when "Begin Next Match"> 2
      <when "Team Selection"> <shot kept>)",
                                          test::RunOptions{dir, {}, {}, "3", "03-01-2026"});
  ASSERT_EQ(run.exitCode, kav::kExitScriptRanOut) << run.stderrText << run.readDump("last.txt");

  const test::Dump entry = test::parseDump(run.readDump("entry.txt"));
  EXPECT_NE(entry.line(3).find("England's Team Selection"), std::string::npos);
  EXPECT_EQ(nameColour(entry, 1), 'd');
  EXPECT_EQ(nameColour(entry, 5), '3');

  // Five bowlers and five others: C leaves the user on the screen without a word.
  const test::Dump refused = test::parseDump(run.readDump("refused.txt"));
  EXPECT_NE(refused.line(3).find("Team Selection"), std::string::npos);
  EXPECT_EQ(nameColour(refused, 5), 'd');

  // E restored the fifth player's bowling; Up from the first row wraps to the last.
  const test::Dump wrapped = test::parseDump(run.readDump("wrapped.txt"));
  EXPECT_EQ(nameColour(wrapped, 16), 'f');
  EXPECT_EQ(nameColour(wrapped, 1), '5');
  EXPECT_EQ(nameColour(wrapped, 5), '3');

  // The confirmed eleven: the fifth player dropped, the reserve at 13 bowling.
  const test::Dump kept = test::parseDump(run.readDump("kept.txt"));
  EXPECT_EQ(nameColour(kept, 5), '7');
  EXPECT_EQ(nameColour(kept, 13), '3');
  EXPECT_EQ(nameColour(kept, 1), 'd');
}

}  // namespace
}  // namespace kav
