// The champions and history panel, shown at the first menu of each stage: the holders, the
// tournament's records and its history, until a key is pressed.
#include <cstddef>

#include "common/ui/prompts.h"
#include "common/ui/text_screen.h"
#include "tournament/menu_panels.h"

namespace kav {

void drawChampionsPanel(ScreenServices& s, const TournamentRun& run, const SaveSetContents& save,
                        const std::array<std::string, 4>& recordLabels) {
  const auto kind = static_cast<std::size_t>(run.tournamentKind);
  const RecordTexts& records = save.master.kindRecords[kind];
  s.setColor(kWhite, kBlack);
  printAt(s, 6, 41, "Current Champions  - " + save.master.holderName[kind], true);

  // Highest and lowest team score, highest individual score and best bowling on rows 9..12.
  s.locate(8, 41);
  for (std::size_t d = 0; d < recordLabels.size(); ++d) {
    s.printText("", true);
    s.locate(s.cursorRow(), 41);
    std::string line = recordLabels[d] + records[d];
    if (d == 3) line += records[4];
    s.printText(line);
  }

  s.setColor(kWhite, kBlack);
  printAt(s, 3, 41, save.master.venueNames[kind][0] + "- HISTORY ");
  const auto& history = save.match.historyLines[kind];
  for (int i = 0; i < kHistoryLineCount; ++i) printAt(s, 16 + i, 41, history[i]);
  waitForKey(s, KeyWait::AnyKey);
}

}  // namespace kav
