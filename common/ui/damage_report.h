#pragma once
// The screen that tells the player a file of the saved career is damaged: which file and field,
// where the damaged file is kept, and whether the career goes on from the save before or a new
// career has to be begun. The launcher and the career menu show it after `setAsideDamage`.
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

}  // namespace kav
