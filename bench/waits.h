// How long an operator waits between a key and its screen.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "bench/stopwatch.h"

namespace estimating::bench {

// Medians, in seconds.
struct WaitFigures {
  std::string_view name;
  bool hasTarget = true;
  double onSample = 0;
  double onLargeData = 0;
};

// Does the same work by turns in both data folders, which it adds estimates to.
std::vector<WaitFigures> TimeWaits(const std::filesystem::path& sample,
                                   const std::filesystem::path& largeData, TimeKind timeKind);

}  // namespace estimating::bench
