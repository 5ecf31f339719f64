#pragma once
// The host's lock of a game directory: one game at a time plays the career kept there. The lock
// is taken by the program the player starts and passes, open, to every program that takes its
// place (the launcher, the career menu, the tournament), so it holds through the hand-overs; the
// system releases it when the last of them ends, however it ends.
#include <string>

namespace kav::host {

enum class LockState {
  Held,           // this program holds the lock now, for itself and the programs it starts
  HeldElsewhere,  // another running program holds it
  Failed,         // the lock file could not be made or locked (see `error`)
};

struct LockOutcome {
  LockState state = LockState::Failed;
  int error = 0;  // the system's error number when Failed
};

// Takes the lock of the file `path` (made when missing, its contents never touched) without
// waiting for it. While Held it stays held until this program and every program started in its
// place have ended.
LockOutcome holdLockThroughHandOvers(const std::string& path);

}  // namespace kav::host
