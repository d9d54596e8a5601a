/*
 * Reads the weighting factor from the first control record and throws unless it fits the size of a
 * history group.
 */
#include "reports/weight_factor.h"

namespace estimating {

int ReadWeightFactor(DataFiles& files) {
  const std::optional<EstimatingControlRecord> control =
      files.AccessEstimatingControlFile().First();
  if (!control) throw Error(ERR_POSTING, "The control information has not been entered yet.");
  const int weightFactor = IntegerOf(control->weightingFactor);
  // 42 - 2 leaves 40 as the highest factor: 40 passes and 41 throws.
  if (weightFactor < 1 || weightFactor > MAX_HISTORY_GROUP - SPARE_HISTORY_RECORDS) {
    throw Error(ERR_POSTING, "The weighting factor in the control information must be 1 to 40.");
  }
  return weightFactor;
}

}  // namespace estimating
