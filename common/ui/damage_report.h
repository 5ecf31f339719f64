#pragma once
// The screens that tell the player what became of a file of the game and of the career: a file
// of the saved career that is damaged (which file and field, where the damaged file is kept,
// whether the career goes on from the save before or a new career has to be begun), a file that
// could not be read or written for the moment, a save that failed, and a damaged file of the
// game's own data. The launcher, the career menu and the tournament program show them.
#include <string>
#include <string_view>

#include "common/files/save_set.h"
#include "common/screen/screen_services.h"

namespace kav {

// What happens after the report, for its last line.
enum class AfterDamage {
  GoesOn,       // the previous generation is the save set now
  NewCareer,    // the launcher goes on to the name entry of a new career
  ProgramEnds,  // the program ends without writing; the next start begins a new career
};

// Text mode, colours 15 on 4 for the title and 15 on 1 below: "THE SAVED CAREER IS DAMAGED" at
// row 2, the damage (file, line, field, what; over up to three rows) from row 4, where the file is
// kept at row 8 (or why it could not be set aside, rows 8 and 9), the outcome at row 10, "Press
// Any Key To Continue..." at row 12; waits for a key.
void showDamageReport(ScreenServices& s, const DamageReport& report, AfterDamage after);

inline constexpr std::string_view kUnreadableTitle = "A FILE OF THE GAME COULD NOT BE READ";
inline constexpr std::string_view kNotSavedTitle = "THE CAREER COULD NOT BE SAVED";
// A save made without the scorebook, whose matches are kept to go in at the next save.
inline constexpr std::string_view kScorebookBehindTitle = "THE SCOREBOOK IS BEHIND";
// A save that moved aside the matches of a set given up for the one before it.
inline constexpr std::string_view kScorebookFollowsTitle = "THE SCOREBOOK FOLLOWS THE SAVE THAT LOADED";
inline constexpr std::string_view kInstallationTitle = "THE GAME'S FILES ARE DAMAGED";

// The same screen for any other report: the title at row 2, the error from row 4 (three rows),
// the outcome from row 8 (two rows), "Press Any Key To Continue..." at row 12; waits for a key.
void showFileReport(ScreenServices& s, std::string_view title, const std::string& error,
                    const std::string& outcome);

// What the reports say. A damaged file of the game's data: the file, line and field, and
// " - reinstall the game".
std::string damagedInstallationText(const FileError& e);
// After a file that could not be read for the moment: nothing was written or set aside.
std::string passingFaultOutcome();
// After a save that failed: whether it committed (and is finished at the next start) or nothing
// of it is on the disk. `whatIsSaved` names what the save held, with its verb ("The career is",
// "The results are").
std::string failedSaveOutcome(const FileError& e, std::string_view whatIsSaved);

// The report of a load's problem that the program cannot go on from (a passing fault, or
// damage to a file of the game's data), when `e` is one: shown, and true. A program ends after
// it with nothing written.
bool reportLoadStopper(ScreenServices& s, const FileError& e);

}  // namespace kav
