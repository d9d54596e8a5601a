/*
 * Condenses a group's jobs into weighted averages, the last job's figures and the lowest and
 * highest amount, then writes them into an average record. One pass over the jobs gathers the sums
 * and the extremes.
 */
#include "programs/KRCLOSE3/weighted_average.h"

#include <algorithm>

namespace estimating::krclose3 {

WeightedAverage ComputeWeightedAverage(std::span<const EstimateHistoryRecord> jobs) {
  Decimal hours;
  Decimal amounts;
  Decimal low = jobs.front().amount.Value();
  Decimal high = low;
  int weight = 0;
  for (const EstimateHistoryRecord& job : jobs) {
    const Decimal amount = job.amount.Value();
    ++weight;
    hours += job.hours.Value() * weight;
    amounts += amount * weight;
    low = std::min(low, amount);
    high = std::max(high, amount);
  }
  // After the loop, weight is the number of jobs, and this is the sum of the weights 1 to n.
  // Amounts of 100, 200 and 400 give (100 + 400 + 1200) / 6 = 283.33. At least one job keeps the
  // divisor above zero.
  const int divisor = weight * (weight + 1) / 2;
  return {
      .hours = hours / divisor,
      .amount = amounts / divisor,
      .lastHours = jobs.back().hours.Value(),
      .lastAmount = jobs.back().amount.Value(),
      .lowAmount = low,
      .highAmount = high,
  };
}

void StoreAverageRecord(EstimateAverageRecord& record, const WeightedAverage& average) {
  const FigureWriter figures(EstimateAverageRecord::FILE_NAME,
                             Concat("Classification ", TrimRight(record.classificationCode),
                                    ", category ", record.billingCategory));
  figures.Write(record.weightedHours, "weighted hours", average.hours);
  // Must follow the write, since it blanks what was just written: 0.004 hours round to 0.00 and
  // are cleared.
  if (average.hours.Rounded(2) == 0) record.weightedHours.Clear();
  figures.Write(record.weightedAmount, "weighted amount", average.amount);
  figures.Write(record.lastHours, "last hours", average.lastHours);
  figures.Write(record.lastAmount, "last amount", average.lastAmount);
  figures.Write(record.lowAmount, "lowest amount", average.lowAmount);
  figures.Write(record.highAmount, "highest amount", average.highAmount);
}

}  // namespace estimating::krclose3
