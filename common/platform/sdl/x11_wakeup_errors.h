#pragma once
// A guard against a late X error of SDL's own making on X11.

namespace kav {

// SDL's blocking wait for an event wakes itself with a message that it sends to the window over
// a second connection to the X server. When a key ends the wait and the program closes its window
// at once (a hand-over, the end of a program), the server can take that message after the window
// is gone; the error then reaches the program when SDL closes the connection, and Xlib's default
// handler ends the program. This installs a handler that lets exactly that error pass (a message
// sent to a window that no longer exists) and leaves every other error to the handler before it.
// Call it before SDL opens the display. Without Xlib in the build it does nothing; with another
// video driver the handler is never called.
void passLateWakeupErrors();

}  // namespace kav
