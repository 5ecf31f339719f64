#pragma once
// The PC speaker: square-wave tones played one after the other from a queue, without holding
// up the caller, each ramped in and out so it does not click. The sound device is opened at the
// first tone, so a player who has chosen no sound never touches it; a machine without one plays
// silently after a single line saying so.
#include <SDL.h>

#include <deque>

namespace kav {

class SdlSound {
 public:
  SdlSound() = default;
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  void queueTone(double hertz, double seconds);

 private:
  struct Tone {
    double hertz;
    long samples;
  };
  bool open();
  static void callback(void* self, Uint8* stream, int length);
  void fill(float* out, int count);

  bool tried_ = false;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::deque<Tone> queue_;
  long position_ = 0;  // samples played of the front tone
  double phase_ = 0;
};

}  // namespace kav
