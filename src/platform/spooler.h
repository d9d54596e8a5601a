#pragma once

#include <chrono>
#include <string>

namespace estimating {

// Pipes `job` to the command lp. Returns 0 once lp has accepted it, or else the system's error
// number: ETIMEDOUT when lp makes no progress for as long as `patience`.
int Spool(std::string job, std::chrono::milliseconds patience);

}  // namespace estimating
