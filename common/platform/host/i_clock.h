#pragma once
// The host's wall clock: the local date and time of day, for the game's date ("mm-dd-yyyy") and
// the time of day a window run seeds its generator from. Waiting and the monotonic clock belong to
// the backend (a headless run keeps virtual time).
namespace kav::host {

struct LocalTime {
  int year = 0;    // e.g. 2026
  int month = 0;   // 1..12
  int day = 0;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..60
  double fractionOfSecond = 0.0;  // 0 <= f < 1
};

// The host's local time now.
LocalTime localTimeNow();

}  // namespace kav::host
