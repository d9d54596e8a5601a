// The folders of the installation, found from the place of the running executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace estimating {

// The executable of the program `name`. Nothing when it is not installed, or when `name` is
// anything but one to eight capitals and digits.
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// The folder of help files and other files that the programs only read.
std::filesystem::path SharedFolder();

}  // namespace estimating
