#pragma once
// What the screen services need from a platform: a clock, a way to wait, keys, a display and a
// speaker. The SDL2 window and the headless run are the two backends.
#include <cstdint>
#include <string>
#include <vector>

#include "common/screen_types.h"

namespace kav {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool isHeadless() const = 0;
  // Monotonic time in microseconds (virtual in a headless run).
  virtual std::int64_t nowMicros() = 0;
  // Waits until the given time, or less when a key or a window event arrives.
  virtual void sleepUntil(std::int64_t micros) = 0;
  // Collects what the keyboard and the window have delivered since the last call.
  virtual void pumpEvents(std::vector<KeyEvent>& keys, bool& closeRequested) = 0;
  // Shows the page (called only when it has changed). page.damage holds the cells drawn on
  // since the last present; the caller clears it afterwards.
  virtual void present(const Page& page) = 0;
  // Queues a square-wave tone; returns at once.
  virtual void playTone(double hertz, double seconds) = 0;
  // Closes window and audio before the hand-over; returns what the next program needs to
  // reopen the window as it was (an environment value), or "".
  virtual std::string shutdown() = 0;
};

}  // namespace kav
