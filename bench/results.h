// The figures beside their targets, as tables in Markdown.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bench/long_runs.h"
#include "bench/waits.h"

namespace estimating::bench {

class Results {
 public:
  explicit Results(std::ostream& out) : out_(out) {}

  void PrintAgainstSql(const std::vector<RunFigures>& whole);
  void PrintGrowth(const std::vector<RunFigures>& tenth, const std::vector<RunFigures>& whole);
  void PrintWaits(const std::vector<WaitFigures>& waits);

  // Of the targets printed so far.
  int Missed() const { return missed_; }

 private:
  void PrintHeading(const std::vector<std::string>& cells);
  void PrintRow(const std::vector<std::string>& cells);
  std::string Verdict(bool met);

  std::ostream& out_;
  int missed_ = 0;
};

}  // namespace estimating::bench
