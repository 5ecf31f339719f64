// The run kept after each finished match, and taken in again at the next start.
#include <string>
#include <vector>

#include "common/files/save_set.h"
#include "common/ui/damage_report.h"
#include "tournament/file_report.h"
#include "tournament/kept_run_flow.h"
#include "tournament/rules/kept_run.h"

namespace kav {

void keepRun(ScreenServices& s, TournamentState& t, const RandomGenerator& generator) {
  const bool keptBefore = t.keptCount > 0;
  ++t.keptCount;
  const std::vector<SaveFile> files = keptRunFiles(t, generator.state());
  if (FileError e = commitSaveFiles(files)) {
    // What the disk holds decides the words: the run with this match once its commit record
    // was written, else the run as it was kept before (or none).
    std::string outcome;
    if (e.committed) {
      outcome = "The tournament is saved and will be completed at the next start, which carries it on after this match.";
    } else if (keptBefore) {
      outcome = "Nothing has been saved: the next start carries the tournament on after the match before.";
    } else {
      outcome = "Nothing has been saved: the tournament begins again from its start.";
    }
    endWithFileReport(s, "The tournament could not be kept", e.message(), outcome);
  }
}

void takeKeptRun(ScreenServices& s, TournamentState& t, RandomGenerator& generator) {
  const KeptRunRead kept = readKeptRun(t);
  if (!kept.found) return;
  if (kept.error.ok()) {
    generator.restore(kept.generatorState);
    t.resuming = true;
    return;
  }
  const std::string doing = "The kept tournament cannot be carried on";
  if (isPassingFault(kept.error)) endWithFileReport(s, doing, kept.error.message(), passingFaultOutcome());
  std::vector<std::string> keptAs;
  if (FileError e = setAsideKeptRun(keptAs)) {
    endWithFileReport(s, doing, kept.error.message(),
                      "It could not be set aside (" + e.message() + "). Nothing has been saved.");
  }
  std::string outcome = "It is set aside as";
  for (const std::string& name : keptAs) outcome += " " + name;
  outcome += "; the tournament begins again from its start.";
  showFileReport(s, doing, kept.error.message(), outcome, "Press any key to go on...");
}

}  // namespace kav
