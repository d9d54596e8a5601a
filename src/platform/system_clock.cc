#include "platform/system_clock.h"

#include <ctime>
#include <thread>

namespace estimating {

DateTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {
      .month = ZeroFilled(local.tm_mon + 1, 2),
      .day = ZeroFilled(local.tm_mday, 2),
      .year = ZeroFilled(local.tm_year % 100, 2),
      .hour = ZeroFilled(local.tm_hour, 2),
      .minute = ZeroFilled(local.tm_min, 2),
      .second = ZeroFilled(local.tm_sec, 2),
  };
}

// A long run asks at every record. The coarse clock is right to a few milliseconds, and far
// cheaper.
std::chrono::milliseconds SystemClock::Elapsed() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::milliseconds(now.tv_nsec / 1'000'000);
}

void SystemClock::Pause(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace estimating
