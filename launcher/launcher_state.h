#pragma once
// What the launcher holds while it runs: the fields of the user record and the list of teams.
#include <array>
#include <string>

#include "common/files/game_records.h"
#include "common/files/numbers.h"
#include "launcher/command_line.h"

namespace kav {

struct LauncherState {
  Int16 year = 0;        // year of the cycle reached by the saved career; 0 before the menu
  Int16 userTeam = 0;    // the user's side, 0-8
  Int16 level = 0;       // 1-5; 3 when there is no complete save set
  Int16 soundOn = -1;    // -1 on, 0 off
  std::string versionText{kVersionText};
  std::string startDate;  // "mm-dd-yyyy"
  std::array<std::string, kTeamCount> captainName{};  // the user's name at userTeam
  Int16 speedCount = 0;  // delay-loop steps per millisecond, 1-30000 once measured
  // 1, or 2 when the saved career's tournament has saved its results and the menu has not yet
  // moved the year on: the resumed career passes it on, so the menu still does.
  Int16 resumeFlag = 1;

  // The user record as the launcher writes it: resumeFlag 1 (or the 2 it passes on).
  UserRecord userRecord() const;
  // Takes the fields of a saved user record (speedCount is dropped, and resumeFlag unless 2).
  void takeSaved(const UserRecord& saved);
};

}  // namespace kav
