// The printer: a file or device that is appended to, or the system's spooler.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace estimating {

inline constexpr std::string_view SPOOLER = "spooler";

// As Machine::OpenPrinter. A printer that takes nothing for as long as `patience` has timed out.
std::unique_ptr<OutputDevice> ConnectPrinter(
    const std::string& printer, std::chrono::milliseconds patience = std::chrono::seconds(15));

}  // namespace estimating
