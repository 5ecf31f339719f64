#include "launcher/speed_calibration.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/files/numbers.h"
#include "common/screen/screen_services.h"

namespace kav {

namespace {

constexpr std::int64_t kTickMicros = 1'000'000;
constexpr int kStepsPerBlock = 1000;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Waits until the clock shows `until`: the window keeps answering while it waits; in a headless
// run the virtual clock moves on by the wait.
void waitUntil(ScreenServices& s, std::int64_t until) {
  std::int64_t left = until - s.nowMicros();
  if (left <= 0) return;
  const int kept = s.speedCount();
  s.setSpeedCount(static_cast<int>(left));  // one pass of `left` one-microsecond steps
  s.delay(1);
  s.setSpeedCount(kept);
}

// One block of the busy loop: steps 1 to 1000, each storing its counter plus one and lasting one
// microsecond of the clock. A real clock is watched without sleeping; a virtual one moves on by
// the block's thousand steps. The stores go to a volatile of the block itself, so the compiler
// keeps every step and no state outlives the block.
void runStepBlock(ScreenServices& s) {
  [[maybe_unused]] volatile int busyStore = 0;
  const std::int64_t start = s.nowMicros();
  if (s.isHeadless()) {
    for (int i = 1; i <= kStepsPerBlock; ++i) busyStore = i + 1;
    waitUntil(s, start + kStepsPerBlock);
    return;
  }
  for (int i = 1; i <= kStepsPerBlock; ++i) {
    busyStore = i + 1;
    while (s.nowMicros() < start + i) {
    }
  }
}

}  // namespace

double tailValue(std::string_view tail) {
  std::size_t i = 0;
  while (i < tail.size() && (tail[i] == ' ' || tail[i] == '\t')) ++i;
  std::size_t start = i;
  if (i < tail.size() && (tail[i] == '+' || tail[i] == '-')) ++i;
  std::size_t digitsStart = i;
  while (i < tail.size() && isDigit(tail[i])) ++i;
  bool digits = i > digitsStart;
  if (i < tail.size() && tail[i] == '.') {
    std::size_t fraction = ++i;
    while (i < tail.size() && isDigit(tail[i])) ++i;
    digits = digits || i > fraction;
  }
  if (!digits) return 0.0;
  // An exponent counts only when digits follow it ("250e" is 250).
  if (i < tail.size() && (tail[i] == 'e' || tail[i] == 'E' || tail[i] == 'd' || tail[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < tail.size() && (tail[j] == '+' || tail[j] == '-')) ++j;
    std::size_t expDigits = j;
    while (j < tail.size() && isDigit(tail[j])) ++j;
    if (j > expDigits) i = j;
  }
  std::string number(tail.substr(start, i - start));
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : (value > 0 ? HUGE_VAL : -HUGE_VAL);
}

int limitSpeedCount(double value) {
  double rounded = roundHalfEven(value);
  if (!(rounded >= kMinSpeedCount)) return kMinSpeedCount;
  if (rounded > kMaxSpeedCountValue) return kMaxSpeedCountValue;
  return static_cast<int>(rounded);
}

std::int64_t measureSpeed(ScreenServices& s) {
  // The tick counter of a one-second tick started now is the whole seconds gone since.
  const std::int64_t tickStart = s.nowMicros();
  auto ticks = [&] { return (s.nowMicros() - tickStart) / kTickMicros; };
  waitUntil(s, tickStart + kTickMicros);
  std::int64_t count = 0;
  do {
    ++count;
    runStepBlock(s);
  } while (ticks() < 2);
  return count;
}

int calibrateSpeed(ScreenServices& s, std::string_view tail) {
  double given = tailValue(tail);
  if (given > 0) return limitSpeedCount(given);
  return limitSpeedCount(static_cast<double>(measureSpeed(s)));
}

}  // namespace kav
