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
  record.weightedHours = average.hours;
  if (average.hours.Rounded(2) == 0) record.weightedHours.Clear();
  record.weightedAmount = average.amount;
  record.lastHours = average.lastHours;
  record.lastAmount = average.lastAmount;
  record.lowAmount = average.lowAmount;
  record.highAmount = average.highAmount;
}

}  // namespace estimating::krclose3
