// The suite's file numbers, which its programs share through the session.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace estimating {

// One state word for each file number; 0 means free. Element 0 is not used.
using FileNumberState = std::array<int16_t, 16>;

// Takes the lowest free number. Whoever closes the file sets its word to 0 again.
inline std::optional<int> AllocateFileNumber(FileNumberState& fileNumberState) {
  for (int number = 1; number < std::ssize(fileNumberState); ++number) {
    if (fileNumberState[number] == 0) {
      fileNumberState[number] = 1;
      return number;
    }
  }
  return std::nullopt;
}

}  // namespace estimating
