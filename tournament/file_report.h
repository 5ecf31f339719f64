#pragma once
// The tournament program's report of a file it could not read or write: what it was doing, the
// file, line and field with the cause, and what the disk holds now.
#include <string>

#include "common/screen/screen_services.h"

namespace kav {

// The report on a text screen, on the error output too, its last line `goOn` ("Press any key to
// go on..."); waits for a key, F1 showing the disk error's help.
void showFileReport(ScreenServices& s, const std::string& doing, const std::string& error, const std::string& outcome,
                    const std::string& goOn);

// The same, and the program ends (an acknowledged report is a normal end of the run).
[[noreturn]] void endWithFileReport(ScreenServices& s, const std::string& doing, const std::string& error,
                                    const std::string& outcome);

}  // namespace kav
