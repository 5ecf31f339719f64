/*
 * Sets up the launcher's starting user record and merges a saved one into it.
 */
#include "launcher/launcher_state.h"

#include <string>

#include "common/files/save_set.h"
#include "launcher/command_line.h"

namespace kav {

LauncherState::LauncherState() {
  user.resumeFlag = kResumeYearStands;
  user.soundOn = -1;
  user.versionText = std::string(kVersionText);
}

void LauncherState::takeSaved(const UserRecord& saved) {
  // Held aside because the assignment below replaces every field, this start's count included.
  const Int16 speedCount = user.speedCount;
  user = saved;
  user.speedCount = speedCount;
  if (user.resumeFlag != kResumeAfterTournament) user.resumeFlag = kResumeYearStands;
}

}  // namespace kav
