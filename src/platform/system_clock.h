#pragma once

#include "platform/machine.h"

namespace estimating {

// The computer's own clock, in its local time zone.
class SystemClock final : public Clock {
 public:
  DateTime Now() override;
  std::chrono::milliseconds Elapsed() override;
  void Pause(std::chrono::milliseconds duration) override;
};

}  // namespace estimating
