/*
 * Runs the whole benchmark from the command line: it makes three data folders, times the long runs
 * on two of them, and prints the results with the count of missed targets. The exit status is 0
 * when no target is missed, 1 when some are, and 2 when an exception ended the work.
 */
#include <iostream>

#include "bench/agency.h"
#include "bench/results.h"

namespace estimating::bench {
namespace {

constexpr int ESTIMATES = 50000;
constexpr int ROUNDS = 3;

constexpr int EXIT_MISSED = 1;
constexpr int EXIT_FAILED = 2;

int RunBenchmark(const std::filesystem::path& scratch, TimeKind timeKind) {
  std::cerr << "Making " << ESTIMATES << " estimates, and a tenth of that...\n";
  // Zero more estimates leaves the sample alone.
  MakeAgency(scratch / "sample", 0);
  MakeAgency(scratch / "tenth", ESTIMATES / 10);
  MakeAgency(scratch / "whole", ESTIMATES);

  std::vector<RunFigures> tenth;
  std::vector<RunFigures> whole;
  // Both sizes take their turn in each round, so a slow spell of the machine is less likely to
  // fall on one of them alone.
  for (int round = 1; round <= ROUNDS; ++round) {
    std::cerr << "Round " << round << " of " << ROUNDS << "...\n";
    KeepBest(tenth, TimeLongRuns(scratch / "tenth", timeKind));
    KeepBest(whole, TimeLongRuns(scratch / "whole", timeKind));
  }

  std::cout << (timeKind == TimeKind::PROCESSOR ? "Processor" : "Elapsed") << " time at "
            << ESTIMATES << " estimates; of a run and of its SQL, the best of " << ROUNDS << ".\n";
  Results results(std::cout);
  results.PrintAgainstSql(whole);
  results.PrintGrowth(tenth, whole);
  results.PrintWaits(TimeWaits(scratch / "sample", scratch / "whole", timeKind));
  std::cout << "\nTargets missed: " << results.Missed() << '\n';
  return results.Missed() == 0 ? 0 : EXIT_MISSED;
}

}  // namespace
}  // namespace estimating::bench

int main(int count, char** arguments) {
  using namespace estimating::bench;
  try {
    const bool byProcessor = count == 3 && std::string_view(arguments[2]) == "--cpu";
    // A second argument is accepted only if it is --cpu.
    if (count != 2 && !byProcessor) throw std::runtime_error("Usage: bench/run [--cpu]");
    return RunBenchmark(arguments[1], byProcessor ? TimeKind::PROCESSOR : TimeKind::ELAPSED);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILED;
  }
}
