/*
 * Turns benchmark figures into Markdown tables and judges them against limits. Each table is a
 * PrintHeading followed by one PrintRow for each figure that has a place in it, and both pad to
 * the same widths, so the columns also line up as plain text. A comparison goes through Verdict,
 * which words the outcome and counts a miss in `missed_`, so it has to be made once for each
 * target shown.
 */
#include "bench/results.h"

#include <iomanip>
#include <span>
#include <sstream>

#include "base/strings.h"

namespace estimating::bench {
namespace {

// Time may grow a fifth more than the data, which grows tenfold.
constexpr double MOST_GROWTH = 12;
constexpr double MEGABYTE_LIMIT = 64;
// The waits are in seconds, so the headings show these two as 20 ms and 2 ms.
constexpr double WAIT_LIMIT = 0.020;
constexpr double MOST_EXTRA_WAIT = 0.002;

constexpr int NAME_WIDTH = 34;
constexpr int FIGURE_WIDTH = 10;

// Rounds for display only. The verdicts compare the unrounded figures, so a growth of 12.04 is
// printed as 12.0 and still counts as missed.
std::string Fixed(double number, int decimals, std::string_view unit = "") {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << number << unit;
  return text.str();
}

std::string Seconds(double seconds) { return Fixed(seconds, 3, " s"); }
std::string Milliseconds(double seconds, int decimals = 1) {
  return Fixed(seconds * 1000, decimals, " ms");
}

}  // namespace

void Results::PrintAgainstSql(const std::vector<RunFigures>& whole) {
  PrintHeading({"against plain SQL", "program", "SQL", "ratio", "at most", ""});
  for (const RunFigures& run : whole) {
    // An allowed ratio of 0 marks a run that has no target here, so it gets no row.
    if (run.allowedRatio == 0) continue;
    const double ratio = run.seconds / run.plainSeconds;
    PrintRow({run.name, Seconds(run.seconds), Seconds(run.plainSeconds), Fixed(ratio, 2),
              Fixed(run.allowedRatio, 0), Verdict(ratio <= run.allowedRatio)});
  }
}

void Results::PrintGrowth(const std::vector<RunFigures>& tenth,
                          const std::vector<RunFigures>& whole) {
  PrintHeading({"at ten times the data", "a tenth", "the whole", "ratio",
                "at most " + Fixed(MOST_GROWTH, 0), "memory", "under " + Fixed(MEGABYTE_LIMIT, 0)});
  for (size_t index = 0; index < whole.size(); ++index) {
    const RunFigures& run = whole[index];
    // Runs are paired by index: `tenth` must hold the same runs in the same order as `whole`.
    const double growth = run.seconds / tenth[index].seconds;
    PrintRow({run.name, Seconds(tenth[index].seconds), Seconds(run.seconds), Fixed(growth, 1),
              Verdict(growth <= MOST_GROWTH), Fixed(run.megabytes, 0, " MB"),
              Verdict(run.megabytes < MEGABYTE_LIMIT)});
  }
}

void Results::PrintWaits(const std::vector<WaitFigures>& waits) {
  PrintHeading({"the median wait", "the sample", "the whole", "< " + Milliseconds(WAIT_LIMIT, 0),
                "slower by", "<= " + Milliseconds(MOST_EXTRA_WAIT, 0)});
  for (const WaitFigures& wait : waits) {
    // Without a target Verdict is not called, so such a wait cannot add to the misses.
    const auto verdict = [&](bool met) { return wait.hasTarget ? Verdict(met) : "no target"; };
    const double extra = wait.onLargeData - wait.onSample;
    // The slower of the two waits must meet the limit. Waits of 19 ms and 21.5 ms miss twice: 21.5
    // is over 20, and the extra 2.5 is over 2.
    PrintRow({std::string(wait.name), Milliseconds(wait.onSample), Milliseconds(wait.onLargeData),
              verdict(std::max(wait.onSample, wait.onLargeData) < WAIT_LIMIT), Milliseconds(extra),
              verdict(extra <= MOST_EXTRA_WAIT)});
  }
}

void Results::PrintHeading(const std::vector<std::string>& cells) {
  out_ << '\n';
  PrintRow(cells);
  // The colon at the end of a rule makes Markdown align that column to the right, as PrintRow
  // does.
  std::vector<std::string> rule(cells.size(), std::string(FIGURE_WIDTH - 1, '-') + ':');
  rule.front() = std::string(NAME_WIDTH, '-');
  PrintRow(rule);
}

void Results::PrintRow(const std::vector<std::string>& cells) {
  out_ << "| " << LeftAligned(cells.front(), NAME_WIDTH);
  for (const std::string& cell : std::span(cells).subspan(1)) {
    out_ << " | " << RightAligned(cell, FIGURE_WIDTH);
  }
  out_ << " |" << std::endl;
}

std::string Results::Verdict(bool met) {
  if (!met) ++missed_;
  return met ? "met" : "MISSED";
}

}  // namespace estimating::bench
