#include "common/platform/host/i_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kav::host {

LockOutcome holdLockThroughHandOvers(const std::string& path) {
  LockOutcome outcome;
  // Not close-on-exec: the descriptor, and with it the lock, goes on into the program that
  // replaces this one, and is closed by the system only when the last of them ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0644);
  if (fd < 0) {
    outcome.error = errno;
    return outcome;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      outcome.state = LockState::HeldElsewhere;
    } else {
      outcome.error = err;
    }
    return outcome;
  }
  outcome.state = LockState::Held;  // the descriptor stays open on purpose
  return outcome;
}

}  // namespace kav::host
