#include "launcher/launcher_flow.h"

#include <vector>

#include "common/data_files.h"
#include "common/safe_save.h"
#include "common/save_set.h"
#include "common/screen_services.h"
#include "launcher/command_line.h"
#include "launcher/disk_error_handler.h"
#include "launcher/launcher_files.h"
#include "launcher/speed_calibration.h"
#include "launcher/squad_file_name.h"
#include "launcher/team_choice.h"
#include "launcher/title_screen.h"

namespace kav {

namespace {

constexpr int kNameRow = 10;
constexpr int kNameColumn = 6;
constexpr int kDefaultLevel = 3;

// The saved career's user record, field by field; a file that ends too early ends the launcher.
void readSavedCareer(DiskErrorHandler& handler, LauncherState& state) {
  RecordReader in = openForReading(handler, kUserRecordFile);
  UserRecord saved;
  (void)readUserRecord(in, saved);
  checkFieldsRead(handler, in);
  state.takeSaved(saved);
}

// The new career's save set: the master statistics and the chosen squad copied, and the user
// record, written together so that a failure leaves any old career as it was.
void writeNewCareer(DiskErrorHandler& handler, const LauncherState& state, const TeamList& list) {
  std::vector<SaveFile> files;
  files.push_back(copyFile(handler, kMasterStatsFile, kStatsSaveFile));
  std::optional<std::string> squadFile = squadFileName(list.teamName[state.userTeam]);
  if (!squadFile) {
    // A team whose name cannot name a file inside "kavteams" opens nothing at all.
    (void)handler.handleFailure(kCodeBadName);
    return;
  }
  files.push_back(copyFile(handler, *squadFile, kUserTeamFile));
  files.push_back(SaveFile{std::string(kUserRecordFile), writeUserRecord(state.userRecord()), false});
  writeSaveSet(handler, files);
}

void writeResumedCareer(DiskErrorHandler& handler, const LauncherState& state) {
  writeSaveSet(handler, [&] { return saveResumedCareer(state.userRecord()); });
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
  const std::string_view prompt = state.year > 0 ? "Enter Your Name Or Nothing To Restore Saved Position: "
                                                 : "Enter Your Name (Maximum 13 Characters):";
  for (;;) {
    s.setColor(14);
    s.locate(kNameRow, kNameColumn);
    s.printText(std::string(70, ' '));
    s.locate(kNameRow, kNameColumn);
    std::string name = s.readLine(prompt);
    if (name.size() <= kMaxNameLength && (!name.empty() || state.year > 0)) return name;
  }
}

void runLauncher(ScreenServices& s, const std::vector<std::string>& args) {
  DiskErrorHandler handler(s);
  LauncherState state;
  state.versionText = std::string(kVersionText);

  checkExists(handler, kMasterStatsFile);
  createSaveDirectory(handler);

  TeamList list;
  installTeamListTraps(s, list);
  state.soundOn = -1;

  testWriteProtect(handler);

  // An interrupted save of an earlier run is finished or undone before the save set is probed.
  handler.runStep(recoverSaveSet);
  if (saveSetComplete(handler)) {
    readSavedCareer(handler, state);
  } else {
    state.level = kDefaultLevel;
  }

  state.speedCount = static_cast<Int16>(calibrateSpeed(s, commandLineTail(args)));
  s.setSpeedCount(state.speedCount);

  showTitleScreen(s);

  const std::string name = enterName(s, state);
  const bool newCareer = !name.empty();
  if (newCareer) {
    state.year = 0;
    state.userTeam = static_cast<Int16>(chooseTeam(s, handler, list));
    state.captainName[state.userTeam] = name;
    state.startDate = s.todayDate();
  }

  s.setColor(10, 2);
  s.locate(25, 2);
  s.printText("Reading Statistics From Disk..." + std::string(40, ' '));

  if (newCareer) {
    s.locate(1, 1);
    writeNewCareer(handler, state, list);
  } else {
    writeResumedCareer(handler, state);
  }

  s.startProgram(kMenuProgram);
}

}  // namespace kav
