// The report and batch programs, each over all of the data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/stopwatch.h"

namespace estimating::bench {

struct RunFigures {
  std::string name;
  double seconds = 0;    // from the command to the screen that follows the work
  double megabytes = 0;  // at the peak; the steps of the chain share a process, and so a figure

  // Where the run is measured against plain SQL: its time, and how many times that the run may
  // take.
  double plainSeconds = 0;
  double allowedRatio = 0;
};

// Runs them all once on the data in `folder`; those that write get a copy of it beside it.
std::vector<RunFigures> TimeLongRuns(const std::filesystem::path& folder, TimeKind timeKind);

// Keeps in `best` the shorter times and the higher peak of two such rounds. Other work on the
// machine only ever adds time.
void KeepBest(std::vector<RunFigures>& best, const std::vector<RunFigures>& round);

}  // namespace estimating::bench
