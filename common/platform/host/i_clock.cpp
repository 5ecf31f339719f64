/*
 * Takes one UTC timestamp and splits it into local calendar fields and a fraction, so the whole
 * seconds and the fraction belong to the same instant.
 */
#include "common/platform/host/i_clock.h"

#include <ctime>

namespace kav::host {

LocalTime localTimeNow() {
  std::timespec ts{};
  std::timespec_get(&ts, TIME_UTC);
  std::tm local{};
  ::localtime_r(&ts.tv_sec, &local);
  LocalTime now;
  now.year = local.tm_year + 1900;
  now.month = local.tm_mon + 1;
  now.day = local.tm_mday;
  now.hour = local.tm_hour;
  now.minute = local.tm_min;
  now.second = local.tm_sec;
  now.fractionOfSecond = static_cast<double>(ts.tv_nsec) / 1e9;
  return now;
}

}  // namespace kav::host
