#pragma once

#include <filesystem>
#include <memory>

#include "platform/machine.h"

namespace estimating {

// As Machine::CreateReportFile. The earlier report under `path` is removed at once.
std::unique_ptr<OutputDevice> BeginReportFile(const std::filesystem::path& path);

}  // namespace estimating
