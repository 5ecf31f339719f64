#include "common/platform/sdl/i_sdl_sound.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kav {

namespace {

// Set in the environment once a program has found no sound device, so the programs started
// after it in the same game stay silent without trying again or saying so again.
constexpr const char* kNoSoundDevice = "KAV_NO_SOUND_DEVICE";

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints every failed probe of a missing card on the terminal; its messages
// are turned off before SDL loads it (the same library, so the setting holds).
void silenceAlsa() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (driver && *driver && std::string(driver) != "alsa") return;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsaError);
  // Kept loaded: SDL opens the same library and the handler must stay set.
}

}  // namespace

bool SdlSound::open() {
  tried_ = true;
  if (const char* none = std::getenv(kNoSoundDevice); none && *none) return false;
  silenceAlsa();
  SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlSound::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ != 0) {
      rate_ = have.freq;
      SDL_PauseAudioDevice(device_, 0);
      return true;
    }
  }
  std::fprintf(stderr, "KAVALLO plays without sound: %s\n", SDL_GetError());
  setenv(kNoSoundDevice, "1", 1);
  return false;
}

SdlSound::~SdlSound() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::queueTone(double hertz, double seconds) {
  if (!tried_) open();
  if (device_ == 0) return;
  long samples = static_cast<long>(seconds * rate_);
  if (samples <= 0) return;
  SDL_LockAudioDevice(device_);
  if (queue_.size() < 256) queue_.push_back({hertz, samples});
  SDL_UnlockAudioDevice(device_);
}

void SdlSound::callback(void* self, Uint8* stream, int length) {
  static_cast<SdlSound*>(self)->fill(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float)));
}

void SdlSound::fill(float* out, int count) {
  const long ramp = rate_ / 400;  // 2.5 ms in and out
  for (int i = 0; i < count; ++i) {
    if (queue_.empty()) {
      out[i] = 0.0f;
      continue;
    }
    const Tone& tone = queue_.front();
    long fromEnd = tone.samples - position_;
    double gain = std::min({1.0, static_cast<double>(position_) / static_cast<double>(ramp),
                            static_cast<double>(fromEnd) / static_cast<double>(ramp)});
    phase_ += tone.hertz / rate_;
    phase_ -= std::floor(phase_);
    out[i] = static_cast<float>((phase_ < 0.5 ? 0.25 : -0.25) * gain);
    if (++position_ >= tone.samples) {
      queue_.pop_front();
      position_ = 0;
    }
  }
}

}  // namespace kav
