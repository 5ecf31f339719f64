// Menu item 4 in the World Cup: the whole inner screen with the seven weeks' fixtures and their
// results in two blocks, the current week bright, then the semi-finals and the final.
#include <array>
#include <cstddef>
#include <string>

#include "common/ui/text_screen.h"
#include "tournament/fixture_entry.h"
#include "tournament/menu_panels.h"

namespace kav {

using namespace panel;

namespace {

constexpr int kWeeks = 7;
constexpr int kFixturesPerWeek = 4;
constexpr int kSemiFinalWeek = 7;
constexpr int kFinalWeek = 8;

// Printed over the "v." of a played fixture; nothing for one not yet played.
constexpr std::array<const char*, 4> kGridResultWords = {"", "  beat", " lost to", "drew with"};

}  // namespace

void drawWorldCupGrid(ScreenServices& s, const TournamentRun& run, const StageTables& stage, const SaveSetContents& save) {
  const std::string& title = save.master.venueNames[kKindWorldCup][0];
  s.fillBox(11, 21, 629, 324, 0);
  s.setColor(kLightMagenta, kBlack);
  printAt(s, 3, 26, title + "FIXTURES / RESULTS ");
  s.setColor(kWhite);
  printAt(s, 4, 3, "WEEK");
  printAt(s, 4, 42, "WEEK");

  for (int week = 0; week < kWeeks; ++week) {
    const bool left = week <= 3;
    const int nameColumn = left ? 5 : 44;
    const int firstRow = left ? 5 * week + 5 : 5 * week - 15;
    const int bright = week == run.week ? 8 : 0;
    for (int place = 0; place < kFixturesPerWeek; ++place) {
      const int fixture = kFixturesPerWeek * week + place;
      const int row = firstRow + place;
      const int colour = fixtureColour(run, save, fixture) + bright;
      s.setColor(colour);
      printAt(s, row, nameColumn, fixtureTeamName(run, save, fixture, 0));
      s.setColor(kCyan + bright);
      printAt(s, row, nameColumn + 17, "v.    ");
      s.setColor(colour);
      s.printText(fixtureTeamName(run, save, fixture, 1));
      const int result = fixtureResult(stage, fixture);
      if (result >= kSideZeroWon && result <= kMatchDrawn) {
        s.setColor(kCyan + bright);
        printAt(s, row, nameColumn + 13, kGridResultWords[result]);
      }
    }
    s.setColor(kCyan + bright);
    printAt(s, firstRow, nameColumn - 2, std::to_string(week + 1));
  }

  s.setColor(run.week == kSemiFinalWeek ? kLightCyan : kCyan);
  printAt(s, 20, 42, "8 SEMI-FINALS: First     v.   Fourth", true);
  printAt(s, s.cursorRow(), 57, "Second    v.   Third");
  s.setColor(run.week == kFinalWeek && run.menuMode != MenuMode::AfterFinal ? kLightCyan : kCyan);
  printAt(s, 23, 42, "9 WORLD CUP FINAL");
}

}  // namespace kav
