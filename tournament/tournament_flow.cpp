// The tournament program's run: start-up in its order, the year's tournaments, the save of the
// year's results and the hand-over to the career menu.
#include "tournament/tournament_flow.h"

#include <iostream>
#include <string>

#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/rules/random_generator.h"
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"
#include "common/ui/prompts.h"
#include "match/match_charts.h"
#include "scorebook/scorebook_files.h"
#include "tournament/rules/kept_run.h"
#include "tournament/rules/position_check.h"
#include "tournament/rules/squad_condition.h"
#include "tournament/rules/tournament_structure.h"
#include "tournament/file_report.h"
#include "tournament/kept_run_flow.h"
#include "tournament/team_selection.h"
#include "tournament/tournament_menu.h"
#include "tournament/year_stages.h"

namespace kav {

namespace {

// The start of the run refused: nothing of the year has been played, and nothing is written.
[[noreturn]] void endBeforeTheRun(ScreenServices& s, const FileError& e) {
  const std::string doing = "The tournament cannot start";
  if (isPassingFault(e)) endWithFileReport(s, doing, e.message(), passingFaultOutcome());
  if (isDamage(e) && !isSaveSetFile(e.file)) {
    endWithFileReport(s, doing, damagedInstallationText(e), "Nothing has been saved.");
  }
  endWithFileReport(s, doing, e.message(), "Nothing has been saved.");
}

void defineKeyTraps(ScreenServices& s, TournamentState& t) {
  // The arrows move the highlight of the list on the screen; they stay off until a list is shown.
  s.setKeyTrap(TrapKey::Up, [&s, &t] { moveHighlight(s, t, -1); });
  s.setKeyTrap(TrapKey::Down, [&s, &t] { moveHighlight(s, t, +1); });
  setArrowKeyEvents(s, false);
  // F9 asks to quit from every screen of the run: drop the tournament, or keep it.
  s.setKeyTrap(TrapKey::F9, [&s, &t] { askTournamentQuit(s, t.keptCount); });
  s.enableKeyTrap(TrapKey::F9, true);
}

void loadRun(ScreenServices& s, TournamentRun& run, SaveSetContents& save) {
  // A value held within its range is played as held, and written back so; a file that could not
  // be read whole, or not read for the moment, ends the run before it starts.
  if (FileError e = loadTournamentSaveSet(save); isDamage(e) || isPassingFault(e)) endBeforeTheRun(s, e);
  // Files that disagree (a year the position file cannot stand for) are damage of the set: the
  // file holding the odd value is set aside here as the menu sets a damaged file aside, and the
  // save before becomes the set, from which the next start goes on.
  if (FileError e = setDisagreement(save)) {
    const DamageReport report = setAsideDamage(e);
    showDamageReport(s, report, report.restored ? AfterDamage::GoesOn : AfterDamage::ProgramEnds);
    s.endProgram(kExitNormal);
  }
  s.setSpeedCount(save.user.speedCount);
  run.year = save.user.year;
  run.userTeam = save.user.userTeam;
  run.level = save.user.level;
  run.nonQualifier = save.position.nonQualifier;
  run.tableLeader = save.position.tableLeader;
  if (FileError e = checkPositionForRun(run, save.position)) endBeforeTheRun(s, e);
}

// The year's results go to the save set as one save, then the career menu takes over.
[[noreturn]] void endRun(ScreenServices& s, const TournamentRun& run, SaveSetContents& save,
                         const std::vector<MatchRecord>& playedMatches) {
  PositionData& position = save.position;
  position.nonQualifier = static_cast<Int16>(run.nonQualifier);
  position.tableLeader = static_cast<Int16>(run.tableLeader);
  position.excludedCount = static_cast<Int16>(run.excludedCount);
  // The year's matches go into the scorebook in the same save, so that it holds exactly the
  // matches the save set keeps.
  ScorebookSave scorebook = scorebookSave(playedMatches, save.squad, &save.user, save.teams[run.userTeam].teamName);
  if (!scorebook.ok) {
    endWithFileReport(s, "The tournament's results were not saved", scorebook.failure.message(), passingFaultOutcome());
  }
  for (SaveFile& chart : chartSaveFiles(playedMatches, scorebook.scorecards, save.master.oversOfKind)) {
    scorebook.entries.push_back(ScorebookEntry{std::move(chart.name), std::move(chart.bytes), false, {}});
  }
  settleScorebookSave(scorebook);
  // The kept run goes in the same save: once the year's results stand, nothing is left to
  // carry on.
  const FileError e = commitWithScorebook(scorebook, [&](std::span<const SaveFile> files) {
    std::vector<SaveFile> all(files.begin(), files.end());
    dropKeptRun(all);
    return saveTournamentSaveSet(save, all);
  });
  if (e) {
    // What the disk holds decides the words: a save whose commit record was written is the
    // saved one, finished at the next start; otherwise the year's results are not on the disk.
    endWithFileReport(s, e.committed ? "The tournament's results could not be put in place" : "The tournament's results were not saved",
                      e.message(), failedSaveOutcome(e, "The results are"));
  }
  // Saved without the scorebook: the player is told, and its matches go in at the next save.
  if (scorebook.followed.moved) {
    showFileReport(s, kScorebookFollowsTitle, scorebookFollowedText(scorebook.followed), scorebookFollowedOutcome());
  }
  if (scorebook.notWritten) showFileReport(s, kScorebookBehindTitle, scorebookBehindText(scorebook.notWritten), "");
  s.setScreenMode(ScreenMode::Text);
  s.setColor(kYellow, kGreen);
  s.clearScreen();
  s.locate(23, 2);
  s.printText("Returning Home...", true);
  s.startProgram("kavmenu.bin");
}

}  // namespace

void runTournamentProgram(ScreenServices& s) {
  TournamentState t;
  // Closing the window is the quit prompt's S: the run as kept after its last finished match
  // stays on the disk for the next start, and nothing else is saved.
  s.setCloseHandler([&s] { s.endProgram(kExitNormal); });
  defineKeyTraps(s, t);
  installHelpKey(s, true);
  buildConstantTables(t.riskLevelNames, t.recordLabels);
  // The program's one generator, seeded once here; the rules and the match take its draws.
  RandomGenerator generator;
  generator.seed(s.startingSeed());
  const RandomDraw random = drawsOf(generator);
  loadRun(s, t.run(), t.save);
  // The save set as read now is the one a kept run must belong to.
  t.saveSetIdentity = saveSetIdentity(t.save);
  prepareSquads(t.save, t.selection(), t.sides(), random);
  t.showTournamentMenu = [&s, &t] { showTournamentMenu(s, t); };
  t.keepRun = [&s, &t, &generator] { keepRun(s, t, generator); };
  // A tournament kept at an earlier start goes on where it was kept, with the generator's
  // draws where they stood.
  takeKeptRun(s, t, generator);

  switch (tournamentKindInfo(kindOfStage(t.year, 0)).shape()) {
    case TournamentShape::Series:
      playSeries(s, t, random);
      break;
    case TournamentShape::WeeklyLeague:
      playWorldCup(s, t, random);
      break;
    default:
      playStages(s, t, random);
      break;
  }
  endRun(s, t.run(), t.save, t.playedMatches);
}

}  // namespace kav
