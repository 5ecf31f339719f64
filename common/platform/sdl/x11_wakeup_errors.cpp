// The X error handler that lets a wake-up message to a closed window pass.
#include "common/platform/sdl/x11_wakeup_errors.h"

#if defined(KAV_HAVE_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace kav {

#if defined(KAV_HAVE_X11)
namespace {

// Xlib keeps one handler for the whole process and calls it with no data of ours, so the one
// it replaced is kept here.
XErrorHandler previousHandler = nullptr;

int passWakeupToClosedWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace
#endif

void passLateWakeupErrors() {
#if defined(KAV_HAVE_X11)
  XErrorHandler before = XSetErrorHandler(passWakeupToClosedWindow);
  // Installed once per process; a second call must not make the handler its own predecessor.
  if (before != passWakeupToClosedWindow) previousHandler = before;
#endif
}

}  // namespace kav
