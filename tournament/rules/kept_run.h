#pragma once
// The run of a tournament kept on the disk after each finished match, so that a tournament
// stopped (or a program killed) can be carried on at the next start, exactly as if it had never
// been stopped. Three files of their own in "kavsaves", beside the save set and saved with the
// same all-or-nothing commit:
//   kavsaves\run.sav       the run's state: where the year's tournaments stand, the stage's
//                          tables, the sides, the fixture last played, the save set as the run
//                          holds it, the other teams' figures
//   kavsaves\rundraws.sav  the state of the program's random generator
//   kavsaves\runmatch.sav  the records of the matches played so far, which the scorebook takes
//                          at "Returning Home..."
// Each file starts with the same head line: the format, the save set the run belongs to (a
// fingerprint of the save set as the tournament read it at its start) and how many times the
// run has been kept; each ends with a checksum of everything before it. Every field stands on
// a line of its own, named by its whole path, so a damaged file is reported by line and field.
// Numbers are written exactly: reals as the bits of their single-precision value.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/kept_run_names.h"
#include "common/files/safe_save.h"
#include "tournament/rules/tournament_state.h"

namespace kav {


// The fingerprint of the save set as a tournament read it at its start, leaving out what a
// start that carries the run on writes afresh (the speed and the resume flag of "user.sav").
std::uint64_t saveSetIdentity(const SaveSetContents& set);

// The three files of the run as it stands, with the generator's state, for one commit.
std::vector<SaveFile> keptRunFiles(const TournamentState& t, std::uint64_t generatorState);


// What the disk holds of a kept run.
struct KeptRunRead {
  bool found = false;            // any of its files is there
  FileError error;               // the first damage, or a passing fault of the disk
  std::uint64_t generatorState = 0;
};

// Reads the kept run into `t` (only when it is whole and belongs to the save set `t` holds,
// whose fingerprint is t.saveSetIdentity): a file missing beside the others, cut short, with a
// field out of its place, a checksum that does not agree, or a run of another save set is damage
// (`isDamage`); `t` is untouched unless all three read whole.
KeptRunRead readKeptRun(TournamentState& t);

// A damaged kept run set aside: each of its files that is there renamed to "<name>.bad" (".bad2"
// and on, never over an earlier one). The names it now stands under go into `keptAs`.
FileError setAsideKeptRun(std::vector<std::string>& keptAs);

}  // namespace kav
