#pragma once
// What the launcher holds while it runs: the user record it reads from "user.sav" to resume a
// career and writes back whole for the career menu.
#include "common/files/game_records.h"

namespace kav {

struct LauncherState {
  LauncherState();

  // year: of the cycle reached by the saved career; 0 before the menu.
  // resumeFlag: 1, or 2 when the saved career's tournament has saved its results and the menu
  //   has not yet moved the year on: the resumed career passes it on, so the menu still does.
  // speedCount: delay-loop steps per millisecond, 1-30000 once measured.
  // userTeam 0-8; level 1-5, 3 when there is no complete save set; soundOn -1 on, 0 off;
  // versionText; startDate "mm-dd-yyyy"; userName, the captain's name of the user's team.
  UserRecord user;

  // Takes a saved user record whole, but for the speedCount, which this start measures again,
  // and the resumeFlag, which becomes 1 unless it is the 2 to pass on.
  void takeSaved(const UserRecord& saved);
};

}  // namespace kav
