/*
 * Fills a text screen with the account of a damaged save, then blocks until a key arrives. The
 * report's `keptAs` and `failure` choose the middle lines, with `keptAs` looked at first. A
 * failure also overrides `after` in the closing sentence, because the game cannot go on while the
 * damaged file is still in place.
 */
#include "common/ui/damage_report.h"

#include <string>

namespace kav {

namespace {

constexpr int kWidth = 78;  // columns 2..79

// Cuts every 78 characters without regard to words: 100 characters give rows of 78 and 22. Text
// beyond `maxRows` rows is dropped.
void printLines(ScreenServices& s, int row, const std::string& text, int maxRows) {
  for (int r = 0; r < maxRows; ++r) {
    const std::size_t from = static_cast<std::size_t>(r) * kWidth;
    if (from >= text.size()) return;
    s.locate(row + r, 2);
    s.printText(text.substr(from, kWidth));
  }
}

std::string outcomeText(const DamageReport& report, AfterDamage after) {
  if (!report.failure.ok()) return "Nothing has been saved, and the game cannot go on until the file is set aside.";
  switch (after) {
    case AfterDamage::GoesOn:
      return "The career goes on from the save before the last one.";
    case AfterDamage::NewCareer:
      return "There is no earlier save to go back to: a new career begins.";
    case AfterDamage::ProgramEnds:
      break;
  }
  return "Nothing has been saved. Start the game again to begin a new career.";
}

}  // namespace

void showDamageReport(ScreenServices& s, const DamageReport& report, AfterDamage after) {
  s.setScreenMode(ScreenMode::Text);
  s.setColor(15, 1);
  s.clearScreen();
  s.setColor(15, 4);
  s.locate(2, 2);
  s.printText(" THE SAVED CAREER IS DAMAGED ");
  s.setColor(15, 1);
  printLines(s, 4, report.damage.message(), 3);

  s.setColor(14, 1);
  s.locate(8, 2);
  if (!report.keptAs.empty()) {
    s.printText("The damaged file is kept as " + report.keptAs);
  } else if (!report.failure.ok()) {
    s.printText("The damaged file stays where it is:");
    // Only the first 78 characters fit, as row 10 holds the outcome.
    printLines(s, 9, report.failure.message(), 1);
  } else {
    s.printText("The file is missing.");
  }

  s.locate(10, 2);
  s.printText(outcomeText(report, after));
  s.setColor(15, 1);
  s.locate(12, 2);
  s.printText("Press Any Key To Continue...");
  (void)s.waitKey();
}

}  // namespace kav
