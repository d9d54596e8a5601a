// The two kinds of time that the benchmark can go by.
#pragma once

#include <sys/types.h>

#include <ctime>

namespace estimating::bench {

enum class TimeKind { ELAPSED, PROCESSOR };

class Stopwatch {
 public:
  // Starts at once. Processor time is that of `process`, where 0 is this one.
  explicit Stopwatch(TimeKind kind, pid_t process = 0) {
    if (kind == TimeKind::PROCESSOR) clock_getcpuclockid(process, &clock_);
    start_ = Now();
  }

  double Seconds() const { return Now() - start_; }

 private:
  double Now() const {
    timespec now{};
    clock_gettime(clock_, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

  clockid_t clock_ = CLOCK_MONOTONIC;
  double start_ = 0;
};

}  // namespace estimating::bench
