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

std::chrono::milliseconds SystemClock::Elapsed() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::Pause(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace estimating
