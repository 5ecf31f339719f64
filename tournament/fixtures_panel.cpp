// The fixtures panel in the lower right of the tournament menu: the knock-out fixtures, or the
// league's (the current group's in India / Pakistan, the rest of the week in the World Cup),
// the score of a series, where the next match is played, and after the World Cup final its
// winner.
#include <array>
#include <cstddef>

#include "common/rules/tournament_kinds.h"
#include "common/ui/text_screen.h"
#include "tournament/fixture_entry.h"
#include "tournament/menu_panels.h"

namespace kav {

using namespace panel;

namespace {

// Not played, side 0 beat side 1, side 0 lost to side 1, drawn: twelve characters each.
constexpr std::array<const char*, 4> kResultWords = {"    v.      ", "  beat      ", " lost to    ", "drew with   "};

void printFixtureLine(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save, int fixture, int row) {
  const int bright = fixture == run.currentMatch ? 8 : 0;
  const int colour = fixtureColour(run, save, fixture) + bright;
  int result = fixtureResult(stage, fixture);
  if (result < kNotPlayed || result > kMatchDrawn) result = kNotPlayed;
  s.setColor(colour);
  printAt(s, row, 42, fixtureTeamName(run, save, fixture, 0));
  s.setColor(kCyan + bright);
  printAt(s, row, 55, kResultWords[result]);
  s.setColor(colour);
  printAt(s, row, 67, fixtureTeamName(run, save, fixture, 1), true);
}

void drawKnockOutFixtures(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save) {
  int finalRow = 15;
  if (tournamentKindInfo(run.tournamentKind).semiFinals) {
    s.setColor(kWhite);
    printAt(s, 14, 41, "Semi-Finals :");
    printFixtureLine(s, run, stage, save, kFirstSemiFinal, 15);
    printFixtureLine(s, run, stage, save, kSecondSemiFinal, 16);
    finalRow = 18;
  }
  if (run.currentMatch == kFinal) {
    s.setColor(kWhite);
    printAt(s, finalRow, 41, "Final:");
    printFixtureLine(s, run, stage, save, kFinal, finalRow + 1);
  }
}

void drawLeagueFixtures(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save) {
  const TournamentKindInfo& info = tournamentKindInfo(run.tournamentKind);
  int first = 0;
  int last = run.batchLast;
  int row = info.panelFirstRow;
  if (info.shape() == TournamentShape::Groups) {
    // Only the current group's fixtures.
    const int perGroup = info.fixturesPerGroup();
    const int group = run.currentMatch / perGroup;
    s.setColor(kWhite);
    printAt(s, row - 1, 41, "Group" + formatNumber(group + 1) + ":");
    first = perGroup * group;
    last = first + perGroup - 1;
  } else if (info.shape() == TournamentShape::WeeklyLeague) {
    // The rest of the current week.
    first = run.currentMatch;
    s.setColor(kLightCyan);
    printAt(s, row - 2, 41, "WEEK" + formatNumber(run.week + 1), true);
    s.printText("", true);
  }
  for (int fixture = first; fixture <= last && fixture < kLeagueFixtureCount; ++fixture) {
    printFixtureLine(s, run, stage, save, fixture, row++);
  }
  if (info.series) {
    // Before match m the second figure is the second team's wins so far; after the series it
    // is 3 less the first team's wins and the draws.
    s.setColor(kLightGreen);
    printAt(s, 18, 45,
                teamNameOf(save.teams, entrantOf(save.position, run.tournamentKind, 0)) + "  " + formatNumber(run.seriesWins) + "    " + teamNameOf(save.teams, entrantOf(save.position, run.tournamentKind, 1)) +
                    "  " + formatNumber(run.currentMatch - run.seriesWins - run.seriesDraws));
  }
}

}  // namespace

void drawFixturesPanel(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save) {
  s.fillBox(311, 146, 629, 324, 0);
  s.setColor(kLightMagenta, kBlack);
  printAt(s, 12, 51, "F I X T U R E S");
  if (run.currentMatch > kLeagueFixtureCount - 1) drawKnockOutFixtures(s, run, stage, save);
  else drawLeagueFixtures(s, run, stage, save);

  s.setColor(kWhite);
  s.locate(tournamentKindInfo(run.tournamentKind).panelNextRow, 45);
  const int ground = save.position.groundOfMatch[run.currentMatch];
  if (run.menuMode == MenuMode::BeforeMatch && ground >= 1 && ground <= kGroundCount) {
    s.printText("Next fixture at " +
                save.master.venueNames[run.venueSet][ground]);
  }
  // The menu after the final names the champion.
  if (run.menuMode == MenuMode::AfterFinal && run.currentMatch == kFinal && isTeamIndex(run.championTeam)) {
    if (run.championTeam == run.userTeam) {
      s.setColor(kLightMagenta, kBlack);
      printAt(s, 21, 45, "C O N G R A T U L A T I O N S");
    }
    s.setColor(kWhite);
    printAt(s, 22, 41, teamNameOf(save.teams, run.championTeam) + " Win The" + save.master.venueNames[run.tournamentKind][0]);
  }
}

}  // namespace kav
