/*
 * Turns file errors and damage reports into text-mode screens that stay up until the closing key
 * wait ends. Both screens follow one path: the title routine clears the screen and leaves white on
 * blue set, the wrapped error goes in from row 4, the outcome is drawn in yellow, and the prompt
 * at row 12 waits. The wording is built by separate functions that only return strings, so one
 * outcome text can serve several screens. Nothing is kept here between calls; within a screen the
 * current colour carries over from step to step.
 */
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"

#include <algorithm>
#include <string>

namespace kav {

namespace {

constexpr int kWidth = 78;  // columns 2..79

// The text over up to `maxRows` rows from `row`, each broken at its last blank within the width
// (or at the width when a word is longer).
void printLines(ScreenServices& s, int row, const std::string& text, int maxRows) {
  // Start of the text not yet printed; whatever is left after maxRows rows is dropped.
  std::size_t from = 0;
  for (int r = 0; r < maxRows && from < text.size(); ++r) {
    std::size_t length = std::min<std::size_t>(kWidth, text.size() - from);
    if (from + length < text.size()) {
      // The search includes the character just past the width, so a word ending exactly at the
      // 78th character still fills the row. A blank at `from` itself is refused, as it would give
      // an empty row and no progress.
      const std::size_t blank = text.rfind(' ', from + length);
      if (blank != std::string::npos && blank > from) length = blank - from;
    }
    s.locate(row + r, 2);
    s.printText(text.substr(from, length));
    from += length;
    while (from < text.size() && text[from] == ' ') ++from;
  }
}

// A failure outranks `after`. keptAs is tested before the passing fault, because once the file has
// been set aside the text "nothing set aside" would be untrue.
std::string outcomeText(const DamageReport& report, AfterDamage after) {
  if (!report.failure.ok()) {
    if (!report.keptAs.empty()) {
      // Set aside, but the save before could not be put in its place: the next start does it.
      return "The save before could not be put back yet: start the game again to go on from it.";
    }
    // A disk that failed for a moment before anything was touched: the next start tries again.
    if (isPassingFault(report.failure)) return passingFaultOutcome();
    return "Nothing has been saved, and the game cannot go on until the file is set aside.";
  }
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

void showTitle(ScreenServices& s, std::string_view title) {
  s.setScreenMode(ScreenMode::Text);
  s.setColor(kWhite, kBlue);
  s.clearScreen();
  s.setColor(kWhite, kRed);
  s.locate(2, 2);
  s.printText(" " + std::string(title) + " ");
  s.setColor(kWhite, kBlue);
}

// Sets the colour again because the callers arrive here with yellow still current.
void waitAtTheEnd(ScreenServices& s) {
  s.setColor(kWhite, kBlue);
  s.locate(12, 2);
  s.printText("Press Any Key To Continue...");
  readKeyOf(s, HelpScreen::DiskError);
}

}  // namespace

void showDamageReport(ScreenServices& s, const DamageReport& report, AfterDamage after) {
  showTitle(s, "THE SAVED CAREER IS DAMAGED");
  printLines(s, 4, report.damage.message(), 3);

  s.setColor(kYellow, kBlue);
  s.locate(8, 2);
  if (!report.keptAs.empty()) {
    s.printText("The damaged file is kept as " + report.keptAs);
    // Here the file was set aside but a later step failed, so both facts are shown.
    if (!report.failure.ok()) printLines(s, 9, report.failure.message(), 1);
  } else if (!report.failure.ok()) {
    s.printText("The damaged file stays where it is:");
    printLines(s, 9, report.failure.message(), 1);
  } else {
    s.printText("The file is missing.");
  }

  s.locate(10, 2);
  s.printText(outcomeText(report, after));
  waitAtTheEnd(s);
}

void showFileReport(ScreenServices& s, std::string_view title, const std::string& error,
                    const std::string& outcome) {
  showTitle(s, title);
  printLines(s, 4, error, 3);
  s.setColor(kYellow, kBlue);
  printLines(s, 8, outcome, 2);
  waitAtTheEnd(s);
}

std::string damagedInstallationText(const FileError& e) { return e.message() + " - reinstall the game"; }

std::string passingFaultOutcome() {
  return "Nothing has been written or set aside. Start the game again to try once more.";
}

// `committed` decides the wording: a committed save must not be reported as lost, even though an
// error came back.
std::string failedSaveOutcome(const FileError& e, std::string_view whatIsSaved) {
  if (e.committed) return std::string(whatIsSaved) + " saved and will be completed at the next start.";
  return "Nothing has been saved: the career stands on the disk as it was saved before.";
}

// False means nothing was shown and the caller must deal with the error itself. That includes
// damage to a file of the save set, which is left out here because this screen tells the player to
// mend the game's own files.
bool reportLoadStopper(ScreenServices& s, const FileError& e) {
  if (isPassingFault(e)) {
    showFileReport(s, kUnreadableTitle, e.message(), passingFaultOutcome());
    return true;
  }
  if (isDamage(e) && !isSaveSetFile(e.file)) {
    showFileReport(s, kInstallationTitle, damagedInstallationText(e),
                   "Nothing has been saved. Once the game's files are whole again, start it again.");
    return true;
  }
  return false;
}

}  // namespace kav
