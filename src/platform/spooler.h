#pragma once

#include <chrono>

namespace estimating {

// Pipes all of the open file `job` to the command lp. Returns 0 once lp has accepted it, or else
// the system's error number: ETIMEDOUT when lp makes no progress for as long as `patience`.
int Spool(int job, std::chrono::milliseconds patience);

}  // namespace estimating
