#pragma once
// The backend of a run without a person: no window, no sound, and a virtual clock that moves
// only when the program waits.
#include <memory>

#include "common/platform/backend.h"

namespace kav {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::int64_t startMicros = 1'000'000) : now_(startMicros) {}
  bool isHeadless() const override { return true; }
  std::int64_t nowMicros() override { return now_; }
  void sleepUntil(std::int64_t micros) override {
    if (micros > now_) now_ = micros;
  }
  void pumpEvents(std::vector<KeyEvent>&, bool&) override {}
  void present(const Page&) override {}
  void playTone(double, double) override { ++tones_; }
  std::string shutdown() override { return {}; }
  int tonesPlayed() const { return tones_; }

 private:
  std::int64_t now_;
  int tones_ = 0;
};

}  // namespace kav
