#include "launcher/launcher_flow.h"

#include <cerrno>
#include <functional>
#include <vector>

#include "common/files/data_files.h"
#include "common/files/safe_save.h"
#include "common/files/kept_run_names.h"
#include "common/files/save_set.h"
#include "common/harness/exit_codes.h"
#include "common/platform/host/i_files.h"
#include "common/screen/screen_services.h"
#include "common/ui/damage_report.h"
#include "common/ui/help_pages.h"
#include "launcher/command_line.h"
#include "launcher/disk_error_handler.h"
#include "launcher/launcher_files.h"
#include "launcher/speed_calibration.h"
#include "launcher/squad_file_name.h"
#include "launcher/team_choice.h"
#include "launcher/title_screen.h"
#include "scorebook/scorebook_files.h"

namespace kav {

namespace {

constexpr int kNameRow = 10;
constexpr int kNameColumn = 6;
constexpr int kDefaultLevel = 3;

// The saved career's user record, taken whole into the state. Returns the damage when the file cannot be
// read whole (a value out of range has been held within its range and is no damage).
FileError readSavedCareer(ScreenServices& s, DiskErrorHandler& handler, LauncherState& state) {
  RecordReader in = openForReading(handler, kUserRecordFile);
  UserRecord saved;
  const FileError e = readUserRecord(in, saved);
  endOnPassingFault(s, e);
  if (isDamage(e)) return e;
  state.takeSaved(saved);
  return {};
}

// Why the probe found the set incomplete, when that is damage rather than no career to resume:
// a file that is there but cannot be read (not a regular file, too large, unreadable), a file
// missing beside a user record of a career the menu has entered (year above 0), or a file
// missing beside a whole previous generation (a damaged file set aside whose save before could
// not yet be put back). With no user record (no career, or a dismissal) or a new career not yet
// in the menu (year 0, no position file yet) there is no damage.
FileError incompleteSetDamage(ScreenServices& s) {
  FileError missing;
  for (std::string_view file : kSaveSetFiles) {
    host::FileKind kind = host::FileKind::Missing;
    endOnPassingFault(s, lookAtGameName(file, kind));
    if (kind == host::FileKind::Missing) {
      if (missing.ok()) missing = platformError(ENOENT, file, "opening it for reading");
      continue;
    }
    // A directory of the name is left alone: no save can replace it, and the save says so.
    if (kind == host::FileKind::Directory) continue;
    std::string bytes;
    if (FileError e = readWholeFile(file, bytes)) {
      endOnPassingFault(s, e);
      return e;
    }
  }
  bool previousWhole = false;
  endOnPassingFault(s, previousGenerationWhole(previousWhole));
  if (!missing.ok() && previousWhole) return missing;
  RecordReader in = RecordReader::openFile(kUserRecordFile);
  endOnPassingFault(s, in.error());
  UserRecord user;
  if (!in.ok() || isDamage(readUserRecord(in, user)) || user.year == 0) return {};
  return missing;
}

// The save set probed and the saved career read. A damaged file is reported by name and set
// aside, never written over; the career then goes on from the previous generation when one was
// kept, or the launcher goes on to a new career. A probe or read that failed for a passing fault
// of the disk ends the launcher, so that a career is never taken for missing.
void takeSavedCareer(ScreenServices& s, DiskErrorHandler& handler, LauncherState& state) {
  for (;;) {
    handler.passingProbeFault = FileError{};
    const bool complete = saveSetComplete(handler);
    endOnPassingFault(s, handler.passingProbeFault);
    const FileError damage = complete ? readSavedCareer(s, handler, state) : incompleteSetDamage(s);
    if (damage.ok()) {
      if (!complete) state.user.level = kDefaultLevel;
      return;
    }
    const DamageReport report = setAsideDamage(damage);
    if (!report.failure.ok()) {
      // The damaged file could not be set aside, or the save before not put back: rather than
      // write over anything, the launcher ends.
      showDamageReport(s, report, AfterDamage::ProgramEnds);
      s.endProgram(kExitNormal);
    }
    showDamageReport(s, report, report.restored ? AfterDamage::GoesOn : AfterDamage::NewCareer);
    state = LauncherState{};
    state.user.versionText = std::string(kVersionText);
    state.user.soundOn = -1;
    if (!report.restored) {
      // Nothing to go back to: a new career, whatever of the damaged one is left.
      state.user.level = kDefaultLevel;
      return;
    }
  }
}

// The master statistics read whole and checked before anything else: a damaged one is the
// installation's.
void checkMasterStatistics(ScreenServices& s, DiskErrorHandler& handler) {
  RecordReader in = openForReading(handler, kMasterStatsFile);
  if (!in.ok()) return;  // the handler has ended the launcher or carried on (a directory, 75)
  MasterStats master;
  Teams teams{};
  endOnDamagedInstallation(s, readMasterStats(in, master, teams));
}

// A copy into the new career's save set of a file of the game's data, checked whole by its
// reader first: a damaged source is never copied.
SaveFile checkedCopy(ScreenServices& s, DiskErrorHandler& handler, std::string_view source, std::string_view destination,
                     const std::function<FileError(RecordReader&)>& check) {
  SaveFile copy = copyFile(handler, source, destination);
  RecordReader in(source, copy.bytes);
  endOnDamagedInstallation(s, check(in));
  return copy;
}

// The new career's save set: the master statistics and the chosen squad copied, and the user
// record, written together so that a failure leaves any old career as it was.
void writeNewCareer(ScreenServices& s, DiskErrorHandler& handler, const LauncherState& state, const TeamList& list) {
  std::vector<SaveFile> files;
  files.push_back(checkedCopy(s, handler, kMasterStatsFile, kStatsSaveFile, [](RecordReader& in) {
    MasterStats master;
    Teams teams{};
    return readMasterStats(in, master, teams);
  }));
  const int team = state.user.userTeam;
  std::optional<std::string> squadFile = squadFileName(list.teamName[team]);
  // The team list's line of the chosen team, to be told with a name that opens no squad file: a
  // line of garbage there shows as the list's damage, never only as a file that never existed.
  std::string listBytes;
  const bool listRead = readWholeFile(kTeamListFile, listBytes).ok();
  if (!squadFile) {
    // A team whose name cannot name a file inside "kavteams" opens nothing at all.
    FileError e = listRead ? teamListField(listBytes, team, "the name makes no squad file name inside kavteams (a line that is no team's name)")
                           : FileError{};
    e.kind = FileErrorKind::Platform;
    e.code = kCodeBadName;
    if (!listRead) {
      e.file = list.teamName[team];
      e.what = "the team's name makes no squad file name inside kavteams";
    }
    (void)handler.handleFailure(e);
    return;
  }
  if (listRead) handler.namedBy = teamListField(listBytes, team, "\"" + list.teamName[team] + "\" names " + *squadFile + " as its squad file");
  files.push_back(checkedCopy(s, handler, *squadFile, kUserTeamFile, [](RecordReader& in) {
    Squad squad{};
    return readSquad(in, squad);
  }));
  files.push_back(SaveFile{std::string(kUserRecordFile), writeUserRecord(state.user), false});
  // The previous generation belongs to the career given up, and so does a tournament kept
  // for its next start.
  dropPreviousGeneration(files);
  dropScorebookMark(files);
  dropKeptRun(files);
  // So does the scorebook: once the new career is saved it is moved aside under the old
  // career's start date, never deleted. Should the move fail, the new career's matches follow the
  // old ones in the same scorebook.
  UserRecord old;
  RecordReader in = RecordReader::openFile(kUserRecordFile);
  if (!readUserRecord(in, old).ok()) old.startDate.clear();
  writeSaveSet(handler, files);
  FileError moveFailure;
  (void)moveScorebookAside(old.startDate, moveFailure);
  if (moveFailure) {
    // The new career is saved; the player is told that its matches will follow the old
    // career's in the same scorebook, which is kept whole, and what to do to keep them apart.
    showFileReport(s, "THE OLD SCOREBOOK COULD NOT BE MOVED ASIDE", moveFailure.message(),
                   "The new career is saved. Its matches will follow the old career's in the same scorebook; "
                   "move the old scorebook away by hand to keep them apart.");
  }
}

void writeResumedCareer(DiskErrorHandler& handler, const LauncherState& state) {
  writeSaveSet(handler, [&] { return saveResumedCareer(state.user); });
}

}  // namespace

bool saveSetComplete(DiskErrorHandler& handler) {
  bool complete = true;
  for (std::string_view file : {kUserRecordFile, kUserTeamFile, kPositionFile, kStatsSaveFile}) {
    if (!fileExists(handler, file)) complete = false;
  }
  return complete;
}

std::string enterName(ScreenServices& s, const LauncherState& state) {
  const std::string_view prompt = state.user.year > 0 ? "Enter Your Name Or Nothing To Restore Saved Position: "
                                                 : "Enter Your Name (Maximum 13 Characters):";
  HelpScope help(s, HelpScreen::NameEntry);
  for (;;) {
    s.setColor(kYellow);
    s.locate(kNameRow, kNameColumn);
    s.printText(std::string(70, ' '));
    s.locate(kNameRow, kNameColumn);
    // The entry stops at the thirteenth character, so a name it takes is always one it keeps.
    std::string name = readAnswer(s, HelpScreen::NameEntry, prompt, false, kMaxNameLength);
    if (name.size() <= kMaxNameLength && (!name.empty() || state.user.year > 0)) return name;
  }
}

void runLauncher(ScreenServices& s, const std::vector<std::string>& args) {
  installHelpKey(s, false);
  DiskErrorHandler handler(s);
  LauncherState state;
  state.user.versionText = std::string(kVersionText);

  checkExists(handler, kMasterStatsFile);
  checkMasterStatistics(s, handler);
  createSaveDirectory(handler);

  TeamList list;
  installTeamListTraps(s, list);
  state.user.soundOn = -1;

  testWriteProtect(handler);

  // An interrupted save of an earlier run is finished or undone before the save set is probed.
  // A disk that fails for a moment there (a look at the commit record or at a file waiting to be
  // put in place included) is told as any passing fault: nothing written, kept or deleted.
  handler.runStep([&s] {
    FileError e = recoverSaveSet();
    endOnPassingFault(s, e);
    return e;
  });
  takeSavedCareer(s, handler, state);

  state.user.speedCount = static_cast<Int16>(calibrateSpeed(s, commandLineTail(args)));
  s.setSpeedCount(state.user.speedCount);

  showTitleScreen(s);

  const std::string name = enterName(s, state);
  const bool newCareer = !name.empty();
  if (newCareer) {
    state.user.year = 0;
    state.user.resumeFlag = kResumeYearStands;
    state.user.userTeam = static_cast<Int16>(chooseTeam(s, handler, list));
    state.user.userName = name;
    state.user.startDate = s.todayDate();
  }

  s.setColor(kLightGreen, kGreen);
  s.locate(25, 2);
  s.printText("Reading Statistics From Disk..." + std::string(40, ' '));

  if (newCareer) {
    s.locate(1, 1);
    writeNewCareer(s, handler, state, list);
  } else {
    writeResumedCareer(handler, state);
    // A tournament stopped after a finished match is carried on by the tournament program,
    // which opens its menu at the next match; the career menu comes after it as ever. (Once
    // the tournament has saved its results, with the resume flag 2, nothing is left to carry
    // on.)
    if (state.user.resumeFlag != kResumeAfterTournament && fileExists(handler, kKeptRunFile)) {
      s.startProgram(kTournamentProgram);
    }
  }

  s.startProgram(kMenuProgram);
}

}  // namespace kav
