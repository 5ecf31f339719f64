#include "launcher/launcher_state.h"

#include "common/files/save_set.h"

namespace kav {

UserRecord LauncherState::userRecord() const {
  UserRecord user;
  user.year = year;
  user.resumeFlag = resumeFlag;
  user.speedCount = speedCount;
  user.userTeam = userTeam;
  user.level = level;
  user.soundOn = soundOn;
  user.versionText = versionText;
  user.startDate = startDate;
  user.userName = isTeamIndex(userTeam) ? captainName[userTeam] : std::string();
  return user;
}

void LauncherState::takeSaved(const UserRecord& saved) {
  year = saved.year;
  resumeFlag = saved.resumeFlag == kResumeAfterTournament ? kResumeAfterTournament : kResumeYearStands;
  userTeam = saved.userTeam;
  level = saved.level;
  soundOn = saved.soundOn;
  versionText = saved.versionText;
  startDate = saved.startDate;
  if (isTeamIndex(userTeam)) captainName[userTeam] = saved.userName;
}

}  // namespace kav
