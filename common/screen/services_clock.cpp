// The clock half of the services: time of day, date, the seed of the program's generator, the
// calibrated delay, tones, and the start and end of a program with its hand-over to the next one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "common/harness/exit_codes.h"
#include "common/platform/host/i_clock.h"
#include "common/platform/host/i_environment.h"
#include "common/platform/host/i_process.h"
#include "common/screen/screen_dump.h"
#include "common/screen/screen_services.h"

namespace kav {

double realSecondsSinceMidnight() {
  const host::LocalTime now = host::localTimeNow();
  return now.hour * 3600.0 + now.minute * 60.0 + now.second + now.fractionOfSecond;
}

double ScreenServices::secondsSinceMidnight() {
  // A headless run keeps the time of day of its start plus its virtual time.
  if (backend_->isHeadless()) {
    double t = startSecondsOfDay_ + static_cast<double>(backend_->nowMicros() - startMicros_) / 1e6;
    return std::fmod(t, 86400.0);
  }
  return realSecondsSinceMidnight();
}

double ScreenServices::startingSeed() {
  if (settings_.seed) return static_cast<double>(*settings_.seed);
  return secondsSinceMidnight();
}

std::string ScreenServices::todayDate() {
  if (settings_.date) return *settings_.date;
  const host::LocalTime now = host::localTimeNow();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", now.month, now.day, now.year);
  return buf;
}

void ScreenServices::delay(int n) {
  // n passes of speedCount steps of one microsecond each; the wait sleeps, keeps the window
  // answering and runs enabled traps between its slices.
  std::int64_t total = static_cast<std::int64_t>(n < 1 ? 1 : n) * speedCount_;
  std::int64_t deadline = backend_->nowMicros() + total;
  emptyPolls_ = 0;
  // Headless time moves in slices so scripted keys and traps land inside long delays; the
  // window sleeps to the deadline and wakes early only for an event.
  const std::int64_t slice = backend_->isHeadless() ? 10'000 : total;
  for (;;) {
    pumpEvents();
    typistInWait();
    runPendingTraps();
    checkStall();
    std::int64_t now = backend_->nowMicros();
    if (now >= deadline) break;
    // A page drawn just after the last present is shown as soon as the present interval is
    // over, not only at the end of the wait.
    backend_->sleepUntil(std::min({deadline, now + slice, presentDue()}));
  }
}

void ScreenServices::beep() { playTone(800.0, 0.25 * 18.2); }

void ScreenServices::playTone(double hertz, double ticks) {
  if (!(hertz > 0.0) || !(ticks > 0.0)) return;
  backend_->playTone(hertz, ticks / 18.2);
}

void ScreenServices::endProgram(int code) { throw ProgramExit{code}; }

void ScreenServices::startProgram(std::string_view programFile) {
  const std::string target = host::programBesideThisOne(programFile);
  if (typist_.active()) host::setEnvironmentValue("KAV_KEYS_POS", typist_.position().encode());
  std::string window = backend_->shutdown();
  if (!window.empty()) host::setEnvironmentValue("KAV_WINDOW", window);
  std::cout.flush();
  std::cerr.flush();
  const int failure = host::replaceProcess(target, std::string(programFile));
  std::cerr << "cannot start " << target << ": " << std::strerror(failure) << "\n";
  std::_Exit(kExitFailure);
}

int runProgram(int argc, char** argv, const BackendFactory& makeBackend, const ProgramBody& body) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  HarnessSettings settings;
  try {
    settings = HarnessSettings::fromEnvironment();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return kExitBadScript;
  }
  std::unique_ptr<ScreenServices> services;
  try {
    services = std::make_unique<ScreenServices>(makeBackend(), settings);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return kExitBadScript;
  }
  int code = kExitNormal;
  try {
    body(*services, args);
  } catch (const ProgramExit& exit) {
    code = exit.code;
  } catch (const std::exception& e) {
    std::cerr << "the game stopped: " << e.what() << "\n";
    code = kExitFailure;
  }
  if (writesLastDump(code)) services->writeShot("last");
  // At a normal end the harness says where the script stood, so that a whole run can tell its
  // own end from an early one (an error screen acknowledged, a quit taken too soon).
  // In a window the terminal stays quiet: a player's keys mix with the script's there.
  if (code == kExitNormal && services->scripted() && services->isHeadless()) {
    std::cerr << "kav: normal end with " << services->scriptKeysLeft() << " keys of the script left\n";
  }
  return code;
}

}  // namespace kav
