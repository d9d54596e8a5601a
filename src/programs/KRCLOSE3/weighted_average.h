// The average that prices new estimates.
#pragma once

#include <span>

#include "records/classification_records.h"

namespace estimating::krclose3 {

struct WeightedAverage {
  Decimal hours;
  Decimal amount;
  Decimal lastHours;
  Decimal lastAmount;
  Decimal lowAmount;
  Decimal highAmount;
};

// The newest job weighs most: of n jobs, the oldest counts once and the newest n times. Requires
// at least one job, and the oldest first.
WeightedAverage ComputeWeightedAverage(std::span<const EstimateHistoryRecord> jobs);

// Sets the six figures of `record`, whose key is set. Hours that round to nothing are left blank.
// Raises ERR_POSTING, naming the record, for a figure that does not fit.
void StoreAverageRecord(EstimateAverageRecord& record, const WeightedAverage& average);

}  // namespace estimating::krclose3
